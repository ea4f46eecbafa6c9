"""Everything that stands on the battlefield: the player's troops and vehicles, the special weapons,
the trucks, the enemy's own troops and structures, the bosses and the small battle items.

Each unit is written as one readable entry; `scene_item` turns it into the configuration's
short-key sections. Stats give the value at level 0 and at the top unit level (19); the game
interpolates in between. Renderer, sound and effect names follow the scheme of assets/README.md.
"""

from . import ids
from .records import UNIT_LEVELS, cost, imap, item, num, ref

# Readable field names -> (section, key).
FIELDS = {
    "name": ("C", "n"), "desc": ("C", "dsc"), "unlock": ("C", "ur"), "vehicle": ("C", "iv"),
    "price": ("C", "c"), "hire": ("C", "hc"), "hire_rewards": ("C", "hr"), "gain": ("C", "gr"),
    "prepare": ("C", "pt"), "drag": ("C", "dd"), "drag_range": ("C", "drffu"),
    "entry": ("C", "et"), "guard": ("C", "gd"), "shield_time": ("C", "ist"), "armored": ("C", "hsh"),
    "gas_hurts": ("C", "iag"), "remove_body": ("C", "dak"), "drop_sound": ("C", "ds"),
    "walk_sound": ("C", "ws"), "dead_sound": ("C", "dds"),
    "hit_speed": ("A", "hs"), "hit_time": ("A", "ht"), "cooldown": ("A", "ct"), "splash": ("A", "sar"),
    "splash_speed": ("A", "sars"), "affinity": ("A", "aaf"), "trench_only": ("A", "ato"),
    "trigger": ("A", "itr"), "in_trench": ("A", "ita"), "run_and_hit": ("A", "rh"),
    "attack_sound": ("A", "as"), "attack_volume": ("A", "asv"), "fx": ("A", "af"),
    "building": ("AB", "iab"), "targetable": ("AB", "iabu"),
    "walks": ("W", "iw"), "speed": ("W", "s"), "cross_border": ("W", "cb"), "avoid_trench": ("W", "at"),
    "above_trench": ("W", "wat"),
    "duration": ("SI", "d"), "radius": ("SI", "r"), "special_time": ("SI", "t"), "requires": ("SI", "ri"),
    "npc_prepare": ("NPC", "pt"), "npc_limit": ("NPC", "l"), "npc_weight": ("NPC", "prbl"),
    "npc_rank": ("NPC", "ur"), "npc_upgrades": ("NPC", "uu"),
}
RANGED = {"health": ("C", "h", "hmx"), "damage": ("A", "hp", "hpmx"), "reach": ("A", "ar", "armx")}
MAPS = {"hire_rewards", "gain", "affinity", "requires", "npc_upgrades"}
COSTS = {"price", "hire"}
SECTION_ORDER = ["C", "A", "AB", "W", "SI", "NPC", "R", "AN"]
# Key order inside the sections, so that every record reads the same way.
KEY_ORDER = ["n", "dsc", "ur", "iv", "c", "hc", "hr", "gr", "pt", "dd", "drffu", "h", "hmx", "et", "gd",
             "ist", "hsh", "iag", "dak", "ds", "ws", "dds",
             "hp", "hpmx", "ar", "armx", "sar", "sars", "hs", "ht", "ct", "atv", "rh", "ita", "ato", "itr",
             "ip", "lp", "aaf", "as", "asv", "af", "iab", "iabu", "iw", "s", "cb", "at", "wat",
             "d", "r", "t", "ri", "l", "prbl", "uu", "aen"]


def render(key, kind="armature", shadow=True, jitter=True, cull=True, avatar=False):
    """Renderer names of one item. `key` is the CamelCase name every art asset of the item shares.
    The common units draw from a pixel sheet (a quad per unit); the large and special pieces (gas
    cloud, aircraft, nests, field gun, trucks with their paint, bosses) keep an armature."""
    snake = "".join("_" + c.lower() if c.isupper() else c for c in key).lstrip("_")
    r = {}
    if kind == "pixel":
        r["ppsn"] = "Pixel_" + key
    elif kind == "sprites":
        r["psn"] = "Sprites_" + key
    else:
        r["apn"] = "Armature_" + key
    r["ss"] = num(shadow)
    r["th"] = "thumb_" + snake
    if avatar:
        r["avtr"] = "avatar_" + snake
    r["rp"] = num(jitter)
    r["invos"] = num(cull)
    return r


FIRST_LOCATION_MISSIONS = 70  # the wins of the first location stop here


def enemy_levels(first_win, step):
    """npcUnitUpgrades: the enemy's copy of a unit gains level k once the player has won
    first_win + step * (k - 1) missions of the first location (which has 70)."""
    out = []
    k = 1
    while k <= UNIT_LEVELS and first_win + step * (k - 1) <= FIRST_LOCATION_MISSIONS:
        out.append((ids.UNIT_LEVEL_BASE + k, first_win + step * (k - 1)))
        k += 1
    return out


def scene_item(entry):
    """Builds the configuration item of one unit entry."""
    data = {}

    def put(section, key, value):
        data.setdefault(section, {})[key] = value

    for field, value in entry.items():
        if field in ("id", "key", "role", "side", "render", "analytics", "group", "atv", "projectile",
                     "item_name"):
            continue
        if field in RANGED:
            section, lo_key, hi_key = RANGED[field]
            lo, hi = value
            put(section, lo_key, num(lo))
            if hi != lo:
                put(section, hi_key, num(hi))
            continue
        section, key = FIELDS[field]
        if field in MAPS:
            put(section, key, imap(value))
        elif field in COSTS:
            put(section, key, cost(*value))
        elif isinstance(value, str):
            put(section, key, value)
        elif isinstance(value, (list, tuple)):
            put(section, key, ",".join(value))
        else:
            put(section, key, num(value))
    if "atv" in entry:
        lo, hi, cycles = entry["atv"]
        put("A", "atv", "%s:%s:%d" % (num(lo), num(hi), cycles))
    if "projectile" in entry:
        put("A", "ip", 1)
        put("A", "lp", ref(entry["projectile"]))
    data["R"] = entry["render"]
    if entry.get("analytics"):
        put("AN", "aen", entry["analytics"])
    rank = {k: n for n, k in enumerate(KEY_ORDER)}
    ordered = {}
    for s in SECTION_ORDER:
        if s in data:
            body = data[s]
            if s != "R":
                body = {k: body[k] for k in sorted(body, key=lambda k: rank.get(k, len(rank)))}
            ordered[s] = body
    return item(entry["id"], entry["item_name"], ordered)


# Sound and effect names shared by many units.
DEATH_SOLDIER = ["death_soldier_1", "death_soldier_2", "death_soldier_3"]
DEATH_VEHICLE = ["explosion_vehicle"]
FOOTSTEPS = "footsteps_march"
TRACKS = "tank_tracks"
SOLDIER_YIELD = [(ids.COURAGE, 3), (ids.RAGE, 1)]

VEHICLE_TARGETS = [ids.MARK_V, ids.ARMORED_CAR, ids.TIGER, ids.SHERMAN, ids.ENEMY_ARMORED_CAR,
                   ids.LIGHT_TANK, ids.HEAVY_TANK, ids.BUNKER, ids.MG_NEST, ids.FIELD_GUN, ids.ENEMY_HQ]


def _infantry(**kw):
    base = dict(walks=1, dead_sound=DEATH_SOLDIER, walk_sound=FOOTSTEPS, shield_time=1.0,
                gain=SOLDIER_YIELD, remove_body=1)
    base.update(kw)
    return base


def _vehicle(**kw):
    base = dict(vehicle=1, walks=1, avoid_trench=1, run_and_hit=1, armored=1, gas_hurts=0,
                dead_sound=DEATH_VEHICLE, walk_sound=TRACKS, shield_time=2.0, remove_body=1)
    base.update(kw)
    return base


# The player's roster in the display order of market list 159 (deck order). Infantry and weapons
# unlock by the player's rank, vehicles by the number of first-location wins ("unlock").
PLAYER_UNITS = [
    _infantry(id=ids.RIFLEMAN, item_name="RIFLEMAN", key="Rifleman", role="riflemen", side="both",
              name="Rifleman", desc="Reliable infantry that storms and holds trenches.",
              unlock=1, price=(ids.COURAGE, 10), prepare=1.5, health=(60, 150), damage=(8, 20),
              reach=(2.4, 2.8), speed=0.9, run_and_hit=1, hit_speed=1.1, hire_rewards=[(ids.XP, 10)],
              attack_sound="shot_rifle", fx=["MuzzleFlashSmallFX"], npc_prepare=3, npc_weight=0.5,
              npc_rank=1, npc_upgrades=enemy_levels(5, 5), analytics="unit_rifleman",
              render=render("Rifleman", kind="pixel", avatar=True)),
    _infantry(id=ids.OFFICER, item_name="OFFICER", key="Officer", role="officer", side="both",
              name="Officer", desc="Leads from behind the front. Needed to call in artillery.",
              unlock=2, hire=(ids.COINS, 100), hire_rewards=[(ids.XP, 15)], price=(ids.COURAGE, 25),
              prepare=6, health=(80, 190), damage=(10, 24), reach=(3.0, 3.5), speed=0.8, guard=1.2,
              hit_speed=1.3, attack_sound="shot_pistol", fx=["MuzzleFlashSmallFX"], npc_prepare=8,
              npc_weight=0.15, npc_rank=2, npc_upgrades=enemy_levels(8, 5), analytics="unit_officer",
              render=render("Officer", kind="pixel")),
    _infantry(id=ids.MACHINE_GUNNER, item_name="MACHINE_GUNNER", key="MachineGunner",
              role="machine gun", side="both", name="Machine Gunner",
              desc="Holds the line with a hail of bullets from his trench.", unlock=3,
              hire=(ids.COINS, 250), hire_rewards=[(ids.XP, 20)], price=(ids.COURAGE, 30), prepare=6,
              health=(70, 170), damage=(5, 12), reach=(3.4, 4.0), speed=0.7, guard=0.6, in_trench=1,
              hit_speed=0.22, hit_time=2.4, cooldown=1.6, attack_sound="shot_machine_gun",
              attack_volume=0.6, fx=["MuzzleFlashLargeFX"], npc_prepare=10, npc_weight=0.2,
              npc_rank=3, npc_upgrades=enemy_levels(10, 5), analytics="unit_machine_gunner",
              render=render("MachineGunner", kind="pixel", avatar=True)),
    _infantry(id=ids.SNIPER, item_name="SNIPER", key="Sniper", role="sniper", side="both",
              name="Sniper", desc="Picks off officers and gunners from far away.", unlock=4,
              hire=(ids.COINS, 400), hire_rewards=[(ids.XP, 25)], price=(ids.COURAGE, 35), prepare=8,
              health=(45, 110), damage=(34, 80), reach=(5.5, 6.5), speed=0.75, guard=2.0,
              hit_speed=3.2, affinity=[(ids.OFFICER, 1), (ids.MACHINE_GUNNER, 2), (ids.SNIPER, 3),
                                        (ids.MORTAR_TEAM, 4), (ids.MORTAR_CREW, 4)],
              attack_sound="shot_sniper", fx=["MuzzleFlashSmallFX"], npc_prepare=14, npc_weight=0.1,
              npc_rank=4, npc_limit=2, npc_upgrades=enemy_levels(12, 5), analytics="unit_sniper",
              render=render("Sniper", kind="pixel", avatar=True)),
    _infantry(id=ids.GRENADIER, item_name="GRENADIER", key="Grenadier", role="assault", side="both",
              name="Grenadier", desc="Fires rifle grenades that hit several enemies at once.",
              unlock=5, hire=(ids.COINS, 500), hire_rewards=[(ids.XP, 30)], price=(ids.COURAGE, 30),
              prepare=5, health=(65, 160), damage=(16, 38), reach=(2.8, 3.2), splash=0.9, speed=0.85,
              run_and_hit=1, hit_speed=2.6, attack_sound="shot_rifle_grenade",
              fx=["ExplosionSmallFX"], npc_prepare=9, npc_weight=0.15, npc_rank=5,
              npc_upgrades=enemy_levels(14, 5), analytics="unit_grenadier",
              render=render("Grenadier", kind="pixel")),
    _infantry(id=ids.BAZOOKA, item_name="BAZOOKA_TROOPER", key="BazookaTrooper", role="anti-tank",
              side="both", name="Bazooka Trooper", desc="Rockets that crack tanks and bunkers.",
              unlock=7, hire=(ids.COINS, 800), hire_rewards=[(ids.XP, 35)], price=(ids.COURAGE, 40),
              prepare=7, health=(60, 150), damage=(70, 170), reach=(3.6, 4.2), splash=0.8, speed=0.8,
              run_and_hit=1, hit_speed=3.5, projectile=ids.PROJ_ROCKET, attack_sound="shot_bazooka",
              fx=["MuzzleFlashLargeFX"], npc_prepare=12, npc_weight=0.1, npc_rank=7, npc_limit=3,
              npc_upgrades=enemy_levels(20, 4), analytics="unit_bazooka",
              render=render("BazookaTrooper", kind="pixel")),
    _infantry(id=ids.FLAMETHROWER, item_name="FLAMETHROWER", key="Flamethrower", role="assault",
              side="both", name="Flamethrower", desc="Clears trenches at close range.", unlock=9,
              hire=(ids.COINS, 1000), hire_rewards=[(ids.XP, 40)], price=(ids.COURAGE, 40), prepare=7,
              health=(110, 260), damage=(7, 17), reach=(1.5, 1.8), splash=1.0, speed=0.8,
              run_and_hit=1, hit_speed=0.35, attack_sound="flame_burst", attack_volume=0.7,
              fx=["FlameFX"], npc_prepare=12, npc_weight=0.1, npc_rank=9, npc_limit=3,
              npc_upgrades=enemy_levels(24, 3), analytics="unit_flamethrower",
              render=render("Flamethrower", kind="pixel", avatar=True)),
    _infantry(id=ids.MORTAR_TEAM, item_name="MORTAR_TEAM", key="MortarTeam", role="heavy infantry",
              side="player", name="Mortar Team",
              desc="Lobs shells into enemy trenches from far behind.", unlock=12,
              hire=(ids.CASH, 40), hire_rewards=[(ids.XP, 50)], price=(ids.COURAGE, 45), prepare=9,
              health=(60, 140), damage=(45, 105), reach=(6.5, 7.5), splash=1.3, speed=0.6, guard=3.0,
              trench_only=1, hit_speed=4.0, projectile=ids.PROJ_MORTAR, attack_sound="shot_mortar",
              fx=["SmokePuffFX"], npc_rank=99, analytics="unit_mortar_team",
              render=render("MortarTeam", kind="sprites")),
    _infantry(id=ids.PARATROOPER, item_name="PARATROOPER", key="Paratrooper", role="air-dropped",
              side="both", name="Paratrooper",
              desc="Drops anywhere on the field and fights where he lands.", unlock=11,
              hire=(ids.COINS, 1400), hire_rewards=[(ids.XP, 45)], price=(ids.RAGE, 6), prepare=10,
              drag=1, entry=1.0, shield_time=1.5, health=(70, 170), damage=(9, 22), reach=(2.4, 2.8),
              speed=0.9, run_and_hit=1, hit_speed=1.1, drop_sound="parachute_drop",
              attack_sound="shot_rifle", fx=["MuzzleFlashSmallFX"], npc_prepare=30, npc_weight=0.05,
              npc_rank=11, npc_limit=4, npc_upgrades=enemy_levels(30, 3), analytics="unit_paratrooper",
              render=render("Paratrooper", kind="pixel", avatar=True)),
    _infantry(id=ids.SPY, item_name="SPY", key="Spy", role="saboteur", side="player", name="Spy",
              desc="Sneaks to the marked spot and plants a time bomb.", unlock=14,
              hire=(ids.CASH, 50), hire_rewards=[(ids.XP, 50)], price=(ids.RAGE, 8), prepare=15,
              drag=1, health=(40, 90), damage=(0, 0), reach=(0, 0), speed=1.4, avoid_trench=1,
              cross_border=0, gain=[], drop_sound="spy_whistle", npc_rank=99,
              analytics="unit_spy", render=render("Spy", kind="pixel")),
    _vehicle(id=ids.MARK_V, item_name="MARK_V", key="MarkV", role="vehicle (heavy tank)",
             side="player", name="Mark V", desc="A sturdy heavy tank that rolls over the trenches.",
             unlock=0, hire=(ids.CASH, 30), hire_rewards=[(ids.XP, 60)], price=(ids.COURAGE, 80),
             prepare=20, health=(900, 2000), damage=(28, 60), reach=(3.0, 3.4), splash=0.8,
             speed=0.35, hit_speed=1.8, gain=[(ids.COURAGE, 12), (ids.RAGE, 3)],
             attack_sound="shot_tank_cannon", fx=["MuzzleFlashLargeFX"], npc_rank=99,
             analytics="unit_mark_v", render=render("MarkV", kind="pixel")),
    _vehicle(id=ids.ARMORED_CAR, item_name="ARMORED_CAR", key="ArmoredCar",
             role="vehicle (light)", side="player", name="Armored Car",
             desc="Fast armored car with a machine gun.", unlock=31, hire=(ids.COINS, 1500),
             hire_rewards=[(ids.XP, 60)], price=(ids.COURAGE, 55), prepare=14, health=(450, 1000),
             damage=(7, 16), reach=(3.2, 3.6), speed=0.75, hit_speed=0.3,
             gain=[(ids.COURAGE, 8), (ids.RAGE, 2)], attack_sound="shot_machine_gun",
             fx=["MuzzleFlashLargeFX"], npc_rank=99, analytics="unit_armored_car",
             render=render("ArmoredCar", kind="pixel")),
    _vehicle(id=ids.TIGER, item_name="TIGER_TANK", key="TigerTank", role="vehicle (heavy tank)",
             side="player", name="Tiger Tank", desc="Heavy tank with a devastating cannon.",
             unlock=45, hire=(ids.COINS, 4000), hire_rewards=[(ids.XP, 90)], price=(ids.COURAGE, 120),
             prepare=26, health=(1500, 3300), damage=(70, 150), reach=(4.2, 4.8), splash=1.2,
             speed=0.3, hit_speed=3.0, gain=[(ids.COURAGE, 18), (ids.RAGE, 4)],
             attack_sound="shot_tank_cannon", fx=["MuzzleFlashLargeFX"], npc_rank=99,
             analytics="unit_tiger", render=render("TigerTank", kind="pixel")),
    _vehicle(id=ids.SHERMAN, item_name="M4_SHERMAN", key="Sherman", role="vehicle (medium tank)",
             side="player", name="M4 Sherman", desc="Reliable medium tank with a quick-firing gun.",
             unlock=60, price=(ids.COURAGE, 95), prepare=22, health=(1100, 2500), damage=(45, 100),
             reach=(3.8, 4.4), splash=1.0, speed=0.42, hit_speed=2.2,
             gain=[(ids.COURAGE, 15), (ids.RAGE, 3)], attack_sound="shot_tank_cannon",
             fx=["MuzzleFlashLargeFX"], npc_rank=99, analytics="unit_sherman",
             render=render("Sherman", kind="pixel")),
    dict(id=ids.PILLBOX, item_name="PILLBOX", key="Pillbox", role="structure", side="player",
         name="Pillbox", desc="Concrete machine-gun post. Stops infantry cold.", unlock=16,
         hire=(ids.CASH, 60), hire_rewards=[(ids.XP, 50)], price=(ids.COURAGE, 45), prepare=20, drag=1,
         drag_range=1, radius=4, building=1, health=(700, 1600), damage=(6, 14), reach=(3.6, 4.2),
         hit_speed=0.25, hit_time=3.0, cooldown=1.5, armored=1, gas_hurts=0,
         gain=[(ids.COURAGE, 10), (ids.RAGE, 2)], drop_sound="build_structure",
         dead_sound=["explosion_structure"], attack_sound="shot_machine_gun", fx=["MuzzleFlashLargeFX"],
         remove_body=1, npc_rank=99, analytics="unit_pillbox",
         render=render("Pillbox", kind="pixel", jitter=False)),
    dict(id=ids.BARRICADE, item_name="BARRICADE", key="Barricade", role="structure", side="player",
         name="Barricade", desc="Sandbag wall that stalls the enemy advance.", unlock=5,
         hire=(ids.COINS, 300), hire_rewards=[(ids.XP, 15)], price=(ids.COURAGE, 20), prepare=12, drag=1,
         drag_range=1, radius=3, health=(400, 900), damage=(0, 0), reach=(0, 0), gas_hurts=0,
         gain=[], drop_sound="build_structure", dead_sound=["sandbags_break"], remove_body=1,
         npc_rank=99, analytics="unit_barricade", render=render("Barricade", kind="pixel", jitter=False)),
    dict(id=ids.SUPPLY_CACHE, item_name="SUPPLY_CACHE", key="SupplyCache", role="economy",
         side="player", name="Supply Cache", desc="Produces courage bonuses while it stands.", unlock=6,
         hire=(ids.COINS, 600), hire_rewards=[(ids.XP, 20)], price=(ids.COURAGE, 35), prepare=25, drag=1,
         drag_range=1, radius=2.5, special_time=20, health=(150, 330), damage=(0, 0), reach=(0, 0),
         gas_hurts=0, gain=[], drop_sound="build_structure", dead_sound=["explosion_structure"],
         remove_body=1, npc_rank=99, analytics="unit_supply_cache",
         render=render("SupplyCache", kind="pixel", jitter=False)),
    dict(id=ids.LANDMINE, item_name="LANDMINE", key="Landmine", role="trap", side="player",
         name="Landmine", desc="Explodes when an enemy steps close.", unlock=8, hire=(ids.COINS, 600),
         hire_rewards=[(ids.XP, 20)], price=(ids.RAGE, 4), prepare=6, drag=1, drag_range=1, radius=5,
         trigger=1, health=(0, 0), damage=(90, 210), reach=(0.4, 0.4), splash=1.4, targetable=0,
         gas_hurts=0, gain=[], drop_sound="mine_arm", attack_sound="explosion_small",
         fx=["ExplosionLargeFX"], npc_rank=99, analytics="unit_landmine",
         render=render("Landmine", kind="pixel", shadow=False, jitter=False)),
]

# The special weapons; they stay in market list 159 so that they can be taken into the deck.
SPECIAL_WEAPONS = [
    dict(id=ids.GRENADE, item_name="GRENADE", key="Grenade", role="special (rage)", side="both",
         name="Grenade", desc="Drag onto enemies to blow them up.", unlock=1, price=(ids.RAGE, 3),
         prepare=3, drag=1, drag_range=1, radius=3.5, health=(0, 0), damage=(60, 140), reach=(0, 0),
         splash=1.3, targetable=0, gas_hurts=0, gain=[], drop_sound="grenade_throw",
         attack_sound="explosion_small", fx=["ExplosionSmallFX"], npc_prepare=14, npc_weight=0.1,
         npc_rank=3, analytics="special_grenade",
         render=render("Grenade", kind="pixel", shadow=False, jitter=False)),
    dict(id=ids.ARTILLERY, item_name="ARTILLERY_STRIKE", key="ArtilleryStrike",
         role="special (rage)", side="player", name="Artillery Strike",
         desc="A battery shells the marked area.", unlock=4, hire=(ids.COINS, 300),
         hire_rewards=[(ids.XP, 20)], price=(ids.RAGE, 10), prepare=18, drag=1, drag_range=1, radius=7,
         requires=[(ids.OFFICER, 1)], health=(0, 0), damage=(70, 160), reach=(3.0, 3.0), splash=1.6,
         atv=(0.5, 1.0, 6), hit_speed=0.6, targetable=0, gas_hurts=0, gain=[],
         drop_sound="artillery_call", attack_sound="explosion_large", fx=["ExplosionLargeFX"],
         npc_rank=99, analytics="special_artillery",
         render=render("ArtilleryStrike", shadow=False, jitter=False)),
    dict(id=ids.GAS, item_name="GAS_ATTACK", key="GasCloud", role="special (rage)", side="both",
         name="Gas Attack", desc="A poison cloud hurts everyone without a mask.", unlock=7,
         hire=(ids.COINS, 700), hire_rewards=[(ids.XP, 25)], price=(ids.RAGE, 8), prepare=20, drag=1,
         drag_range=1, radius=5, health=(0, 0), damage=(6, 14), reach=(4.0, 4.0), hit_speed=0.5,
         hit_time=8, splash_speed=0.8, targetable=0, gas_hurts=0, gain=[], drop_sound="gas_release",
         npc_prepare=40, npc_weight=0.04, npc_rank=8, npc_limit=1, analytics="special_gas",
         render=render("GasCloud", shadow=False, jitter=False, cull=False)),
    dict(id=ids.AIRCRAFT, item_name="AIR_STRIKE", key="Aircraft", role="special (rage)", side="both",
         name="Air Strike", desc="A fighter strafes the marked area.", unlock=10,
         hire=(ids.COINS, 1200), hire_rewards=[(ids.XP, 40)], price=(ids.RAGE, 12), prepare=25, drag=1,
         health=(0, 0), damage=(45, 100), reach=(0, 0), splash=1.0, atv=(0.3, 0.6, 6), hit_speed=0.25,
         targetable=0, gas_hurts=0, gain=[], drop_sound="aircraft_call", attack_sound="shot_aircraft",
         fx=["BulletImpactFX"], npc_prepare=45, npc_weight=0.03, npc_rank=12, npc_limit=1,
         analytics="special_air_strike",
         render=render("Aircraft", shadow=False, jitter=False, cull=False)),
    dict(id=ids.BOMBER, item_name="BOMBER", key="Bomber", role="special (rage)", side="player",
         name="Bomber", desc="Drops a line of bombs on the enemy.", unlock=1, hire=(ids.CASH, 120),
         hire_rewards=[(ids.XP, 60)], price=(ids.RAGE, 15), prepare=30, drag=1, health=(0, 0),
         damage=(90, 200), reach=(0, 0), splash=1.5, atv=(0.5, 1.0, 5), hit_speed=0.3,
         projectile=ids.PROJ_BOMB, targetable=0, gas_hurts=0, gain=[], drop_sound="aircraft_call",
         npc_rank=99, analytics="special_bomber",
         render=render("Bomber", shadow=False, jitter=False, cull=False)),
    dict(id=ids.GAS_MASK, item_name="GAS_MASK", key="GasMask", role="special (rage)", side="player",
         name="Gas Mask", desc="Protects your troops from gas for a while.", unlock=1,
         price=(ids.RAGE, 4), prepare=2, duration=12, health=(0, 0), damage=(0, 0), walks=0,
         targetable=0, gain=[], npc_rank=99, analytics="special_gas_mask",
         render=render("GasMask", kind="pixel", shadow=False, jitter=False)),
]

MARKET_159_ORDER = [ids.RIFLEMAN, ids.OFFICER, ids.MACHINE_GUNNER, ids.SNIPER, ids.GRENADIER,
                    ids.BAZOOKA, ids.FLAMETHROWER, ids.MORTAR_TEAM, ids.PARATROOPER, ids.SPY,
                    ids.MARK_V, ids.ARMORED_CAR, ids.TIGER, ids.SHERMAN, ids.PILLBOX, ids.BARRICADE,
                    ids.SUPPLY_CACHE, ids.LANDMINE, ids.GRENADE, ids.ARTILLERY, ids.GAS, ids.AIRCRAFT,
                    ids.BOMBER, ids.GAS_MASK]

# Trucks (market list 260): the player's base. Upgrading the selected truck opens troop slots. A
# truck is never hired: it unlocks by first-location wins, and a record without a hire price counts
# as hired, which is what lets the truck panel upgrade it.
TRUCKS = [
    dict(id=ids.SUPPLY_TRUCK, item_name="SUPPLY_TRUCK", key="SupplyTruck", role="truck",
         side="player", name="Supply Truck", desc="Your mobile base. If it falls the battle is lost.",
         vehicle=1, unlock=0, health=(1200, 2600), damage=(0, 0), reach=(0, 0), walks=0, armored=1,
         gas_hurts=0, dead_sound=DEATH_VEHICLE, remove_body=0, npc_rank=99,
         render=render("SupplyTruck", jitter=False, cull=False)),
    dict(id=ids.ARMORED_TRUCK, item_name="ARMORED_TRUCK", key="ArmoredTruck", role="truck",
         side="player", name="Armored Truck", desc="Tougher armor and a mounted machine gun.",
         vehicle=1, unlock=35, health=(2000, 4200), damage=(8, 18),
         reach=(3.0, 3.4), hit_speed=0.5, walks=0, armored=1, gas_hurts=0,
         attack_sound="shot_machine_gun", fx=["MuzzleFlashLargeFX"], dead_sound=DEATH_VEHICLE,
         remove_body=0, npc_rank=99, render=render("ArmoredTruck", jitter=False, cull=False)),
    dict(id=ids.COMMAND_TRUCK, item_name="COMMAND_TRUCK", key="CommandTruck", role="truck",
         side="player", name="Command Truck", desc="The heaviest truck with a cannon on top.",
         vehicle=1, unlock=65, health=(2800, 6000), damage=(30, 65),
         reach=(3.5, 4.0), splash=0.8, hit_speed=2.5, walks=0, armored=1, gas_hurts=0,
         attack_sound="shot_tank_cannon", fx=["MuzzleFlashLargeFX"], dead_sound=DEATH_VEHICLE,
         remove_body=0, npc_rank=99, render=render("CommandTruck", jitter=False, cull=False)),
]

# Troops only the enemy fields (market list 265 also holds the shared troops above).
ENEMY_UNITS = [
    _infantry(id=ids.STORM_TROOPER, item_name="STORM_TROOPER", key="StormTrooper", role="assault",
              side="enemy", name="Storm Trooper", desc="Fast assault infantry with submachine guns.",
              price=(ids.COURAGE, 18), prepare=3, health=(70, 160), damage=(5, 12), reach=(1.8, 2.1),
              speed=1.1, run_and_hit=1, hit_speed=0.35, attack_sound="shot_smg",
              fx=["MuzzleFlashSmallFX"], npc_prepare=6, npc_weight=0.2, npc_rank=5,
              npc_upgrades=enemy_levels(16, 4), render=render("StormTrooper", kind="pixel")),
    _infantry(id=ids.MORTAR_CREW, item_name="MORTAR_CREW", key="MortarCrew", role="heavy infantry",
              side="enemy", name="Mortar Crew", desc="Shells trenches from behind the enemy lines.",
              price=(ids.COURAGE, 45), prepare=10, health=(60, 140), damage=(40, 95), reach=(6.0, 7.0),
              splash=1.2, speed=0.6, guard=3.0, trench_only=1, hit_speed=4.2,
              projectile=ids.PROJ_MORTAR, attack_sound="shot_mortar", fx=["SmokePuffFX"],
              npc_prepare=18, npc_weight=0.06, npc_rank=10, npc_limit=2,
              npc_upgrades=enemy_levels(30, 3), render=render("MortarCrew", kind="pixel")),
    _vehicle(id=ids.ENEMY_ARMORED_CAR, item_name="ENEMY_ARMORED_CAR", key="EnemyArmoredCar",
             role="vehicle (light)", side="enemy", name="Armored Car",
             desc="Fast armored car with a machine gun.", price=(ids.COURAGE, 55), prepare=14,
             health=(420, 950), damage=(7, 15), reach=(3.2, 3.6), speed=0.75, hit_speed=0.3,
             gain=[(ids.COURAGE, 8), (ids.RAGE, 2)], attack_sound="shot_machine_gun",
             fx=["MuzzleFlashLargeFX"], npc_prepare=20, npc_weight=0.06, npc_rank=8, npc_limit=2,
             npc_upgrades=enemy_levels(25, 3), render=render("EnemyArmoredCar", kind="pixel")),
    _vehicle(id=ids.LIGHT_TANK, item_name="LIGHT_TANK", key="LightTank", role="vehicle (light tank)",
             side="enemy", name="Light Tank", desc="Quick tank that hunts infantry.",
             price=(ids.COURAGE, 80), prepare=18, health=(800, 1800), damage=(30, 66), reach=(3.6, 4.1),
             splash=0.9, speed=0.45, hit_speed=2.0, gain=[(ids.COURAGE, 12), (ids.RAGE, 3)],
             attack_sound="shot_tank_cannon", fx=["MuzzleFlashLargeFX"], npc_prepare=28,
             npc_weight=0.04, npc_rank=12, npc_limit=2, npc_upgrades=enemy_levels(35, 3),
             render=render("LightTank", kind="pixel")),
    _vehicle(id=ids.HEAVY_TANK, item_name="HEAVY_TANK", key="HeavyTank", role="vehicle (heavy tank)",
             side="enemy", name="Heavy Tank", desc="A steel fortress on tracks.",
             price=(ids.COURAGE, 120), prepare=26, health=(1500, 3400), damage=(65, 145),
             reach=(4.2, 4.8), splash=1.2, speed=0.28, hit_speed=3.0,
             gain=[(ids.COURAGE, 18), (ids.RAGE, 4)], attack_sound="shot_tank_cannon",
             fx=["MuzzleFlashLargeFX"], npc_prepare=40, npc_weight=0.02, npc_rank=18, npc_limit=1,
             npc_upgrades=enemy_levels(45, 2), render=render("HeavyTank", kind="pixel")),
]

MARKET_265_ORDER = [ids.RIFLEMAN, ids.OFFICER, ids.MACHINE_GUNNER, ids.SNIPER, ids.GRENADIER,
                    ids.STORM_TROOPER, ids.BAZOOKA, ids.FLAMETHROWER, ids.MORTAR_CREW,
                    ids.ENEMY_ARMORED_CAR, ids.LIGHT_TANK, ids.HEAVY_TANK, ids.PARATROOPER, ids.GRENADE,
                    ids.GAS, ids.AIRCRAFT]

# Enemy structures: stationary items behind the trenches and the base of every tenth mission.
STRUCTURE_YIELD = [(ids.COURAGE, 10), (ids.RAGE, 2)]
ENEMY_STRUCTURES = [
    dict(id=ids.MORTAR_PIT, item_name="MORTAR_PIT", key="MortarPit", role="structure", side="enemy",
         name="Mortar Pit", desc="A dug-in mortar that shells the trenches.", health=(300, 700),
         damage=(30, 70), reach=(6.0, 6.5), splash=1.2, trench_only=1, hit_speed=4.5,
         projectile=ids.PROJ_MORTAR, walks=0, gain=STRUCTURE_YIELD, attack_sound="shot_mortar",
         fx=["SmokePuffFX"], dead_sound=["explosion_structure"], remove_body=1, npc_rank=6,
         npc_upgrades=enemy_levels(20, 4), render=render("MortarPit", kind="pixel", jitter=False)),
    dict(id=ids.NEST_GUNNER, item_name="NEST_GUNNER", key="NestGunner", role="structure crew",
         side="enemy", name="Nest Gunner", desc="Mans the guns of a nest or a field gun.",
         health=(80, 180), damage=(5, 12), reach=(3.8, 4.2), hit_speed=0.25, hit_time=2.5,
         cooldown=1.5, walks=0, gain=SOLDIER_YIELD, attack_sound="shot_machine_gun",
         fx=["MuzzleFlashLargeFX"], dead_sound=DEATH_SOLDIER, remove_body=1, npc_rank=1,
         npc_upgrades=enemy_levels(10, 4), render=render("NestGunner", jitter=False)),
    dict(id=ids.MG_NEST, item_name="MG_NEST", key="MachineGunNest", role="structure", side="enemy",
         name="Machine-Gun Nest", desc="Sandbags and a heavy machine gun.", health=(500, 1100),
         damage=(0, 0), reach=(0, 0), walks=0, armored=1, gas_hurts=0, gain=STRUCTURE_YIELD,
         dead_sound=["sandbags_break"], remove_body=0, npc_rank=3,
         npc_upgrades=enemy_levels(10, 4), render=render("MachineGunNest", jitter=False)),
    dict(id=ids.FIELD_GUN, item_name="FIELD_GUN", key="FieldGun", role="structure", side="enemy",
         name="Field Gun", desc="A cannon that fires over the trenches.", health=(600, 1300),
         damage=(40, 90), reach=(7.0, 7.5), splash=1.2, hit_speed=5.0, projectile=ids.PROJ_SHELL,
         walks=0, armored=1, gas_hurts=0, gain=STRUCTURE_YIELD, attack_sound="shot_field_gun",
         fx=["MuzzleFlashLargeFX"], dead_sound=["explosion_structure"], remove_body=0, npc_rank=9,
         npc_upgrades=enemy_levels(25, 3), render=render("FieldGun", jitter=False)),
    dict(id=ids.BUNKER, item_name="BUNKER", key="Bunker", role="structure", side="enemy",
         name="Bunker", desc="Concrete bunker with firing slits.", health=(1200, 2600),
         damage=(8, 18), reach=(4.0, 4.4), hit_speed=0.3, hit_time=2.0, cooldown=1.5, building=1,
         walks=0, armored=1, gas_hurts=0, gain=[(ids.COURAGE, 15), (ids.RAGE, 3)],
         attack_sound="shot_machine_gun", fx=["MuzzleFlashLargeFX"], dead_sound=["explosion_structure"],
         remove_body=0, npc_rank=12, npc_upgrades=enemy_levels(30, 3),
         render=render("Bunker", kind="pixel", jitter=False)),
    dict(id=ids.ENEMY_HQ, item_name="ENEMY_HEADQUARTERS", key="EnemyHeadquarters", role="enemy base",
         side="enemy", name="Enemy Headquarters", desc="The enemy's command post. Destroy it!",
         health=(2000, 4500), damage=(20, 45), reach=(5.0, 5.5), splash=1.0, hit_speed=2.5, walks=0,
         armored=1, gas_hurts=0, gain=[(ids.COURAGE, 30), (ids.RAGE, 5)], attack_sound="shot_field_gun",
         fx=["MuzzleFlashLargeFX"], dead_sound=["explosion_structure"], remove_body=0, npc_rank=1,
         npc_upgrades=enemy_levels(10, 4), render=render("EnemyHeadquarters", kind="pixel", jitter=False)),
]

# Small items the battle places itself.
BATTLE_ITEMS = [
    dict(id=ids.MONEY_BONUS, item_name="COURAGE_BONUS", key="CourageBonus", role="pickup",
         side="player", name="Courage Bonus", desc="Tap to collect courage points.", health=(0, 0),
         damage=(0, 0), reach=(0, 0), walks=0, targetable=0, gas_hurts=0, gain=[], remove_body=1,
         npc_rank=99, render=render("CourageBonus", shadow=False, jitter=True)),
    dict(id=ids.TIME_BOMB, item_name="TIME_BOMB", key="TimeBomb", role="trap", side="player",
         name="Time Bomb", desc="Goes off in three blasts.", special_time=4, health=(0, 0),
         damage=(150, 350), reach=(-1, -1), splash=2.0, walks=0, targetable=0, gas_hurts=0, gain=[],
         attack_sound="explosion_large", fx=["ExplosionLargeFX"], npc_rank=99,
         render=render("TimeBomb", kind="pixel", shadow=False, jitter=False)),
]

# The bosses' units: one per boss record, dropped as the boss of a boss mission. Their stats grow
# over the boss levels (level 1 is the base).
BOSS_UNIT_ENTRIES = [
    dict(name="Iron Colossus", key="IronColossus", desc="A giant tank that crushes everything in its path.",
         health=(3500, 11000), damage=(40, 110), reach=(4.5, 5.0), splash=1.2, speed=0.16,
         hit_speed=2.5, armored=0),
    dict(name="Frost Baron", key="FrostBaron", desc="An armored train hauled across the ice.",
         health=(5000, 15000), damage=(50, 130), reach=(5.0, 5.5), splash=1.3, speed=0.15,
         hit_speed=2.4, armored=0),
    dict(name="The Warlord", key="Warlord", desc="A giant of a man with a flamethrower and a temper.",
         health=(6500, 19000), damage=(25, 70), reach=(2.2, 2.6), splash=1.4, speed=0.22,
         hit_speed=0.6, armored=1),
    dict(name="Desert Scorpion", key="DesertScorpion", desc="An assault gun that stings from afar.",
         health=(8000, 24000), damage=(80, 200), reach=(6.0, 6.5), splash=1.4, speed=0.18,
         hit_speed=3.0, armored=1),
    dict(name="Jungle Behemoth", key="JungleBehemoth", desc="A walking fortress of steel and vines.",
         health=(10000, 30000), damage=(70, 180), reach=(4.5, 5.0), splash=1.6, speed=0.14,
         hit_speed=2.2, armored=1),
    dict(name="Mountain King", key="MountainKing", desc="A siege tank that rules the high passes.",
         health=(13000, 38000), damage=(100, 260), reach=(6.5, 7.0), splash=1.8, speed=0.12,
         hit_speed=2.8, armored=1),
]


def boss_units():
    out = []
    for index, entry in enumerate(BOSS_UNIT_ENTRIES):
        unit = dict(id=ids.BOSS_UNITS[index], item_name="BOSS_" + entry["key"].upper(), key=entry["key"],
                    role="boss", side="enemy", name=entry["name"], desc=entry["desc"],
                    health=entry["health"], damage=entry["damage"], reach=entry["reach"],
                    splash=entry["splash"], speed=entry["speed"], hit_speed=entry["hit_speed"],
                    vehicle=0, walks=1, run_and_hit=1, avoid_trench=1, armored=entry["armored"],
                    gas_hurts=0, gain=[(ids.COURAGE, 40), (ids.RAGE, 8)],
                    attack_sound="shot_boss", fx=["ExplosionLargeFX"], dead_sound=["explosion_boss"],
                    walk_sound=TRACKS, remove_body=0, npc_rank=99,
                    render=render("Boss" + entry["key"], jitter=False, cull=False))
        out.append(unit)
    return out


def all_units():
    """Every scene-item entry, grouped as the configuration lists them."""
    return [
        ("PLAYER_TROOPS", [u for u in PLAYER_UNITS if not u.get("vehicle") and u["role"] not in
                           ("structure", "economy", "trap")]),
        ("PLAYER_VEHICLES", [u for u in PLAYER_UNITS if u.get("vehicle")]),
        ("PLAYER_STRUCTURES", [u for u in PLAYER_UNITS if u["role"] in ("structure", "economy", "trap")]),
        ("SPECIAL_WEAPONS", SPECIAL_WEAPONS),
        ("TRUCKS", TRUCKS),
        ("ENEMY_TROOPS", ENEMY_UNITS),
        ("ENEMY_STRUCTURES", ENEMY_STRUCTURES),
        ("BOSS_UNITS", boss_units()),
        ("BATTLE_ITEMS", BATTLE_ITEMS),
    ]


def unit_by_id():
    return {u["id"]: u for _, units in all_units() for u in units}

