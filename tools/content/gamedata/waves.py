"""Wave graphs: the enemy's script for a mission, one JSON document per mission number.

A graph lists nodes with the second at which each drops its units. Nodes at second 0 are the opening
garrison, placed straight into trenches (trench numbers count from 1 at the player's side). The
graph ends with a repeat node, so it loops with stretched times until the battle ends; from mission
40 one reinforcement node per graph sends the enemy's backup, announced 37 seconds ahead.

The enemy's strength in a graph is a budget of courage points (the enemy units' own prices) set
against what the player earns over the graph's length: a quarter of it in mission 1, par around
mission 70, well above it at the end of the campaign, where the player's upgrades carry the fight.
"""

import json
import random

from . import campaign, ids, units

# Missions that get a wave graph; the others are fought against the timed commander and their
# trench garrison.
def campaign_graph_missions():
    return [m for m in range(1, ids.CAMPAIGN_LAST_MISSION + 1) if m <= 40 or m % 5 == 0]


# Enemy troops by first mission and weight of the draw.
TROOP_SCHEDULE = [
    (ids.RIFLEMAN, 1, 10), (ids.MACHINE_GUNNER, 4, 4), (ids.OFFICER, 6, 2), (ids.SNIPER, 10, 2),
    (ids.GRENADIER, 14, 3), (ids.STORM_TROOPER, 18, 4), (ids.BAZOOKA, 26, 2),
    (ids.ENEMY_ARMORED_CAR, 30, 1), (ids.FLAMETHROWER, 34, 2), (ids.MORTAR_CREW, 45, 1),
    (ids.LIGHT_TANK, 55, 1), (ids.HEAVY_TANK, 90, 1),
]
# Enemy special weapons: first mission, where it lands (a LOGIC value), count per drop.
SPECIAL_SCHEDULE = [
    (ids.GRENADE, 8, 3, 1),  # NEAREST_UNIT: the player's foremost unit
    (ids.GAS, 22, 5, 1),  # TRENCH_CONTAINS_MORE_UNITS
    (ids.PARATROOPER, 38, 4, 2),  # NEAREST_TRENCH_HAVING_UNITS
    (ids.AIRCRAFT, 65, 4, 1),
]
INFANTRY_FOR_TRENCHES = {ids.RIFLEMAN, ids.MACHINE_GUNNER, ids.OFFICER, ids.SNIPER, ids.GRENADIER,
                         ids.STORM_TROOPER, ids.BAZOOKA, ids.FLAMETHROWER, ids.MORTAR_CREW}

CURVE = [(1, 0.25), (5, 0.35), (10, 0.5), (20, 0.6), (40, 0.75), (70, 0.95), (150, 1.25), (320, 1.7)]


def _interp(points, x):
    if x <= points[0][0]:
        return points[0][1]
    for (x0, y0), (x1, y1) in zip(points, points[1:]):
        if x <= x1:
            return y0 + (y1 - y0) * (x - x0) / float(x1 - x0)
    return points[-1][1]


def duration(level):
    if level <= 10:
        return 150
    if level <= 40:
        return 180
    if level <= 100:
        return 200
    return 220


def budget(level):
    """Courage points of enemy troops in one pass of the graph."""
    income = 2 * duration(level) + 15
    return int(_interp(CURVE, level) * income)


def offensiveness(level, rng):
    base = 0.2 + 0.5 * min(1.0, level / 100.0)
    return round(max(0.05, min(0.95, base + rng.uniform(-0.1, 0.1))), 2)


def node(unit, time, offense=0.5, count=1, logic=0, wait_for=0, reinforcement=False, repeat=False,
         trench=0, run_from_air=False):
    """One node with all eleven keys, in the order the wave-graph editor writes them."""
    return {"id": unit, "offensiveness": offense, "timestamp": int(time), "count": int(count),
            "logicindex": logic, "aisettingindex": 0, "isrunfromau": bool(run_from_air),
            "waitforindex": wait_for, "isreinforcementitem": bool(reinforcement),
            "isrepeatitem": bool(repeat), "trench": trench}


def _price(unit_id, table):
    entry = table[unit_id]
    return entry["price"][1]


def _pool(level):
    return [(u, w) for u, first, w in TROOP_SCHEDULE if first <= level]


def _pick(rng, pool):
    total = sum(w for _, w in pool)
    r = rng.uniform(0, total)
    for unit, weight in pool:
        r -= weight
        if r <= 0:
            return unit
    return pool[-1][0]


def build_graph(level, trenches, rng, enemy_trenches=None, tutorial=False, boss=False):
    """The nodes of one graph. `level` sets the strength (the mission number, or a boss's tier);
    `trenches` is the stage's trench count; `enemy_trenches` lists the trench numbers enemy units
    may hold (all but the player's first by default)."""
    table = units.unit_by_id()
    length = duration(level)
    pool = _pool(level)
    nodes = []
    if tutorial:
        # The first mission: the tutorial drops its own soldiers; the graph adds a few weak ones late.
        for t in (60, 100, 140):
            nodes.append(node(ids.RIFLEMAN, t, offense=0.2, count=1 if t != 100 else 2))
        nodes.append(node(ids.RIFLEMAN, length, repeat=True))
        return nodes

    money = budget(level)
    holdable = enemy_trenches or list(range(trenches, 1, -1))
    # Opening garrison: about a sixth of the budget, infantry only, rear trenches first.
    if level >= 3 and holdable:
        share = money // 6
        spent = 0
        k = 0
        infantry = [(u, w) for u, w in pool if u in INFANTRY_FOR_TRENCHES]
        while spent < share:
            unit = ids.RIFLEMAN if k == 0 else _pick(rng, infantry)
            count = 1 + (level >= 20 and rng.random() < 0.4)
            spent += _price(unit, table) * count
            nodes.append(node(unit, 0, offense=round(offensiveness(level, rng) * 0.6, 2), count=count,
                              trench=holdable[k % len(holdable)]))
            k += 1
        money -= spent
    # Timed waves from second 15 to the end, denser towards the end.
    t = 15.0
    times = []
    step = max(8.0, 26.0 - level / 8.0)
    while t < length - 5:
        times.append(int(t))
        t += step * rng.uniform(0.7, 1.2) * (1.0 - 0.3 * (t / length))
    per_wave = max(1, money // max(1, len(times)))
    carry = 0
    for time in times:
        wave_money = per_wave + carry
        unit = _pick(rng, pool)
        price = _price(unit, table)
        if wave_money < price:
            unit, price = ids.RIFLEMAN, _price(ids.RIFLEMAN, table)
        if wave_money < price:
            carry = wave_money  # too little for any troop: the next wave gets it
            continue
        count = min(4 if level < 60 else 6, wave_money // price)
        carry = wave_money - count * price
        run = level >= 38 and unit in INFANTRY_FOR_TRENCHES and rng.random() < 0.2
        nodes.append(node(unit, time, offense=offensiveness(level, rng), count=count, run_from_air=run))
    # Special weapons.
    for unit, first, logic, count in SPECIAL_SCHEDULE:
        if level < first:
            continue
        drops = 1 + (level - first) // 60
        for _ in range(drops):
            nodes.append(node(unit, rng.randint(30, length - 20), count=count, logic=logic))
    # Answers held back until the player fields a sniper, a Mark V or a Tiger.
    if level >= 20:
        nodes.append(node(ids.SNIPER, rng.randint(40, 90), offense=0.3, wait_for=1))
    if level >= 30:
        nodes.append(node(ids.BAZOOKA, rng.randint(50, 110), offense=0.6, count=2, wait_for=2))
    if level >= 50:
        nodes.append(node(ids.BAZOOKA, rng.randint(60, 120), offense=0.6, count=3, wait_for=3))
    if not boss and level >= 40 and (level % 5 == 0 or level >= 100):
        nodes.append(node(ids.RIFLEMAN, int(length * 0.7), reinforcement=True))
    nodes.sort(key=lambda n: (n["timestamp"], n["isreinforcementitem"]))
    nodes.append(node(ids.RIFLEMAN, length, repeat=True))
    return nodes


def campaign_graph(mission):
    rng = random.Random(mission * 7919)
    trenches = campaign.trench_count(mission)
    return build_graph(mission, trenches, rng, tutorial=(mission == 1))


def boss_graph(index):
    rng = random.Random(100003 + index)
    tier = campaign.BOSS_ENTRIES[index]["tier"]
    # Enemy units may only hold the enemy trenches of a boss stage: indices 2 and 5 (numbers 3, 6).
    nodes = build_graph(tier, campaign.BOSS_STAGE_TRENCHES, rng, enemy_trenches=[6, 3], boss=True)
    return nodes


def all_graphs():
    """Mission number (or boss id) -> document."""
    out = {}
    for m in campaign_graph_missions():
        out[m] = {"nodes": campaign_graph(m)}
    for index, boss_id in enumerate(ids.BOSSES):
        out[boss_id] = {"nodes": boss_graph(index)}
    return out


def to_text(document):
    """One node per line, so that a graph reads like a timetable."""
    lines = [json.dumps(n, ensure_ascii=False) for n in document["nodes"]]
    return '{"nodes": [\n' + ",\n".join(lines) + "\n]}\n"
