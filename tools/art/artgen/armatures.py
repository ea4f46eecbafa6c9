"""Armatures of the large and special pieces, in the engine's armature format (src/engine/armature/
FORMAT.md): an atlas picture with its regions, and a skeleton of bones, slots and animations.

Pieces are drawn whole in frame coordinates (pixels, y down) by the same code as the pixel sheets,
then cut to their bounds and packed; a region's pivot is where its bone sits, so the armature
reproduces the drawing at rest. The root bone stands on the piece's ground point.

Animation names follow the states the armature renderer plays: "Entry", "Idle", "Run", "Shake",
"Attack" and "Destroy" (or "FallBack" and "FallFront" for figures). Points the template needs are
bones without slots: "GunPoint" (the muzzle), "DeadPoint" (where the death effect starts) and, for
the nest and the field gun, "GunnerPosition" (where their crew item 74 is placed); the gas cloud
has "ParticleLeft" and "ParticleRight". Regions whose name ends in "_enemy" are the enemy's picture
of the region without the suffix: the sprite changers show them for enemy items.
"""

import json

from . import bosses, description, effects, machines, palette, shade, structures, troops
from .raster import Canvas
from .shade import Cell, Painter

PPU = description.PIXELS_PER_UNIT


class Builder:
    def __init__(self, name, ground):
        self.name = name
        self.ground = ground          # frame point of the root bone (pixels, y down)
        self.bones = [("root", None, ground)]
        self.pieces = {}              # region name -> (Canvas crop, x0, y0)
        self.piece_bone = {}          # region name -> frame point of the bone it was cut for
        self.slots = []
        self.animations = []

    def bone(self, name, parent, point):
        self.bones.append((name, parent, point))

    def point_of(self, bone):
        for n, _, p in self.bones:
            if n == bone:
                return p
        raise KeyError(bone)

    def piece(self, region, canvas, bone):
        b = canvas.bounds()
        if b is None:
            canvas = Canvas(1, 1)
            canvas.set(0, 0, (0, 0, 0, 0))
            b = (0, 0, 0, 0)
        x0, y0, x1, y1 = b
        self.pieces[region] = (canvas.crop(x0, y0, x1 - x0 + 1, y1 - y0 + 1), x0, y0)
        self.piece_bone[region] = self.point_of(bone)

    def slot(self, name, bone, attachment, color=None):
        s = {"name": name, "bone": bone, "attachment": attachment}
        if color:
            s["color"] = color
        self.slots.append(s)

    def anim(self, name, duration, bones=None, slots=None):
        a = {"name": name, "duration": round(duration, 4)}
        if bones:
            a["bones"] = bones
        if slots:
            a["slots"] = slots
        self.animations.append(a)

    # ---- output ----
    def _pack(self):
        names = sorted(self.pieces, key=lambda n: (-self.pieces[n][0].h, n))
        width = 256
        while True:
            x = y = shelf = 0
            spots = {}
            for n in names:
                c = self.pieces[n][0]
                if c.w > width:
                    break
                if x + c.w > width:
                    x, y, shelf = 0, y + shelf + 1, 0
                spots[n] = (x, y)
                x += c.w + 1
                shelf = max(shelf, c.h)
            else:
                height = y + shelf
                if height <= width * 2:
                    return width, max(1, height), spots
            width *= 2

    def files(self):
        w, h, spots = self._pack()
        atlas = Canvas(w, h)
        regions = []
        for n in sorted(self.pieces):
            c, x0, y0 = self.pieces[n]
            ax, ay = spots[n]
            atlas.blit(c, ax, ay)
            bx, by = self.piece_bone[n]
            regions.append({"name": n, "x": ax, "y": h - ay - c.h, "width": c.w, "height": c.h,
                            "pivotX": round((bx - x0) / float(c.w), 4),
                            "pivotY": round((y0 + c.h - by) / float(c.h), 4)})
        # "filter": pixel art is drawn with point filtering (a member the reader may ignore).
        atlas_doc = {"image": "atlas.png", "width": w, "height": h, "pixelsPerUnit": PPU, "filter": "point",
                     "regions": regions}
        bones = []
        points = {n: p for n, _, p in self.bones}
        for n, parent, p in self.bones:
            b = {"name": n}
            if parent:
                pp = points[parent]
                b["parent"] = parent
                b["x"] = round((p[0] - pp[0]) / PPU, 4)
                b["y"] = round((pp[1] - p[1]) / PPU, 4)
            bones.append(b)
        skeleton = {"bones": bones, "slots": self.slots, "animations": self.animations}
        folder = "assets/armatures/%s/" % self.name
        return {folder + "atlas.png": atlas,
                folder + "atlas.json": (json.dumps(atlas_doc, indent=1) + "\n").encode("utf-8"),
                folder + self.name + ".json": (json.dumps(skeleton, indent=1) + "\n").encode("utf-8")}


# ---- key helpers ----

def steps(names, dt):
    return [{"time": round(i * dt, 4), "name": n} for i, n in enumerate(names)]


def bob(dy, period, n=2):
    keys = []
    for i in range(n + 1):
        keys.append({"time": round(period * i / n, 4), "x": 0, "y": dy if i % 2 else 0})
    return {"translate": keys}


def recoil(dx, total):
    return {"translate": [{"time": 0, "x": 0, "y": 0}, {"time": round(total * 0.15, 4), "x": -dx, "y": 0},
                          {"time": round(total, 4), "x": 0, "y": 0}]}


def flash_keys(slot_region, at, length):
    return {"attachment": [{"time": 0, "name": None}, {"time": at, "name": slot_region},
                           {"time": round(at + length, 4), "name": None}]}


def flash_piece(size):
    fl = effects.muzzle_flash(size, 2)[1]
    return fl


# ---- builders per kind ----

def boss(entry):
    key = "Boss" + entry["key"]
    w, h = entry["size"]
    b = Builder("Armature_" + key, (w // 2, h - 3))
    if entry["shape"] == "giant":
        return figure_flipbook(b, bosses.warlord_frames(entry, "enemy")[0], (w, h), gun=None)
    pieces, muzzles = bosses.boss_pieces(entry, "enemy")
    hull_box = pieces["hull"].bounds()
    gun_box = pieces["gun"].bounds()
    b.bone("drive", "root", (w // 2, h - 3))
    b.bone("hull", "root", (w // 2, h - 3))
    gun_pivot = ((gun_box[0] + gun_box[2]) // 2, gun_box[3])
    b.bone("gun", "hull", gun_pivot)
    b.bone("GunPoint", "gun", (int(muzzles[0][0]), int(muzzles[0][1])))
    b.bone("DeadPoint", "hull", ((hull_box[0] + hull_box[2]) // 2, (hull_box[1] + hull_box[3]) // 2))
    for i in range(6):
        b.piece("drive_%d" % i, pieces["drive_%d" % i], "drive")
    b.piece("drive_wreck", pieces["drive_wreck"], "drive")
    b.piece("hull", pieces["hull"], "hull")
    b.piece("hull_wreck", pieces["hull_wreck"], "hull")
    b.piece("gun", pieces["gun"], "gun")
    b.piece("gun_wreck", pieces["gun_wreck"], "gun")
    extra = [g for g in pieces if g not in ("hull", "gun") and not g.startswith("drive") and not g.endswith("_wreck")]
    for g in extra:
        b.bone(g, "hull", gun_pivot)
        b.piece(g, pieces[g], g)
        b.piece(g + "_wreck", pieces[g + "_wreck"], g)
    b.bone("flash", "GunPoint", (int(muzzles[0][0]), int(muzzles[0][1])))
    fl = flash_piece(32)
    b.pieces["flash"] = (fl, int(muzzles[0][0]) - 6, int(muzzles[0][1]) - 16)
    b.piece_bone["flash"] = b.point_of("flash")
    b.slot("drive", "drive", "drive_0")
    b.slot("hull", "hull", "hull")
    for g in extra:
        b.slot(g, g, g)
    b.slot("gun", "gun", "gun")
    b.slot("flash", "flash", None)
    idle = {"hull": bob(0.01, 1.2), "gun": bob(0.0, 1.2)}
    b.anim("Entry", 1.2, bones=idle)
    b.anim("Idle", 1.2, bones=idle)
    b.anim("Run", 0.6, bones={"hull": bob(0.01, 0.6, 6)},
           slots={"drive": {"attachment": steps(["drive_%d" % i for i in range(6)], 0.1)}})
    b.anim("Attack", 0.5, bones={"gun": recoil(0.04, 0.5)}, slots={"flash": flash_keys("flash", 0.05, 0.1)})
    wreck = {"drive": {"attachment": [{"time": 0, "name": "drive_wreck"}]},
             "hull": {"attachment": [{"time": 0, "name": "hull_wreck"}]},
             "gun": {"attachment": [{"time": 0, "name": "gun_wreck"}]},
             "flash": {"attachment": [{"time": 0, "name": None}]}}
    for g in extra:
        wreck[g] = {"attachment": [{"time": 0, "name": g + "_wreck"}]}
    b.anim("Destroy", 1.0, bones={"hull": {"translate": [{"time": 0, "x": 0, "y": 0}, {"time": 0.1, "x": 0, "y": 0.03},
                                                         {"time": 0.3, "x": 0, "y": 0}]}}, slots=wreck)
    return b


def figure_flipbook(b, states, size, gun, prefix=""):
    """A figure as one slot whose attachment steps through the pixel frames of each state."""
    w, h = size
    b.bone("body", "root", b.ground)
    b.bone("GunPoint", "body", (w - 4, h // 2))
    b.bone("DeadPoint", "body", (w // 2, h // 2))
    names = {}
    for state, frames in states.items():
        names[state] = []
        for i, f in enumerate(frames):
            n = "%s_%d" % (state.lower(), i)
            b.piece(n, f, "body")
            names[state].append(n)
    b.slot("body", "body", names["Idle"][0])
    dt = 1.0 / description.FPS

    def flip(name, state):
        seq = names[state]
        b.anim(name, round(dt * len(seq), 4), slots={"body": {"attachment": steps(seq, dt)}})
    flip("Entry", "Idle")
    flip("Idle", "Idle")
    if "Run" in names:
        flip("Run", "Run")
    if "Attack" in names:
        flip("Attack", "Attack")
    flip("FallFront", "Die")
    flip("FallBack", "DieBack" if "DieBack" in names else "Die")
    return b


def gunner():
    entry = next(t for t in description.TROOPS if t["key"] == "NestGunner")
    states, muzzle = troops.troop_frames(entry, "enemy")
    b = Builder("Armature_NestGunner", (22, 30))
    figure_flipbook(b, states, entry["size"], gun=muzzle)
    if muzzle:
        for i, (n, parent, p) in enumerate(b.bones):
            if n == "GunPoint":
                b.bones[i] = (n, parent, (int(muzzle[0]), int(muzzle[1])))
    return b


def _grouped(draw, size, side):
    pt = Painter(*size)
    points = draw(pt)
    return shade.shade_groups(pt, side), points


def nest():
    entry = next(s for s in description.STRUCTURES if s["key"] == "MachineGunNest")
    w, h = entry["size"]

    def draw(pt, wreck=False):
        G = h - 3
        pt.group = "back"
        pt.next()
        pt.c.ellipse(30, G - 1, 26, 3, pt.cell("dirt", -1))
        structures.sandbags(pt, 2, 26, G + 1, rows=1)
        if not wreck:
            pt.group = "gun"
            pt.next()
            pt.c.capsule((36, G - 13), (56, G - 13), 2.6, 2.6, pt.cell("metal", 0), round_ends=False)
            pt.next()
            pt.c.capsule((40, G - 13), (50, G - 13), 3.6, 3.6, pt.cell("steel", 0), round_ends=False)
            pt.next()
            pt.c.line(42, G - 12, 38, G - 6, pt.cell("metal", -1))
            pt.c.line(42, G - 12, 46, G - 6, pt.cell("metal", -1))
        pt.group = "front"
        structures.sandbags(pt, 26, 62, G + 1, rows=3 if not wreck else 1)
        return [(57, G - 13)]

    parts, points = _grouped(draw, (w, h), "enemy")
    wparts, _ = _grouped(lambda pt: draw(pt, True), (w, h), "enemy")
    b = Builder("Armature_MachineGunNest", (w // 2, h - 3))
    b.bone("body", "root", (w // 2, h - 3))
    b.bone("gun", "body", (44, h - 14))
    b.bone("GunPoint", "gun", (int(points[0][0]), int(points[0][1])))
    b.bone("GunnerPosition", "root", (24, h - 3))
    b.bone("DeadPoint", "body", (w // 2, h - 10))
    b.piece("back", parts["back"], "body")
    b.piece("back_wreck", wparts["back"], "body")
    b.piece("gun", parts["gun"], "gun")
    b.piece("front", parts["front"], "body")
    b.piece("front_wreck", wparts["front"], "body")
    b.slot("back", "body", "back")
    b.slot("gun", "gun", "gun")
    b.slot("front", "body", "front")
    still = {"body": {"translate": [{"time": 0, "x": 0, "y": 0}]}}
    b.anim("Entry", 1.0, bones=still)
    b.anim("Idle", 1.0, bones=still)
    b.anim("Destroy", 1.0, slots={"back": {"attachment": [{"time": 0, "name": "back_wreck"}]},
                                  "gun": {"attachment": [{"time": 0, "name": None}]},
                                  "front": {"attachment": [{"time": 0, "name": "front_wreck"}]}})
    return b


def field_gun():
    entry = next(s for s in description.STRUCTURES if s["key"] == "FieldGun")
    w, h = entry["size"]

    def draw(pt, wreck=False):
        return structures.field_gun(pt, "enemy", 0, wreck, groups=True)

    parts, points = _grouped(draw, (w, h), "enemy")
    wparts, _ = _grouped(lambda pt: draw(pt, True), (w, h), "enemy")
    G = h - 3
    b = Builder("Armature_FieldGun", (w // 2, G))
    b.bone("carriage", "root", (w // 2, G))
    b.bone("gun", "carriage", (40, G - 17))
    b.bone("GunPoint", "gun", (int(points[0][0]), int(points[0][1])))
    b.bone("wheel", "carriage", (46, G - 8))
    b.bone("GunnerPosition", "root", (20, G))
    b.bone("DeadPoint", "carriage", (46, G - 14))
    b.bone("flash", "GunPoint", (int(points[0][0]), int(points[0][1])))
    for g, bone in (("carriage", "carriage"), ("barrel", "gun"), ("shield", "carriage"), ("wheel", "wheel")):
        b.piece(g, parts[g], bone)
        b.piece(g + "_wreck", wparts[g], bone)
    fl = flash_piece(32)
    b.pieces["flash"] = (fl, int(points[0][0]) - 6, int(points[0][1]) - 16)
    b.piece_bone["flash"] = b.point_of("flash")
    b.slot("carriage", "carriage", "carriage")
    b.slot("barrel", "gun", "barrel")
    b.slot("shield", "carriage", "shield")
    b.slot("wheel", "wheel", "wheel")
    b.slot("flash", "flash", None)
    still = {"carriage": {"translate": [{"time": 0, "x": 0, "y": 0}]}}
    b.anim("Entry", 1.0, bones=still)
    b.anim("Idle", 1.0, bones=still)
    b.anim("Attack", 0.6, bones={"gun": recoil(0.05, 0.6),
                                 "carriage": {"translate": [{"time": 0, "x": 0, "y": 0},
                                                            {"time": 0.08, "x": -0.01, "y": 0},
                                                            {"time": 0.3, "x": 0, "y": 0}]}},
           slots={"flash": flash_keys("flash", 0.04, 0.1)})
    b.anim("Destroy", 1.0, slots={g: {"attachment": [{"time": 0, "name": g + "_wreck"}]}
                                  for g in ("carriage", "barrel", "shield", "wheel")})
    return b


def truck(entry):
    w, h = entry["size"]
    G = h - 3

    def parts_of(wreck):
        pt = Painter(w, h)
        st = machines.State(wreck=1 if wreck else 0)
        kit = machines.Kit("paintwhite", "paintwhite")
        machines.BODIES[entry["body"]](pt, st, "player", kit, G)
        grid = pt.c
        full = shade.shade(grid, "player", outline=False)
        out = {g: Canvas(w, h) for g in ("body", "skin", "wheels", "gun")}
        for i, v in enumerate(grid.px):
            if not isinstance(v, Cell):
                continue
            g = pt.groups.get(v.part, "body")
            if g == "body" and v.mat == "paintwhite":
                g = "skin"
            out.setdefault(g, Canvas(w, h)).px[i] = full.px[i]
        return {g: c.outline(palette.OUTLINE) for g, c in out.items()}

    parts, wparts = parts_of(False), parts_of(True)
    muzzle = machines.render(entry, "player", machines.State())[1]
    b = Builder("Armature_" + entry["key"], (w // 2, G))
    b.bone("wheels", "root", (w // 2, G))
    b.bone("body", "root", (w // 2, G))
    b.bone("gun", "body", (38, G - 34))
    b.bone("GunPoint", "gun", (int(muzzle[0]), int(muzzle[1])) if muzzle else (80, G - 20))
    b.bone("DeadPoint", "body", (w // 2, G - 16))
    for g, bone in (("wheels", "wheels"), ("body", "body"), ("skin", "body"), ("gun", "gun")):
        if parts[g].bounds() is None:
            continue
        b.piece(g, parts[g], bone)
        b.piece(g + "_wreck", wparts[g] if wparts[g].bounds() else parts[g], bone)
    b.slot("wheels", "wheels", "wheels")
    b.slot("body", "body", "body")
    b.slot("skin", "body", "skin")
    armed = "gun" in b.pieces
    if armed:
        b.slot("gun", "gun", "gun")
    still = {"body": {"translate": [{"time": 0, "x": 0, "y": 0}]}}
    b.anim("Entry", 1.0, bones=still)
    b.anim("Idle", 1.0, bones=still)
    b.anim("Shake", 0.2, bones={"body": {"translate": [{"time": 0, "x": 0, "y": 0.01}, {"time": 0.1, "x": 0, "y": 0},
                                                       {"time": 0.2, "x": 0, "y": 0.01}]}})
    if armed:
        b.anim("Attack", 0.4, bones={"gun": recoil(0.03, 0.4)})
    wreck = {g: {"attachment": [{"time": 0, "name": g + "_wreck"}]} for g in ("wheels", "body", "skin")}
    if armed:
        wreck["gun"] = {"attachment": [{"time": 0, "name": "gun_wreck"}]}
    b.anim("Destroy", 1.0, slots=wreck)
    return b


def gas_cloud():
    b = Builder("Armature_GasCloud", (128, 100))
    puff = effects.gas_puff(64, 6, "GasCloud")
    spots = [(72, 76, 1.0), (128, 64, 1.3), (184, 76, 1.0), (100, 88, 0.9), (156, 88, 0.9)]
    for i, (x, y, s) in enumerate(spots):
        b.bone("puff%d" % i, "root", (x, y))
    b.bone("ParticleLeft", "root", (56, 86))
    b.bone("ParticleRight", "root", (200, 86))
    b.bone("DeadPoint", "root", (128, 72))
    for i in range(3):
        c = Canvas(256, 128)
        c.blit(puff[i + 1], 128 - 32, 64 - 32)
        b.piece("puff_%d" % i, c, "root")
        b.piece_bone["puff_%d" % i] = (128, 64)
    for i, (x, y, s) in enumerate(spots):
        b.slot("puff%d" % i, "puff%d" % i, "puff_%d" % (i % 3))

    def pulse(i, amp, period):
        return {"scale": [{"time": 0, "x": 1, "y": 1}, {"time": round(period / 2, 3), "x": 1 + amp, "y": 1 + amp * 0.6},
                          {"time": period, "x": 1, "y": 1}],
                "translate": [{"time": 0, "x": 0, "y": 0}, {"time": round(period / 2, 3), "x": 0.02 * (i - 2), "y": 0.01},
                              {"time": period, "x": 0, "y": 0}]}
    idle = {"puff%d" % i: pulse(i, 0.08, 2.0) for i in range(len(spots))}
    b.anim("Entry", 2.0, bones=idle)
    b.anim("Idle", 2.0, bones=idle)
    b.anim("Attack", 2.0, bones={"puff%d" % i: pulse(i, 0.3, 2.0) for i in range(len(spots))})
    fade = {"puff%d" % i: {"color": [{"time": 0, "color": "#FFFFFFFF"}, {"time": 1.0, "color": "#FFFFFF00"}]}
            for i in range(len(spots))}
    b.anim("Destroy", 1.0, slots=fade)
    return b


def aircraft(kind):
    name = "Armature_Aircraft" if kind == "aircraft" else "Armature_Bomber"
    w, h = (72, 40) if kind == "aircraft" else (112, 56)

    def draw(side, prop):
        from .ui import plane
        pt = Painter(w, h)
        pt.group = "body"
        if kind == "aircraft":
            plane(pt, 30, 16, span=24, ramp="paint", side=side)
            nose = (30 + int(24 * 0.95) + 2, 16)
        else:
            plane(pt, 46, 20, span=38, ramp="paint", bomber=True, side=side)
            nose = (46 + int(38 * 0.95) + 2, 20)
        pt.group = "prop"
        pt.next()
        blade = 8 if kind == "aircraft" else 11
        if prop == 0:
            pt.c.rect(nose[0], nose[1] - blade, 1, 2 * blade, pt.cell("metal", 0))
        else:
            pt.c.rect(nose[0], nose[1] - 2, 1, 4, pt.cell("metal", 1))
            pt.c.set(nose[0], nose[1] - blade, pt.cell("metal", 0))
            pt.c.set(nose[0], nose[1] + blade - 1, pt.cell("metal", 0))
        groups = shade.shade_groups(pt, side)
        return groups, nose

    b = Builder(name, (w // 2, h // 2))
    g0, nose = draw("player", 0)
    b.bone("body", "root", (w // 2, h // 2))
    b.bone("prop", "body", nose)
    b.bone("GunPoint", "body", (nose[0] + 2, nose[1] + 1))
    b.bone("DeadPoint", "body", (w // 2, h // 2))
    for side, suffix in (("player", ""), ("enemy", "_enemy")):
        for p in (0, 1):
            g, _ = draw(side, p)
            if p == 0:
                b.piece("body" + suffix, g["body"], "body")
            b.piece("prop_%d%s" % (p, suffix), g["prop"], "prop")
    b.slot("body", "body", "body")
    b.slot("prop", "prop", "prop_0")
    spin = {"prop": {"attachment": steps(["prop_0", "prop_1", "prop_0", "prop_1"], 0.05)}}
    b.anim("Entry", 0.2, slots=spin)
    b.anim("Idle", 0.2, slots=spin)
    b.anim("Run", 0.8, bones={"body": {"translate": [{"time": 0, "x": 0, "y": 0}, {"time": 0.4, "x": 0, "y": 0.02},
                                                     {"time": 0.8, "x": 0, "y": 0}]}},
           slots={"prop": {"attachment": steps(["prop_0", "prop_1"] * 8, 0.05)}})
    b.anim("Attack", 0.6, bones={"body": {"rotate": [{"time": 0, "angle": 0}, {"time": 0.2, "angle": -6},
                                                     {"time": 0.6, "angle": 0}]}},
           slots={"prop": {"attachment": steps(["prop_0", "prop_1"] * 6, 0.05)}})
    return b


def artillery():
    w, h = 48, 64
    b = Builder("Armature_ArtilleryStrike", (24, 60))
    b.bone("flag", "root", (24, 60))
    b.bone("GunPoint", "root", (24, 20))
    b.bone("DeadPoint", "root", (24, 50))
    for f in range(4):
        pt = Painter(w, h)
        structures.flag(pt, 22, 60, "player", f, height=30)
        pt.next()
        pt.c.ellipse(24, 60, 10, 2.4, pt.cell("dirt", -1))
        b.piece("flag_%d" % f, shade.shade(pt.c, "player"), "flag")
        pte = Painter(w, h)
        structures.flag(pte, 22, 60, "enemy", f, height=30)
        pte.next()
        pte.c.ellipse(24, 60, 10, 2.4, pte.cell("dirt", -1))
        b.piece("flag_%d_enemy" % f, shade.shade(pte.c, "enemy"), "flag")
    b.slot("flag", "flag", "flag_0")
    wave = {"flag": {"attachment": steps(["flag_%d" % i for i in range(4)], 0.15)}}
    b.anim("Entry", 0.6, slots=wave)
    b.anim("Idle", 0.6, slots=wave)
    b.anim("Attack", 0.6, slots=wave)
    b.anim("Destroy", 0.3, slots={"flag": {"color": [{"time": 0, "color": "#FFFFFFFF"},
                                                    {"time": 0.3, "color": "#FFFFFF00"}]}})
    return b


def bonus():
    from .ui import coin
    b = Builder("Armature_CourageBonus", (16, 30))
    pt = Painter(32, 32)
    coin(pt, "courage", 16, 14, 11)
    b.bone("token", "root", (16, 14))
    b.bone("DeadPoint", "root", (16, 14))
    b.piece("token", shade.shade(pt.c, "player"), "token")
    glow = Canvas(32, 32)
    for k, (dx, dy) in enumerate(((-12, -10), (12, -8), (-10, 10), (13, 9))):
        glow.set(16 + dx, 14 + dy, palette.FLASH[0])
        glow.set(16 + dx + 1, 14 + dy, palette.FLASH[1])
        glow.set(16 + dx, 14 + dy + 1, palette.FLASH[1])
    b.piece("sparkle", glow, "token")
    b.slot("token", "token", "token")
    b.slot("sparkle", "token", None)
    float_ = {"token": {"translate": [{"time": 0, "x": 0, "y": 0}, {"time": 0.6, "x": 0, "y": 0.04},
                                      {"time": 1.2, "x": 0, "y": 0}],
                        "scale": [{"time": 0, "x": 1, "y": 1}, {"time": 0.3, "x": 0.7, "y": 1},
                                  {"time": 0.6, "x": 1, "y": 1}, {"time": 0.9, "x": 0.7, "y": 1},
                                  {"time": 1.2, "x": 1, "y": 1}]}}
    b.anim("Entry", 1.2, bones=float_)
    b.anim("Idle", 1.2, bones=float_, slots={"sparkle": {"attachment": [{"time": 0, "name": None},
                                                                       {"time": 0.5, "name": "sparkle"},
                                                                       {"time": 0.7, "name": None}]}})
    b.anim("Attack", 0.4, bones={"token": {"scale": [{"time": 0, "x": 1, "y": 1}, {"time": 0.2, "x": 1.3, "y": 1.3},
                                                     {"time": 0.4, "x": 1, "y": 1}]}})
    b.anim("Destroy", 0.4, bones={"token": {"scale": [{"time": 0, "x": 1, "y": 1}, {"time": 0.4, "x": 1.8, "y": 1.8}]}},
           slots={"token": {"color": [{"time": 0, "color": "#FFFFFFFF"}, {"time": 0.4, "color": "#FFFFFF00"}]}})
    return b


def all_armatures():
    out = []
    for piece in description.ARMATURE_PIECES:
        kind = piece["kind"]
        if kind == "boss":
            entry = next(x for x in description.BOSSES if x["key"] == piece["boss"])
            out.append(boss(entry))
        elif kind == "gunner":
            out.append(gunner())
        elif kind == "nest":
            out.append(nest())
        elif kind == "field_gun":
            out.append(field_gun())
        elif kind == "truck":
            out.append(truck(next(t for t in description.TRUCKS if t["key"] == piece["key"])))
        elif kind == "gas":
            out.append(gas_cloud())
        elif kind in ("aircraft", "bomber"):
            out.append(aircraft(kind))
        elif kind == "artillery":
            out.append(artillery())
        elif kind == "bonus":
            out.append(bonus())
        else:
            raise KeyError(kind)
    return out
