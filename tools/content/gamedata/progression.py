"""Currencies, ranks, upgrade levels, booster packs and the single tuning values (GAME_CONFIGS)."""

from . import ids
from .records import BOSS_LEVELS, UNIT_LEVELS, cost, imap, item, num

RESOURCES = [
    dict(id=ids.COINS, item_name="COINS", name="Coins", sprite="coin_icon", initial=300),
    # Courage: the battle wallet that pays for troops. 2 points a second up to 100; the enemy
    # commander starts a battle with initialCount + 10.
    dict(id=ids.COURAGE, item_name="COURAGE_POINTS", name="Courage Points", sprite="courage_points_icon",
         initial=5, max=100, rate=2, time=1.0),
    dict(id=ids.RAGE, item_name="RAGE_POINTS", name="Rage Points", sprite="rage_points_icon", max=30),
    dict(id=ids.XP, item_name="XP", name="XP", sprite="xp_icon"),
    # Fuel: one unit every six minutes up to 20; a mission costs MISSION_COST.
    dict(id=ids.FUEL, item_name="FUEL", name="Fuel", sprite="fuel_icon", initial=20, max=20, rate=1,
         time=360),
    dict(id=ids.CASH, item_name="CASH", name="Cash", sprite="cash_icon", initial=20),
    dict(id=ids.REAL_CASH, item_name="REAL_CASH", name="Real Cash", sprite="real_cash_icon"),
    dict(id=ids.STREAK_TOKEN, item_name="QUEST_STREAK_TOKEN", name="Streak Token",
         sprite="quest_streak_token_icon"),
]


def resource_items():
    out = []
    for r in RESOURCES:
        c = {"n": r["name"], "spn": r["sprite"]}
        for key, field in (("inc", "initial"), ("mx", "max"), ("pr", "rate"), ("pdt", "time")):
            if field in r:
                c[key] = num(r[field])
        out.append(item(r["id"], r["item_name"], {"C": c}))
    return out


# Booster packs, in the order of market list 451 (the battle overlay's buttons). "unlock" is the
# campaign mission from which a pack can be used; the first-mission tutorial guides the first one.
BOOSTERS = [
    dict(id=ids.REINFORCEMENT, item_name="REINFORCEMENT", name="Reinforcement",
         desc="Calls in four free troops at once.", sprite="booster_reinforcement_icon",
         price=(ids.CASH, 6), duration=0, duration_max=0, unlock=5),
    dict(id=ids.PRODUCTION_2X, item_name="PRODUCTION_2X", name="2X Production",
         desc="Doubles courage production for a while.", sprite="booster_production_icon",
         price=(ids.CASH, 5), duration=15, duration_max=40, unlock=8),
    dict(id=ids.SHIELD, item_name="SHIELD", name="Shield", desc="Your troops take no damage for a while.",
         sprite="booster_shield_icon", price=(ids.CASH, 5), duration=8, duration_max=20, unlock=12),
    dict(id=ids.ATTACK_2X, item_name="ATTACK_2X", name="2X Attack",
         desc="Your troops deal double damage for a while.", sprite="booster_attack_icon",
         price=(ids.CASH, 5), duration=12, duration_max=30, unlock=16),
]


def booster_items():
    out = []
    for b in BOOSTERS:
        out.append(item(b["id"], b["item_name"], {
            "C": {"n": b["name"], "dsc": b["desc"], "c": cost(*b["price"]), "d": num(b["duration"]),
                  "dmx": num(b["duration_max"]), "um": b["unlock"], "spn": b["sprite"]},
            "AN": {"aen": "booster_" + b["item_name"].lower()}}))
    return out


BOOSTER_LEVEL_COSTS = [200, 350, 500, 700, 950, 1250, 1600, 2000, 2500, 3100]


def booster_level_items(base):
    return [item(base + n, "LEVEL_%d" % n, {"C": {"c": cost(ids.COINS, price)}})
            for n, price in enumerate(BOOSTER_LEVEL_COSTS, start=1)]


# Player ranks: the experience total from which the player holds rank r; rank 1 starts at 0.
PLAYER_RANKS = 30


def rank_xp(rank):
    if rank <= 1:
        return 0
    raw = 40.0 * (rank - 1) ** 2.5
    return int(round(raw / 5.0)) * 5


def player_level_items():
    return [item(ids.PLAYER_LEVEL_BASE + r, "RANK_%d" % r, {"C": {"rxp": rank_xp(r)}})
            for r in range(1, PLAYER_RANKS + 1)]


# The shared unit-level table: price in coins, experience earned, and the configured rank value
# (the game asks for rank ceil(1.8 x value)).
UNIT_LEVEL_COSTS = [50, 100, 160, 250, 380, 550, 750, 1000, 1300, 1650, 2050, 2500, 3000, 3600, 4300,
                    5100, 6000, 7000, 8200]
UNIT_LEVEL_RANK_VALUES = [1, 1, 2, 2, 3, 3, 4, 5, 5, 6, 7, 8, 9, 10, 11, 12, 13, 15, 16]
assert len(UNIT_LEVEL_COSTS) == UNIT_LEVELS == len(UNIT_LEVEL_RANK_VALUES)


def unit_level_rank(level):
    import math
    import struct
    f32 = lambda x: struct.unpack("f", struct.pack("f", x))[0]
    return int(math.ceil(f32(f32(1.8) * float(UNIT_LEVEL_RANK_VALUES[level - 1]))))


def unit_level_items():
    out = []
    for n in range(1, UNIT_LEVELS + 1):
        out.append(item(ids.UNIT_LEVEL_BASE + n, "LEVEL_%d" % n, {"C": {
            "c": cost(ids.COINS, UNIT_LEVEL_COSTS[n - 1]),
            "r": imap([(ids.XP, 5 * n)]),
            "ur": UNIT_LEVEL_RANK_VALUES[n - 1]}}))
    return out


def boss_level_items():
    # Boss levels carry no price: a boss level is reached by beating the boss.
    return [item(ids.BOSS_LEVEL_BASE + n, "LEVEL_%d" % n, {"C": {}}) for n in range(1, BOSS_LEVELS + 1)]


# The most units of one kind a side may have on the field at once (both sides share the table).
MAX_UNITS = [
    (ids.OFFICER, 3), (ids.MACHINE_GUNNER, 4), (ids.SNIPER, 3), (ids.BAZOOKA, 4), (ids.FLAMETHROWER, 4),
    (ids.MORTAR_TEAM, 2), (ids.MORTAR_CREW, 2), (ids.PARATROOPER, 4), (ids.SPY, 1), (ids.MARK_V, 2),
    (ids.ARMORED_CAR, 2), (ids.TIGER, 1), (ids.SHERMAN, 1), (ids.ENEMY_ARMORED_CAR, 2),
    (ids.LIGHT_TANK, 2), (ids.HEAVY_TANK, 1), (ids.PILLBOX, 2), (ids.BARRICADE, 3),
    (ids.SUPPLY_CACHE, 2), (ids.LANDMINE, 4), (ids.ARTILLERY, 1), (ids.GAS, 1), (ids.AIRCRAFT, 1),
    (ids.BOMBER, 1),
]

GAME_CONFIGS = [
    ("MONEY_RESOURCE_BONUS_THRESHOLD_L", 30),  # courage banked from kills that makes one bonus
    ("MISSION_COST", 2),  # fuel to start or retry a mission
    ("COURAGE_REWARD_AD_REWARD", 30),  # courage for a watched advertisement
    ("SPIN_WHEEL_COST", 200),  # coins per spin
    ("MAX_UNITS_COUNTS", None),
    ("MISSIONS_COUNT", ids.CAMPAIGN_LAST_MISSION),
    ("GET_REWARD_BY_AD_MULTIPLYER", 2.0),  # coins of a won mission multiplied for an advertisement
    ("OTHER_GAMES_OPEN_REWARD", 150),
    ("RATE_APP_REWARD", 200),
    ("SHARE_APP_REWARD", 150),
]


def game_config_items():
    out = []
    for index, (name, value) in enumerate(GAME_CONFIGS, start=1):
        if name == "MAX_UNITS_COUNTS":
            data = {"C": {"uc": imap(MAX_UNITS)}}
        else:
            data = {"C": {"v": num(value)}}
        out.append(item(ids.GAME_CONFIG_BASE + index, name, data))
    return out
