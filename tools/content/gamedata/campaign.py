"""The campaign: six locations with 320 missions, the boss fights, tutorials, dialogue lines and
projectiles.

Difficulty rises along the campaign through the mission's difficulty word, its trench garrison, the
enemy's stationary items (the stage places ceil(m / 25) + difficulty of them), time limits and the
wave graphs of waves.py; the enemy's own troops also gain levels as the player wins missions of the
first location (units.enemy_levels).
"""

import math
import struct

from . import ids
from .records import BOSS_LEVELS, cost, imap, item, num, ref

LOCATIONS = [
    # id, type text, display name (its first 9 characters are a prefix the missions window drops),
    # thumbnail, first and last mission, unlock key prefix, wins key, rank, price, backdrop.
    dict(id=ids.LOC_LOCATION_1, lt="LOCATION_1", name="Location Western Front", th="location_thumb_1",
         sm=1, em=70, evtn="location_1", sf="location_1_wins", ur=0, price=None, bg="BG_1"),
    dict(id=ids.LOC_COLDWAR, lt="COLDWAR", name="Location Frozen Front", th="location_thumb_2",
         sm=71, em=100, evtn="coldwar", sf="coldwar_wins", ur=10, price=(ids.CASH, 40), bg="BG_2"),
    dict(id=ids.LOC_INTENSE_WAR, lt="INTENSE_WW", name="Location Iron Storm", th="location_thumb_3",
         sm=101, em=150, evtn="intense_war", sf="intense_war_wins", ur=12, price=(ids.CASH, 60),
         bg="BG_3"),
    dict(id=ids.LOC_LOCATION_2, lt="LOCATION_2", name="Location Desert Line", th="location_thumb_4",
         sm=151, em=200, evtn="location_2", sf="location_2_wins", ur=16, price=(ids.COINS, 20000),
         bg="BG_4"),
    dict(id=ids.LOC_LOCATION_3, lt="LOCATION_3", name="Location Jungle Pass", th="location_thumb_5",
         sm=201, em=250, evtn="location_3", sf="location_3_wins", ur=20, price=(ids.COINS, 35000),
         bg="BG_6"),
    dict(id=ids.LOC_LOCATION_4, lt="LOCATION_4", name="Location Mountain Gate", th="location_thumb_6",
         sm=251, em=320, evtn="location_4", sf="location_4_wins", ur=24, price=(ids.COINS, 50000),
         bg="BG_7"),
]

LOCATION_NAME_PREFIX = 9


def location_of(mission):
    for loc in LOCATIONS:
        if loc["sm"] <= mission <= loc["em"]:
            return loc
    raise ValueError("mission %d lies in no location" % mission)


def location_items():
    out = []
    for loc in LOCATIONS:
        c = {"n": loc["name"], "th": loc["th"], "sm": loc["sm"], "em": loc["em"], "evtn": loc["evtn"],
             "sf": loc["sf"], "ur": loc["ur"]}
        if loc["price"]:
            c["c"] = cost(*loc["price"])
        c["lt"] = loc["lt"]
        out.append(item(loc["id"], loc["lt"], {"C": c}))
    return out


def _f32(x):
    return struct.unpack("f", struct.pack("f", x))[0]


def trench_count(mission):
    """Trenches of a campaign mission's stage: the authored stages of missions 1 to 3 (the tutorial
    stage and "Campaign3" have three, "Campaign1" two), mission 4's special layout, and the
    procedural count of every later mission."""
    if mission == 1:
        return 3
    if mission == 2:
        return 2
    if mission == 3:
        return 3
    if mission == 4:
        return 2
    if mission == 296:
        return 3
    a = int(math.ceil(_f32(_f32(mission / 20.0) + 2.0)))
    return max(2, min(7, a))


def stage_name(mission):
    if mission == 1:
        return "SingleMissionTutorialCampaign"
    if mission == 2:
        return "Campaign1"
    if mission == 3:
        return "Campaign3"
    return "CampaignDefault"


def difficulty(mission):
    if mission <= 15:
        return "EASY"
    if mission >= 200 and mission % 10 == 0:
        return "NIGHTMARE"
    if (mission >= 20 and mission % 10 == 0) or (mission >= 120 and mission % 5 == 0) or mission >= 280:
        return "HARD"
    return "MEDIUM"


DIFFICULTY_VALUE = {"EASY": -1, "MEDIUM": 0, "HARD": 1, "NIGHTMARE": 2}

# Coins and experience that the player receives for a first win. Missions up to 150 are stored raised
# by the rewards multiplier and paid as stored; from 151 on the game divides the stored value back, so
# the configuration holds the paid value there and the pay keeps rising smoothly.
SCALED_UNTIL = 150


def paid_coins(mission):
    return int(round(72 + 7.2 * mission))


def paid_xp(mission):
    return int(round(1.8 * (10 + 2 * mission)))


def _configured(paid, mission):
    if mission <= SCALED_UNTIL:
        return int(round(paid / 1.8))
    return paid


def mission_rewards(mission):
    coins = paid_coins(mission)
    xp = paid_xp(mission)
    first = [(ids.COINS, _configured(coins, mission)), (ids.XP, _configured(xp, mission))]
    if mission % 5 == 0:
        cash = 2 + mission // 40
        first.append((ids.CASH, cash if mission <= SCALED_UNTIL else int(round(cash * 1.8))))
    if mission % 3 == 0:
        first.append((ids.FUEL, 2))
    if mission % 7 == 0:
        booster = [ids.REINFORCEMENT, ids.PRODUCTION_2X, ids.SHIELD, ids.ATTACK_2X][(mission // 7) % 4]
        first.append((booster, 1))
    replay = [(ids.COINS, _configured(coins // 3, mission)), (ids.XP, _configured(xp // 3, mission))]
    return first, replay


# Enemy troops the trench garrison (and the wave graphs) may use, from their first mission on.
GARRISON_SCHEDULE = [(ids.RIFLEMAN, 1), (ids.MACHINE_GUNNER, 4), (ids.OFFICER, 6), (ids.SNIPER, 10),
                     (ids.GRENADIER, 14), (ids.STORM_TROOPER, 18), (ids.BAZOOKA, 26),
                     (ids.FLAMETHROWER, 34), (ids.MORTAR_CREW, 45)]


def garrison(mission, rng):
    """The trench garrison (trench index -> [(unit, count)]) for a mission driven by the timed
    commander; trench keys exist for indices 0 to 4 only, and trench 0, next to the player, stays
    free."""
    tc = trench_count(mission)
    if mission < 5:
        return {}
    pool = [u for u, first in GARRISON_SCHEDULE if first <= mission]
    total = min(14, 1 + mission // 12)
    trenches = list(range(min(4, tc - 1), 0, -1))
    out = {}
    for n in range(total):
        t = trenches[n % len(trenches)]
        unit = pool[0] if n == 0 else rng.choice(pool)
        out.setdefault(t, {})
        out[t][unit] = out[t].get(unit, 0) + 1
    return {t: list(units.items()) for t, units in out.items()}


def holding_trenches(mission):
    if mission < 9 or mission % 6 != 3:
        return None
    tc = trench_count(mission)
    hold = 8 + mission // 30
    parts = ["1:%d" % hold]
    if mission >= 30 and tc >= 2:
        parts.append("2:%d" % (hold + 2))
    return ",".join(parts)


def time_limit(mission):
    if mission >= 21 and mission % 7 == 0:
        return max(270, 360 - mission // 3)
    return -1


def campaign_mission_items():
    """All 320 campaign missions, grouped by location: (group name, items)."""
    import random
    groups = []
    for loc in LOCATIONS:
        items = []
        for m in range(loc["sm"], loc["em"] + 1):
            rng = random.Random(m * 104729)
            dff = difficulty(m)
            first, replay = mission_rewards(m)
            c = {"dff": dff, "wt": "8:14", "wrt": "%d:%d" % (max(6, 16 - m // 25), max(10, 22 - m // 25)),
                 "wml": "2:4", "pn": stage_name(m), "bgpn": loc["bg"],
                 "mwc": min(20, 3 + m // 15), "ucpw": min(9, 2 + m // 18)}
            tout = time_limit(m)
            if tout != -1:
                c["tout"] = tout
            c["r"] = imap(first)
            c["sr"] = imap(replay)
            t = {}
            held = garrison(m, rng)
            for trench, units in sorted(held.items()):
                t["t%du" % trench] = imap(units)
                # From HARD on, one unit of the rearmost garrison stays put whatever happens.
                if DIFFICULTY_VALUE[dff] >= 1 and trench == max(held):
                    t["t%dsc" % trench] = 1
            hot = holding_trenches(m)
            if hot:
                t["hot"] = hot
            data = {"C": c}
            if t:
                data["T"] = t
            name = "CAMPAIGN_%02d" % m if m < 10 else "CAMPAIGN_%d" % m
            items.append(item(ids.CAMPAIGN_MISSION_BASE + m, name, data))
        groups.append((loc["lt"] + "_MISSIONS", items))
    return groups


# Bosses: the boss record, the mission played against it and the first rank of each level.
BOSS_ENTRIES = [
    dict(item_name="IRON_COLOSSUS", name="Iron Colossus", first_rank=3, tier=15, dff="MEDIUM",
         stage="BossStage1", rewards=[(ids.COINS, 500), (ids.XP, 150), (ids.CASH, 5)]),
    dict(item_name="FROST_BARON", name="Frost Baron", first_rank=6, tier=60, dff="MEDIUM",
         stage="BossStage2", rewards=[(ids.COINS, 800), (ids.XP, 250), (ids.CASH, 8)]),
    dict(item_name="WARLORD", name="The Warlord", first_rank=9, tier=110, dff="HARD",
         stage="BossStage3", rewards=[(ids.COINS, 1200), (ids.XP, 400), (ids.CASH, 10)]),
    dict(item_name="DESERT_SCORPION", name="Desert Scorpion", first_rank=13, tier=170, dff="HARD",
         stage="BossStage1", rewards=[(ids.COINS, 1800), (ids.XP, 600), (ids.CASH, 12)]),
    dict(item_name="JUNGLE_BEHEMOTH", name="Jungle Behemoth", first_rank=17, tier=225, dff="HARD",
         stage="BossStage2", rewards=[(ids.COINS, 2500), (ids.XP, 850), (ids.CASH, 15)]),
    dict(item_name="MOUNTAIN_KING", name="Mountain King", first_rank=21, tier=290, dff="NIGHTMARE",
         stage="BossStage3", rewards=[(ids.COINS, 3500), (ids.XP, 1200), (ids.CASH, 20)]),
]

# Boss stages have their trench points in threes: player trenches at indices 0 and 3, roadblocks at
# 1 and 4, enemy trenches at 2 and 5.
BOSS_STAGE_TRENCHES = 6


def boss_level_rank(boss_index, level):
    return min(30, BOSS_ENTRIES[boss_index]["first_rank"] + 2 * (level - 1))


def boss_items():
    out = []
    for index, entry in enumerate(BOSS_ENTRIES):
        unit = ids.BOSS_UNITS[index]
        snake = "".join("_" + c.lower() if c.isupper() else c
                        for c in entry["name"].replace("The ", "").replace(" ", "")).lstrip("_")
        out.append(item(ids.BOSSES[index], entry["item_name"], {
            "C": {"n": entry["name"], "lu": ref(unit), "lm": ref(ids.BOSS_MISSIONS[index]),
                  "lvlu": imap([(ids.BOSS_LEVEL_BASE + lvl, boss_level_rank(index, lvl))
                                for lvl in range(1, BOSS_LEVELS + 1)]),
                  "r": imap(entry["rewards"])},
            "R": {"th": "thumb_boss_" + snake, "avtr": "avatar_boss_" + snake, "rp": 0, "invos": 0}}))
    return out


def boss_mission_items():
    out = []
    for index, entry in enumerate(BOSS_ENTRIES):
        # The first enemy trench (index 2) holds the garrison; trench keys stop at index 4, so the
        # second enemy trench (index 5) is filled by the wave graph only.
        t = {"t2u": imap([(ids.RIFLEMAN, 2), (ids.MACHINE_GUNNER, 1)]), "t2sc": 1}
        out.append(item(ids.BOSS_MISSIONS[index], "BOSS_%02d" % (index + 1), {
            "C": {"dff": entry["dff"], "wt": "6:10", "pn": entry["stage"], "bgpn": "BG_5", "mwc": -1,
                  "ucpw": 3},
            "T": t}))
    return out


TUTORIALS = [
    (ids.TUTORIAL_INTRO, "TUTORIAL_INTRO", 1, "TUTORIAL_INTRO"),
    (ids.TUTORIAL_DRAG_N_DROP, "TUTORIAL_DRAG_N_DROP", 2, "TUTORIAL_DRAG_N_DROP"),
    (ids.TUTORIAL_SWIPE, "TUTORIAL_SWIPE", 3, "TUTORIAL_SWIPE"),
    # The booster tutorial plays in the unlock mission of the reinforcement pack.
    (ids.TUTORIAL_BOOSTER, "TUTORIAL_BOOSTER", 5, "TUTORIAL_BOOSTER"),
    # The upgrades tutorial is not tied to a mission: no mission look-up may find it.
    (ids.TUTORIAL_UPGRADES, "TUTORIAL_UPGRADES", -1, "TUTORIAL_UPGRADES"),
]


def tutorial_items():
    return [item(i, name, {"C": {"tm": tm, "evtn": evtn}}) for i, name, tm, evtn in TUTORIALS]


# One line is picked at random for a speech bubble; lines are joined by commas, so none holds one.
PLAYER_LINES = ["Forward men!", "Hold the line!", "For victory!", "Keep your heads down!", "Reloading!",
                "Move up!", "We will not retreat!", "Cover me!", "Take that trench!", "Medic!"]
ENEMY_LINES = ["Stop them!", "Fire at will!", "Hold the trench!", "They are coming!", "Push them back!",
               "Grenade!", "Not one step back!", "We need reinforcements!", "Open fire!", "Ambush!"]


def dialogue_items():
    return [item(ids.DIALOGUE_PLAYER, "PLAYER_LINES", {"C": {"dsc": ",".join(PLAYER_LINES)}}),
            item(ids.DIALOGUE_ENEMY, "ENEMY_LINES", {"C": {"dsc": ",".join(ENEMY_LINES)}})]


PROJECTILES = [
    (ids.PROJ_ROCKET, "ROCKET", "Projectile_Rocket", 0.3, 9.0, 0.05, 1, "rocket_launch"),
    (ids.PROJ_MORTAR, "MORTAR_SHELL", "Projectile_MortarShell", 3.0, 4.0, 0.1, 1, "mortar_whistle"),
    (ids.PROJ_BOMB, "BOMB", "Projectile_Bomb", 0.0, 6.0, 0.0, 1, "bomb_whistle"),
    (ids.PROJ_SHELL, "FIELD_GUN_SHELL", "Projectile_Shell", 1.5, 8.0, 0.05, 1, "shell_whistle"),
]


def projectile_items():
    return [item(i, name, {"C": {"pn": pn, "hgt": num(h), "s": num(s), "et": num(et), "awd": awd,
                                 "as": snd}})
            for i, name, pn, h, s, et, awd, snd in PROJECTILES]
