"""The readable description of every picture the generator makes: one entry per unit and piece.

Units are keyed by the record key the content description gives them (tools/content/gamedata/
units.py), so `Pixel_<Key>`, `Armature_<Key>`, `thumb_<key_snake>` and `avatar_<key_snake>` all
follow from it. Changing an entry here and running `python3 tools/art/generate.py` redraws it.
"""

# One art pixel is 1/100 of a world unit: the battle camera shows 640 art pixels across (6.4 world
# units), which is 3 screen pixels per art pixel at 1920x1080 and 2 at 1280x720.
PIXELS_PER_UNIT = 100
FPS = 10

# ---- troops: figures drawn by the soldier rig ----
# head: the headgear; weapon: what the hands hold; idle/run: how it is carried; attack: how it is
# fired (None: the unit does not attack); kit: what else the figure wears. `size` is the frame.
TROOPS = [
    dict(key="Rifleman", name="Rifleman", head="helmet", weapon="rifle", idle="port", run="port",
         attack="shoulder_aim", bolt=True, kit=dict(pack="cloth")),
    dict(key="Officer", name="Officer", head="cap", weapon="pistol", idle="pistol_up",
         run="pistol_up", attack="pistol_aim", recoil=0.6, kit=dict(coat=False, long_coat=True, straps=True)),
    dict(key="MachineGunner", name="Machine Gunner", head="helmet", weapon="mg", idle="mg_carry",
         run="mg_carry", attack="shoulder_aim", kneel=True, burst=True, recoil=0.6, size=(48, 32),
         kit=dict(pack="leather", bandolier=True)),
    dict(key="Sniper", name="Sniper", head="soft_cap", weapon="sniper", idle="port", run="port",
         attack="shoulder_aim", kneel=True, bolt=True, kit=dict(pack="cloth", straps=True)),
    dict(key="Grenadier", name="Grenadier", head="helmet", weapon="grenade_rifle", idle="port", run="port",
         attack="grenade_aim", recoil=1.5, kit=dict(satchel=True, bandolier=True)),
    dict(key="BazookaTrooper", name="Bazooka Trooper", head="helmet", weapon="bazooka", idle="shoulder",
         run="shoulder", attack="tube_aim", kneel=True, recoil=1.5, kit=dict(pack="cloth")),
    dict(key="Flamethrower", name="Flamethrower", head="mask_helmet", weapon="flamer", idle="low", run="low",
         attack="flame_aim", burst=True, recoil=0.3, flame=True, kit=dict(tanks=True)),
    dict(key="Paratrooper", name="Paratrooper", head="para_helmet", weapon="carbine", idle="port", run="port",
         attack="shoulder_aim", kit=dict(pack="cloth", straps=True)),
    dict(key="Spy", name="Spy", head="fedora", weapon="bomb", idle="under_arm", run="under_arm", attack=None,
         drops=False, kit=dict(coat=True, long_coat=True, belt=False)),
    dict(key="StormTrooper", name="Storm Trooper", head="mask_helmet", weapon="smg", idle="low", run="low",
         attack="hip_fire", burst=True, recoil=0.5, run_lean=16, kit=dict(bandolier=True, belt=True)),
    dict(key="NestGunner", name="Nest Gunner", head="helmet", weapon="mg", idle="mg_carry", run="mg_carry",
         attack="shoulder_aim", kneel=True, burst=True, recoil=0.6, size=(48, 32), walks=False,
         kit=dict(bandolier=True)),
]

# ---- crews: two figures and a mortar ----
CREWS = [
    dict(key="MortarTeam", name="Mortar Team", size=(48, 32)),
    dict(key="MortarCrew", name="Mortar Crew", size=(48, 32)),
]

# ---- machines: hulls on tracks or wheels, drawn by machines.py ----
# body: the hull's outline; gun: the turret weapon; paint: the side's paint (both sides are drawn);
# `wheels`: road wheels or tyres; `turret`: the turret's shape.
VEHICLES = [
    dict(key="MarkV", name="Mark V", body="rhomboid", gun="sponson", drive="tracks", size=(96, 48)),
    dict(key="ArmoredCar", name="Armored Car", body="car", gun="mg_turret", drive="wheels4", size=(96, 48)),
    dict(key="TigerTank", name="Tiger Tank", body="heavy_box", gun="long_cannon", drive="tracks", size=(96, 48)),
    dict(key="Sherman", name="M4 Sherman", body="medium_round", gun="cannon", drive="tracks", size=(96, 48)),
    dict(key="EnemyArmoredCar", name="Armored Car", body="car6", gun="mg_turret", drive="wheels6",
         size=(96, 48)),
    dict(key="LightTank", name="Light Tank", body="light", gun="short_cannon", drive="tracks", size=(96, 48)),
    dict(key="HeavyTank", name="Heavy Tank", body="heavy_slope", gun="long_cannon", drive="tracks",
         size=(96, 48)),
]

TRUCKS = [
    dict(key="SupplyTruck", name="Supply Truck", body="canvas", gun=None, size=(96, 48)),
    dict(key="ArmoredTruck", name="Armored Truck", body="armored", gun="mg_turret", size=(96, 48)),
    dict(key="CommandTruck", name="Command Truck", body="command", gun="cannon", size=(96, 48)),
]

# ---- structures: still pieces that may fire ----
STRUCTURES = [
    dict(key="Pillbox", name="Pillbox", shape="pillbox", fires="mg", size=(64, 48)),
    dict(key="Barricade", name="Barricade", shape="sandbags", fires=None, size=(48, 32)),
    dict(key="SupplyCache", name="Supply Cache", shape="cache", fires=None, size=(48, 32)),
    dict(key="MortarPit", name="Mortar Pit", shape="mortar_pit", fires="mortar", size=(64, 32)),
    dict(key="MachineGunNest", name="Machine-Gun Nest", shape="nest", fires=None, size=(64, 32)),
    dict(key="FieldGun", name="Field Gun", shape="field_gun", fires="cannon", size=(96, 48)),
    dict(key="Bunker", name="Bunker", shape="bunker", fires="mg", size=(96, 48)),
    dict(key="EnemyHeadquarters", name="Enemy Headquarters", shape="hq", fires="cannon", size=(128, 96)),
]

# ---- small battle items: a few frames each ----
ITEMS = [
    dict(key="Landmine", name="Landmine", shape="mine", size=(16, 16)),
    dict(key="Grenade", name="Grenade", shape="grenade", size=(16, 16)),
    dict(key="GasMask", name="Gas Mask", shape="gas_mask", size=(16, 16)),
    dict(key="TimeBomb", name="Time Bomb", shape="time_bomb", size=(16, 16)),
]

# ---- bosses ----
BOSSES = [
    dict(key="IronColossus", name="Iron Colossus", shape="colossus", size=(160, 80)),
    dict(key="FrostBaron", name="Frost Baron", shape="train", size=(192, 80)),
    dict(key="Warlord", name="The Warlord", shape="giant", size=(64, 64)),
    dict(key="DesertScorpion", name="Desert Scorpion", shape="assault_gun", size=(160, 64)),
    dict(key="JungleBehemoth", name="Jungle Behemoth", shape="walker", size=(128, 96)),
    dict(key="MountainKing", name="Mountain King", shape="siege", size=(192, 96)),
]

# ---- weapon objects and large pieces kept on armatures ----
# Each names the armature template the record cites and what it is made of.
ARMATURE_PIECES = [
    dict(key="GasCloud", name="Gas Attack", kind="gas"),
    dict(key="Aircraft", name="Air Strike", kind="aircraft"),
    dict(key="Bomber", name="Bomber", kind="bomber"),
    dict(key="ArtilleryStrike", name="Artillery Strike", kind="artillery"),
    dict(key="CourageBonus", name="Courage Bonus", kind="bonus"),
    dict(key="MachineGunNest", name="Machine-Gun Nest", kind="nest"),
    dict(key="NestGunner", name="Nest Gunner", kind="gunner"),
    dict(key="FieldGun", name="Field Gun", kind="field_gun"),
    dict(key="SupplyTruck", name="Supply Truck", kind="truck"),
    dict(key="ArmoredTruck", name="Armored Truck", kind="truck"),
    dict(key="CommandTruck", name="Command Truck", kind="truck"),
] + [dict(key="Boss" + b["key"], name=b["name"], kind="boss", boss=b["key"]) for b in BOSSES]

# ---- locations ----
# Each backdrop's dressing for the battle (its "dynamics" settings): which of the time of day, weather,
# wind (leaves), mist, birds and sea sound it has, its tints as [r, g, b, a], the rain template and
# sound, and where distant smoke may rise ([x, y] in the backdrop's world units).
_WARM_DUSK = dict(eveningShade=[255, 215, 175, 255], nightShade=[140, 150, 190, 255])
_COLD_DUSK = dict(eveningShade=[235, 215, 230, 255], nightShade=[150, 165, 205, 255])
_GREY = [196, 202, 212, 255]
_SMOKE_ROW = 1.15


def _dynamics(dusk, **settings):
    out = dict(enableDayTimeChange=True, enableWeathers=True, enableBirds=False, enableWind=False,
               enableMist=False, enableSeaSound=False, cloudyShade=_GREY, nightShadeFactor=1)
    out.update(dusk)
    out.update(settings)
    return out


LOCATIONS = [
    dict(bg="BG_1", name="Western Front", theme="western",
         dynamics=_dynamics(_WARM_DUSK, enableWind=True, enableBirds=True)),
    dict(bg="BG_2", name="Frozen Front", theme="frozen",
         dynamics=_dynamics(_COLD_DUSK, cloudyShade=[214, 220, 232, 255], rainItem="SnowItem",
                            rainSound="snow_wind")),
    dict(bg="BG_3", name="Iron Storm", theme="iron",
         dynamics=_dynamics(_WARM_DUSK, cloudyShade=[188, 190, 200, 255],
                            smokePoints=[[2, _SMOKE_ROW], [16, _SMOKE_ROW], [33, _SMOKE_ROW], [55, _SMOKE_ROW]])),
    dict(bg="BG_4", name="Desert Line", theme="desert",
         dynamics=_dynamics(_WARM_DUSK, cloudyShade=[222, 212, 198, 255], enableBirds=True)),
    dict(bg="BG_6", name="Jungle Pass", theme="jungle",
         dynamics=_dynamics(_WARM_DUSK, enableWind=True, enableBirds=True, enableSeaSound=True)),
    dict(bg="BG_7", name="Mountain Gate", theme="mountain",
         dynamics=_dynamics(_COLD_DUSK, enableMist=True, enableBirds=True)),
    dict(bg="BG_5", name="Boss Stage", theme="boss",
         dynamics=_dynamics(dict(eveningShade=[255, 205, 190, 255], nightShade=[170, 140, 160, 255]),
                            enableDayTimeChange=False, cloudyShade=[200, 186, 190, 255],
                            smokePoints=[[3, _SMOKE_ROW], [21, _SMOKE_ROW], [43, _SMOKE_ROW]])),
]
# location_thumb_<n> follows the locations' order in the campaign (Western Front is 1).
LOCATION_THUMBS = ["BG_1", "BG_2", "BG_3", "BG_4", "BG_6", "BG_7"]


def snake(key):
    return "".join("_" + c.lower() if c.isupper() else c for c in key).lstrip("_")
