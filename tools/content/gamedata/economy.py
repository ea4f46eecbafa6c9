"""The meta game's offers: market lists, shop sets and offers, crates, troop slots, other games, the
seven-day calendar, quests with the streak track, local notifications and the unlock ids that shop
offers grant.

Nothing is sold for real money: cash is bought with coins (set 285) and coins and fuel with cash
(set 696), so the shop's every price can be paid with what the game pays out.
"""

from . import ids, progression, units
from .records import cost, imap, item, num

# ---------------------------------------------------------------------------------------------------
# Shop offers.


def offer(item_id, item_name, name, desc, price, *, key, sprite, center="", rewards=None, gifts=None,
          linked=None, discount=-1, best=False, deal=False, offer_time=0, prefab=None, analytics=None):
    c = {"n": name, "dsc": desc}
    if center:
        c["ctrt"] = center
    c["spn"] = sprite
    if prefab:
        c["pn"] = prefab
    c["id"] = key
    if discount >= 0:
        c["disc"] = discount
    if best:
        c["ibd"] = 1
    if deal:
        c["idi"] = 1
        c["ot"] = num(offer_time)
    if rewards:
        c["r"] = imap(rewards)
    if gifts:
        c["g"] = imap(gifts)
    if linked:
        c["lri"] = imap(linked)
    c["c"] = cost(*price)
    data = {"C": c, "AN": {"aen": analytics or "buy_" + key}}
    return item(item_id, item_name, data)


DEAL_TIME = 36000  # ten hours


def shop_items():
    S = ids.SHOP_BASE
    cash, coins, fuel = ids.CASH, ids.COINS, ids.FUEL
    return [
        # 285: cash, paid with coins.
        offer(S + 1, "CASH_SMALL", "Handful of Cash", "10 cash for your war chest.", (coins, 1500),
              key="cash_small", sprite="shop_cash_1", center="10", rewards=[(cash, 10)]),
        offer(S + 2, "CASH_MEDIUM", "Stack of Cash", "30 cash for your war chest.", (coins, 4000),
              key="cash_medium", sprite="shop_cash_2", center="30", rewards=[(cash, 30)], discount=10),
        offer(S + 3, "CASH_LARGE", "Case of Cash", "80 cash for your war chest.", (coins, 10000),
              key="cash_large", sprite="shop_cash_3", center="80", rewards=[(cash, 80)], discount=15,
              best=True),
        # 696: coins and fuel, paid with cash.
        offer(S + 11, "COINS_SMALL", "Pouch of Coins", "1000 coins for upgrades.", (cash, 10),
              key="coins_small", sprite="shop_coins_1", center="1000", rewards=[(coins, 1000)]),
        offer(S + 12, "COINS_MEDIUM", "Bag of Coins", "3000 coins for upgrades.", (cash, 25),
              key="coins_medium", sprite="shop_coins_2", center="3000", rewards=[(coins, 3000)],
              discount=10),
        offer(S + 13, "COINS_LARGE", "Chest of Coins", "8000 coins for upgrades.", (cash, 60),
              key="coins_large", sprite="shop_coins_3", center="8000", rewards=[(coins, 8000)],
              discount=20, best=True),
        offer(S + 14, "FUEL_SMALL", "Jerrycan", "10 fuel to keep your trucks rolling.", (cash, 5),
              key="fuel_small", sprite="shop_fuel_1", center="10", rewards=[(fuel, 10)]),
        offer(S + 15, "FUEL_LARGE", "Fuel Barrel", "20 fuel to keep your trucks rolling.", (cash, 9),
              key="fuel_large", sprite="shop_fuel_2", center="20", rewards=[(fuel, 20)], discount=10),
        # 287: crates, opened at once.
        offer(ids.SHOP_CRATE_WOOD, "WOODEN_CRATE", "Wooden Crate", "A crate of supplies.",
              (coins, 1200), key="crate_wood", sprite="crate_wood", prefab="ShopItemCrate",
              linked=[(ids.CRATE_WOOD, 1)]),
        offer(ids.SHOP_CRATE_SILVER, "SILVER_CRATE", "Silver Crate", "A crate with boosters inside.",
              (cash, 15), key="crate_silver", sprite="crate_silver", prefab="ShopItemCrate",
              linked=[(ids.CRATE_SILVER, 1)]),
        offer(ids.SHOP_CRATE_GOLD, "GOLDEN_CRATE", "Golden Crate", "The richest crate of all.",
              (cash, 40), key="crate_gold", sprite="crate_gold", prefab="ShopItemCrate",
              linked=[(ids.CRATE_GOLD, 1)], best=True),
        # 664: booster packs.
        offer(ids.SHOP_BOOSTER_PRODUCTION, "BOOSTER_PRODUCTION_PACK", "2X Production Pack",
              "Three 2X Production boosters.", (cash, 12), key="boosters_production",
              sprite="booster_production_icon", center="3", rewards=[(ids.PRODUCTION_2X, 3)]),
        offer(ids.SHOP_BOOSTER_SHIELD, "BOOSTER_SHIELD_PACK", "Shield Pack", "Three Shield boosters.",
              (cash, 12), key="boosters_shield", sprite="booster_shield_icon", center="3",
              rewards=[(ids.SHIELD, 3)]),
        offer(ids.SHOP_BOOSTER_ATTACK, "BOOSTER_ATTACK_PACK", "2X Attack Pack",
              "Three 2X Attack boosters.", (cash, 12), key="boosters_attack",
              sprite="booster_attack_icon", center="3", rewards=[(ids.ATTACK_2X, 3)]),
        offer(S + 21, "BOOSTER_REINFORCEMENT_PACK", "Reinforcement Pack",
              "Three Reinforcement boosters.", (coins, 2500), key="boosters_reinforcement",
              sprite="booster_reinforcement_icon", center="3", rewards=[(ids.REINFORCEMENT, 3)]),
        offer(ids.SHOP_BOOSTER_COMBO, "BOOSTER_COMBO", "Booster Combo", "Two of every booster.",
              (cash, 30), key="deal_booster_combo", sprite="shop_booster_combo", prefab="ShopItemDeal",
              rewards=[(ids.PRODUCTION_2X, 2), (ids.SHIELD, 2), (ids.ATTACK_2X, 2),
                       (ids.REINFORCEMENT, 2)], discount=25, deal=True, offer_time=DEAL_TIME),
        # 308: the timed deals, shown one at a time.
        offer(S + 31, "DEAL_STARTER", "Starter Deal", "Coins and fuel for a flying start.", (cash, 15),
              key="deal_starter", sprite="shop_deal_1", prefab="ShopItemDeal",
              rewards=[(coins, 2500), (fuel, 10)], discount=40, deal=True, offer_time=DEAL_TIME),
        offer(S + 32, "DEAL_COMMANDER", "Commander Deal", "Coins and boosters for a big push.",
              (cash, 35), key="deal_commander", sprite="shop_deal_2", prefab="ShopItemDeal",
              rewards=[(coins, 5000), (ids.PRODUCTION_2X, 2), (ids.ATTACK_2X, 2)], discount=35,
              deal=True, offer_time=DEAL_TIME),
        offer(S + 33, "DEAL_VETERAN", "Veteran Deal", "A fortune in coins and a Golden Crate.",
              (cash, 60), key="deal_veteran", sprite="shop_deal_3", prefab="ShopItemDeal",
              rewards=[(coins, 8000)], gifts=[(ids.CRATE_GOLD, 1)], discount=30, deal=True,
              offer_time=DEAL_TIME),
        offer(ids.SHOP_COLDWAR_OFFER, "FROZEN_FRONT_OFFER", "Frozen Front Offer",
              "Open the Frozen Front campaign now.", (cash, 30), key="deal_frozen_front",
              sprite="shop_pack_frozen_front", prefab="ShopItemDeal", linked=[(ids.UNLOCK_COLDWAR, 1)],
              discount=25, deal=True, offer_time=DEAL_TIME),
        offer(ids.SHOP_INTENSE_OFFER, "IRON_STORM_OFFER", "Iron Storm Offer",
              "Open the Iron Storm campaign now.", (cash, 45), key="deal_iron_storm",
              sprite="shop_pack_iron_storm", prefab="ShopItemDeal", linked=[(ids.UNLOCK_INTENSE_WAR, 1)],
              discount=25, deal=True, offer_time=DEAL_TIME),
        # 350: unlocks.
        offer(ids.SHOP_COLDWAR_PACK, "FROZEN_FRONT_PACK", "Frozen Front Pack",
              "Open the Frozen Front campaign now.", (cash, 40), key="pack_frozen_front",
              sprite="shop_pack_frozen_front", prefab="ShopItemWide", linked=[(ids.UNLOCK_COLDWAR, 1)]),
        offer(ids.SHOP_INTENSE_PACK, "IRON_STORM_PACK", "Iron Storm Pack",
              "Open the Iron Storm campaign now.", (cash, 60), key="pack_iron_storm",
              sprite="shop_pack_iron_storm", prefab="ShopItemWide",
              linked=[(ids.UNLOCK_INTENSE_WAR, 1)]),
        offer(ids.SHOP_NO_ADS, "NO_ADS", "No Ads", "Removes pop-up advertisements for good.",
              (cash, 50), key="no_ads", sprite="shop_no_ads", prefab="ShopItemWide",
              linked=[(ids.UNLOCK_NO_ADS, 1)]),
        offer(S + 41, "TRUCK_PAINT_KIT", "Truck Paint Kit", "Unlocks the truck colours.", (cash, 20),
              key="unlock_skins", sprite="shop_paint_kit", linked=[(ids.UNLOCK_SKINS, 1)]),
        offer(S + 42, "PILLBOX_PACK", "Pillbox", "Unlocks and hires the Pillbox now.", (cash, 60),
              key="unlock_pillbox", sprite="thumb_pillbox", linked=[(ids.UNLOCK_PILLBOX, 1)]),
        offer(S + 43, "MARK_V_PACK", "Mark V", "Hires the Mark V tank.", (cash, 30),
              key="unlock_mark_v", sprite="thumb_mark_v", linked=[(ids.UNLOCK_MARK_V, 1)]),
        offer(S + 44, "SPY_PACK", "Spy", "Unlocks and hires the Spy now.", (cash, 50),
              key="unlock_spy", sprite="thumb_spy", linked=[(ids.UNLOCK_SPY, 1)]),
        offer(S + 45, "SHERMAN_PACK", "M4 Sherman", "Unlocks the M4 Sherman now.", (cash, 90),
              key="unlock_sherman", sprite="thumb_sherman", linked=[(ids.UNLOCK_SHERMAN, 1)]),
        offer(S + 46, "MORTAR_TEAM_PACK", "Mortar Team", "Unlocks and hires the Mortar Team now.",
              (cash, 40), key="unlock_mortar_team", sprite="thumb_mortar_team",
              linked=[(ids.UNLOCK_MORTAR, 1)]),
        offer(S + 47, "BOMBER_PACK", "Bomber", "Hires the Bomber.", (cash, 120), key="unlock_bomber",
              sprite="thumb_bomber", linked=[(ids.UNLOCK_BOMBER, 1)]),
    ]


# ---------------------------------------------------------------------------------------------------
# The prize wheel: one reward per sector, in sector order. A spin costs SPIN_WHEEL_COST coins (200);
# each sector pays a different item (a reward map holds an item once).

SPIN_WHEEL_PRIZES = [
    (ids.COINS, 300), (ids.FUEL, 5), (ids.PRODUCTION_2X, 1), (ids.CASH, 3),
    (ids.SHIELD, 1), (ids.XP, 50), (ids.ATTACK_2X, 1), (ids.REINFORCEMENT, 1),
]


def spin_wheel_items():
    return [item(ids.SPIN_WHEEL_LUCKY, "LUCKY_SPIN", {"C": {"r": imap(SPIN_WHEEL_PRIZES)}})]


# ---------------------------------------------------------------------------------------------------
# Market lists.

SHOP_SETS = [
    # id, title, arrangement, offer ids
    (ids.MARKET_SHOP_DEALS, "Deals", 0,
     [ids.SHOP_BASE + 31, ids.SHOP_BASE + 32, ids.SHOP_BASE + 33]),
    (ids.MARKET_SHOP_CASH, "Cash", 1, [ids.SHOP_BASE + 1, ids.SHOP_BASE + 2, ids.SHOP_BASE + 3]),
    (ids.MARKET_SHOP_COINS_FUEL, "Coins and Fuel", 1,
     [ids.SHOP_BASE + 11, ids.SHOP_BASE + 12, ids.SHOP_BASE + 13, ids.SHOP_BASE + 14,
      ids.SHOP_BASE + 15]),
    (ids.MARKET_SHOP_CRATES, "Crates", 2, [ids.SHOP_CRATE_WOOD, ids.SHOP_CRATE_SILVER, ids.SHOP_CRATE_GOLD]),
    (ids.MARKET_SHOP_BOOSTERS, "Boosters", 1,
     [ids.SHOP_BOOSTER_PRODUCTION, ids.SHOP_BOOSTER_SHIELD, ids.SHOP_BOOSTER_ATTACK, ids.SHOP_BASE + 21,
      ids.SHOP_BOOSTER_COMBO]),
    (ids.MARKET_SHOP_SPECIAL, "Special Offers", 2,
     [ids.SHOP_COLDWAR_PACK, ids.SHOP_INTENSE_PACK, ids.SHOP_NO_ADS] +
     [ids.SHOP_BASE + n for n in range(41, 48)]),
]


def market(item_id, item_name, title, entries, arrangement=0):
    return item(item_id, item_name, {"C": {"n": title, "arr": arrangement,
                                           "il": imap([(e, pos) for pos, e in enumerate(entries)])}})


def market_items():
    boosters = [b["id"] for b in progression.BOOSTERS]
    out = [
        market(ids.MARKET_UNITS, "UNITS", "Troops", units.MARKET_159_ORDER),
        market(ids.MARKET_BOSSES, "BOSSES", "Bosses", ids.BOSSES),
        market(ids.MARKET_TRUCKS, "TRUCKS", "Trucks", [t["id"] for t in units.TRUCKS]),
        market(ids.MARKET_ENEMIES, "ENEMY_UNITS", "Enemy Forces", units.MARKET_265_ORDER),
        market(ids.MARKET_BOOSTERS, "BOOSTER_PACKS", "Booster Packs", boosters),
        market(ids.MARKET_SEVEN_DAYS, "SEVEN_DAYS_REWARDS", "Daily Rewards",
               [ids.DAILY_REWARD_BASE + d for d in range(1, 8)]),
        market(ids.MARKET_OTHER_GAMES, "OTHER_GAMES", "Other Games", [g[0] for g in OTHER_GAMES]),
        market(ids.MARKET_SLOTS, "TROOP_SLOTS", "Troop Slots",
               [ids.SLOT_BASE + n for n in range(1, len(SLOT_TRUCK_LEVELS) + 1)]),
        market(ids.MARKET_QUESTS, "QUESTS", "Quests", [q["id"] for q in quests()]),
    ]
    for set_id, title, arrangement, entries in SHOP_SETS:
        out.append(market(set_id, "SHOP_SET_" + title.upper().replace(" ", "_"), title, entries,
                          arrangement))
    return out


# ---------------------------------------------------------------------------------------------------
# Crates: guaranteed entries, then distinct random draws; a guaranteed 108 stands for that many
# different booster packs (106, 107, 108, 658 in that order), so no crate names a pack twice.

CRATES = [
    dict(id=ids.CRATE_WOOD, item_name="WOODEN_CRATE", sprite="crate_wood",
         guaranteed=[(ids.COINS, 200)], draws=2,
         random=[(ids.XP, 60), (ids.FUEL, 4), (ids.CASH, 3), (ids.PRODUCTION_2X, 2)]),
    dict(id=ids.CRATE_SILVER, item_name="SILVER_CRATE", sprite="crate_silver",
         guaranteed=[(ids.COINS, 500), (ids.ATTACK_2X, 1)], draws=2,
         random=[(ids.XP, 150), (ids.FUEL, 8), (ids.CASH, 8), (ids.SHIELD, 2), (ids.REINFORCEMENT, 2)]),
    dict(id=ids.CRATE_GOLD, item_name="GOLDEN_CRATE", sprite="crate_gold",
         guaranteed=[(ids.COINS, 1500), (ids.CASH, 15), (ids.ATTACK_2X, 2)], draws=2,
         random=[(ids.XP, 400), (ids.FUEL, 15), (ids.REINFORCEMENT, 2)]),
]


def crate_items():
    return [item(c["id"], c["item_name"], {"C": {"grnt": imap(c["guaranteed"]), "nri": c["draws"],
                                                 "rnd": imap(c["random"]), "spn": c["sprite"]}})
            for c in CRATES]


# ---------------------------------------------------------------------------------------------------
# Troop slots: slot n opens when the selected truck reaches the level in SLOT_TRUCK_LEVELS; the
# stronger trucks open each slot one and two levels earlier.

SLOT_TRUCK_LEVELS = [0, 0, 0, 2, 4, 7, 10, 13]


def slot_items():
    out = []
    for n, level in enumerate(SLOT_TRUCK_LEVELS, start=1):
        unlocks = [(ids.SUPPLY_TRUCK, level), (ids.ARMORED_TRUCK, max(0, level - 1)),
                   (ids.COMMAND_TRUCK, max(0, level - 2))]
        out.append(item(ids.SLOT_BASE + n, "SLOT_%d" % n, {"C": {
            "um": 1 if level == 0 else 5 * level, "c": cost(ids.COINS, 500 * n),
            "lul": imap(unlocks)}}))
    return out


# ---------------------------------------------------------------------------------------------------
# Other games (cross-promotion); the links are placeholders of this build.

OTHER_GAMES = [
    (ids.OTHER_GAMES_BASE + 1, "TRENCH_TACTICS", "Trench Tactics",
     "Command a squad in turn-based trench warfare.", "https://example.com/games/trench-tactics",
     "promo_trench_tactics_1,promo_trench_tactics_2"),
    (ids.OTHER_GAMES_BASE + 2, "SKY_ACES", "Sky Aces", "Dogfight over the front in a biplane.",
     "https://example.com/games/sky-aces", "promo_sky_aces_1,promo_sky_aces_2"),
]


def other_games_items():
    return [item(i, name, {"C": {"n": title, "dsc": desc, "gpl": link, "iosl": link, "th": thumbs,
                                 "lri": imap([(ids.COINS, 150)])}})
            for i, name, title, desc, link, thumbs in OTHER_GAMES]


# ---------------------------------------------------------------------------------------------------
# The seven-day calendar (market list 544) and the timed supply drop (197).

DAY = 86400
CALENDAR = [
    dict(rewards=[(ids.COINS, 200)]),
    dict(rewards=[(ids.FUEL, 6)]),
    dict(rewards=[(ids.COINS, 400)]),
    dict(rewards=[(ids.SHIELD, 2)]),
    dict(rewards=[(ids.CASH, 10)]),
    dict(gifts=[(ids.CRATE_SILVER, 1)]),
    dict(rewards=[(ids.CASH, 20)], linked=[ids.UNLOCK_BOMBER]),
]


def daily_reward_items():
    out = []
    for day, entry in enumerate(CALENDAR, start=1):
        c = {"n": str(day), "pn": "SevenDaysRewardItem", "t": DAY, "ur": 0}
        if entry.get("rewards"):
            c["r"] = imap(entry["rewards"])
        if entry.get("gifts"):
            c["g"] = imap(entry["gifts"])
        if entry.get("linked"):
            c["lri"] = imap([(i, 1) for i in entry["linked"]])
        out.append(item(ids.DAILY_REWARD_BASE + day, "DAY_%d" % day, {"C": c}))
    out.append(item(ids.DAILY_TIMED_REWARD, "SUPPLY_DROP", {"C": {
        "n": "Supply Drop", "pn": "DailyRewardItem", "t": 4 * 3600, "ur": 3, "otu": 0, "st": 1,
        "r": imap([(ids.COINS, 100), (ids.FUEL, 2)])}}))
    return out


# ---------------------------------------------------------------------------------------------------
# Local notifications.

NOTIFICATIONS = [
    dict(kind="lapse", time=1440, name="Commander, your troops await!",
         desc="The front line needs you. Come back and lead the attack.", event="notif_lapse_day"),
    dict(kind="lapse", time=4320, name="We miss you, Commander!",
         desc="The enemy grows bolder every day. Return to the front.", event="notif_lapse_three_days"),
    dict(kind="install", time=120, name="Fuel tanks are full",
         desc="Your fuel is refilled. Time for the next mission!", event="notif_install_fuel"),
    dict(kind="clock", time=18.3, day=1, name="Daily reward ready",
         desc="Your daily supply drop is waiting.", event="notif_daily_reward"),
]


def notification_items():
    out = []
    for n, entry in enumerate(NOTIFICATIONS, start=1):
        c = {"itfi": 1 if entry["kind"] == "install" else 0, "iln": 1 if entry["kind"] == "lapse" else 0,
             "t": num(entry["time"])}
        if "day" in entry:
            c["dy"] = entry["day"]
        c["n"] = entry["name"]
        c["dsc"] = entry["desc"]
        out.append(item(ids.NOTIFICATION_BASE + n, entry["event"].upper(),
                        {"C": c, "AN": {"aen": entry["event"]}}))
    return out


# ---------------------------------------------------------------------------------------------------
# Quests (market list 707). Daily quests pay streak tokens (719); of several daily quests on one goal
# the quest window lists the one with the highest unlock mission reached.

def _daily(n, goal, target, rewards, unlock, desc):
    return dict(id=ids.QUEST_BASE + n, item_name="DAILY_%d" % n, goal=goal, target=target,
                rewards=rewards, unlock=unlock, type="DAILY", desc=desc)


def _achievement(n, goal, target, rewards, desc):
    return dict(id=ids.QUEST_BASE + 20 + n, item_name="ACHIEVEMENT_%d" % n, goal=goal, target=target,
                rewards=rewards, unlock=0, type="ACHIEVEMENT", desc=desc)


# Quest texts by goal: the text for a target of one, and the text for more.
QUEST_TEXTS = {
    "LOGIN": ("Log in today", "Log in today"),
    "COMPLETE_MISSION": ("Win a mission", "Win {n} missions"),
    "DESTROY_ENEMY": ("Destroy an enemy", "Destroy {n} enemies"),
    "COLLECT_DAILY_REWARDS": ("Collect a daily reward", "Collect {n} daily rewards"),
    "UPGRADE_TROOP": ("Upgrade a troop", "Upgrade troops {n} times"),
    "CASH_TO_BOOSTER": ("Buy a booster pack with cash", "Buy {n} booster packs with cash"),
    "UNLOCK_SLOT": ("Unlock a troop slot", "Unlock {n} troop slots"),
}


def quest_text(goal, target):
    one, more = QUEST_TEXTS[goal]
    return one if target == 1 else more.format(n=target)


def quests():
    G = ids.GOALS
    T = ids.STREAK_TOKEN
    C = ids.COINS
    out = [
        _daily(1, G["LOGIN"], 1, [(T, 1), (C, 50)], 0, quest_text("LOGIN", 1)),
        _daily(2, G["COMPLETE_MISSION"], 3, [(T, 2), (C, 150)], 0, quest_text("COMPLETE_MISSION", 3)),
        _daily(3, G["DESTROY_ENEMY"], 40, [(T, 2), (C, 150)], 2, quest_text("DESTROY_ENEMY", 40)),
        _daily(4, G["COLLECT_DAILY_REWARDS"], 1, [(T, 1), (ids.FUEL, 4)], 1,
               quest_text("COLLECT_DAILY_REWARDS", 1)),
        _daily(5, G["UPGRADE_TROOP"], 2, [(T, 2), (C, 200)], 4, quest_text("UPGRADE_TROOP", 2)),
        _daily(6, G["UNLOCK_SLOT"], 1, [(T, 1), (C, 100)], 6, quest_text("UNLOCK_SLOT", 1)),
        _daily(7, G["CASH_TO_BOOSTER"], 1, [(T, 2), (ids.CASH, 2)], 8, quest_text("CASH_TO_BOOSTER", 1)),
        _daily(8, G["COMPLETE_MISSION"], 6, [(T, 3), (C, 400)], 20, quest_text("COMPLETE_MISSION", 6)),
        _daily(9, G["DESTROY_ENEMY"], 100, [(T, 3), (C, 400)], 30, quest_text("DESTROY_ENEMY", 100)),
        _achievement(1, G["COMPLETE_MISSION"], 10, [(ids.CASH, 5)], quest_text("COMPLETE_MISSION", 10)),
        _achievement(2, G["COMPLETE_MISSION"], 25, [(ids.CASH, 10)], quest_text("COMPLETE_MISSION", 25)),
        _achievement(3, G["DESTROY_ENEMY"], 150, [(ids.CASH, 5)], quest_text("DESTROY_ENEMY", 150)),
        _achievement(4, G["DESTROY_ENEMY"], 400, [(ids.CASH, 12)], quest_text("DESTROY_ENEMY", 400)),
        _achievement(5, G["UPGRADE_TROOP"], 5, [(ids.CASH, 5)], quest_text("UPGRADE_TROOP", 5)),
        _achievement(6, G["UPGRADE_TROOP"], 15, [(ids.CASH, 12)], quest_text("UPGRADE_TROOP", 15)),
        _achievement(7, G["COLLECT_DAILY_REWARDS"], 3, [(ids.COINS, 500)],
                     quest_text("COLLECT_DAILY_REWARDS", 3)),
        _achievement(8, G["CASH_TO_BOOSTER"], 3, [(ids.COINS, 800)], quest_text("CASH_TO_BOOSTER", 3)),
        _achievement(9, G["UNLOCK_SLOT"], 3, [(ids.COINS, 600)], quest_text("UNLOCK_SLOT", 3)),
        _achievement(10, G["LOGIN"], 1, [(ids.FUEL, 5)], quest_text("LOGIN", 1)),
    ]
    return out


def quest_items():
    out = []
    for q in quests():
        out.append(item(q["id"], q["item_name"], {"C": {
            "dsc": q["desc"], "lqg": {str(q["goal"]): q["target"]}, "lri": imap(q["rewards"]),
            "um": q["unlock"], "qt": q["type"]}}))
    return out


# The quest-streak track: steps that unlock as streak tokens are collected. The game keeps these on
# the battle scene (`SceneController.questStreaks`); they are written here, in a group of their own
# that the catalogue does not read, so that the scene is filled from one source: "rt" is the tokens
# a step needs and "r" its one reward.
STREAKS = [(2, (ids.COINS, 200)), (4, (ids.FUEL, 6)), (7, (ids.CASH, 5)), (10, (ids.REINFORCEMENT, 1)),
           (12, (ids.CASH, 15))]


def streak_items():
    return [item(ids.STREAK_BASE + n, "STREAK_%d" % n, {"C": {"rt": tokens, "r": imap([reward])}})
            for n, (tokens, reward) in enumerate(STREAKS, start=1)]


# The unlock ids a bought shop offer (or a reward) grants; listed so that every id an offer names
# is an item of the configuration.
UNLOCKS = [
    (ids.UNLOCK_NO_ADS, "NO_ADS", "No Ads"), (ids.UNLOCK_SKINS, "TRUCK_SKINS", "Truck Paint Kit"),
    (ids.UNLOCK_PILLBOX, "PILLBOX", "Pillbox"), (ids.UNLOCK_MARK_V, "MARK_V", "Mark V"),
    (ids.UNLOCK_COLDWAR, "COLDWAR", "Frozen Front"), (ids.UNLOCK_SPY, "SPY", "Spy"),
    (ids.UNLOCK_INTENSE_WAR, "INTENSE_WAR", "Iron Storm"), (ids.UNLOCK_SHERMAN, "M4_SHERMAN", "M4 Sherman"),
    (ids.UNLOCK_MORTAR, "MORTAR_TEAM", "Mortar Team"), (ids.UNLOCK_BOMBER, "BOMBER", "Bomber"),
]


def unlock_items():
    return [item(i, "UNLOCK_" + name, {"C": {"n": title}}) for i, name, title in UNLOCKS]

