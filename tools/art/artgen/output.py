"""Every file the art generator writes: {path relative to the repository: bytes}.

  assets/sprites/units/Pixel_<Key>.json, .png, _enemy.png   unit sheets (both sides, one layout)
  assets/sprites/units/Pixel_<Key>_mask.png, _mask_enemy.png
                                                           a soldier's gas mask, frame by frame (same layout)
  assets/sprites/effects/<Name>.json, .png                 one-shot effects and trails
  assets/sprites/projectiles/Projectile_<Key>.json, .png   projectiles
  assets/sprites/stage/<Name>.png                          trench, roadblock, boss position, props
  assets/sprites/weather/<Item>.json, .png                 rain, snow, leaves, mist, birds, smoke
  assets/sprites/weather/LeafParticle.png                  one leaf, the wind's particle picture
  assets/sprites/ui/<name>.png                             interface pictures, by the name they are looked up by
  assets/backdrops/BG_<n>/backdrop.json and its layers     parallax backdrops
  assets/armatures/Armature_<Key>/                         armatures of the large and special pieces
"""

import json

from . import (armatures, backdrops, bosses, description, effects, machines, sheets, stage, structures,
               troops, ui)

D = description
UNIT_DIR = "assets/sprites/units"
EFFECT_DIR = "assets/sprites/effects"
PROJECTILE_DIR = "assets/sprites/projectiles"
STAGE_DIR = "assets/sprites/stage"
WEATHER_DIR = "assets/sprites/weather"
UI_DIR = "assets/sprites/ui"
BACKDROP_DIR = "assets/backdrops"
ARMATURE_DIR = "assets/armatures"
# Folders the generator owns entirely: files in them that it no longer makes are removed.
OWNED = [UNIT_DIR, EFFECT_DIR, PROJECTILE_DIR, STAGE_DIR, WEATHER_DIR, UI_DIR, BACKDROP_DIR]
OWNED_PREFIXES = [(ARMATURE_DIR, "Armature_")]

# Which troop frame rectangle makes the avatar (head and shoulders), by frame size.
PORTRAIT = {(32, 32): (6, 2, 20, 20), (48, 32): (14, 2, 20, 20)}


def js(doc):
    return (json.dumps(doc, indent=1) + "\n").encode("utf-8")


def unit_entries():
    """(entry, kind, frames function) of every unit that gets a pixel sheet."""
    out = []
    for e in D.TROOPS:
        out.append((e, "troop", troops.troop_frames))
    for e in D.CREWS:
        out.append((e, "troop", troops.crew_frames))
    for e in D.VEHICLES:
        out.append((e, "vehicle", lambda e, s: machines.machine_frames(e, s)))
    for e in D.TRUCKS:
        out.append((e, "truck", lambda e, s: machines.machine_frames(e, s, truck=True)))
    for e in D.STRUCTURES:
        out.append((e, "structure", structures.structure_frames))
    for e in D.ITEMS:
        out.append((e, "item", structures.item_frames))
    for e in D.BOSSES:
        out.append((dict(e, key="Boss" + e["key"]), "boss", lambda e, s: bosses.boss_frames(e, s)))
    return out


def pivot_of(kind, size):
    w, h = size
    if kind == "troop":
        return (w // 2 if w == 32 else w // 2 - 2, 30)
    return (w // 2, h - 3)


class Result:
    def __init__(self):
        self.files = {}
        self.frames = {}   # unit key -> {side: {state: [Canvas]}}, for the thumbnails and the contact sheet
        self.masks = {}    # unit key -> {side: {state: [Canvas]}}: the gas-mask layer of each frame
        self.kinds = {}
        self.views = {}    # backdrop -> composite view
        self.icons = {}

    def add(self, path, data):
        """`data`: bytes, or a Canvas that is encoded as PNG at the end."""
        if path in self.files:
            raise ValueError("two pictures for " + path)
        self.files[path] = data


def _unit_job(index):
    """The frames of one unit by side, its muzzle, and by side the gas-mask layer of every frame (None
    for a unit that shows no mask)."""
    entry, kind, frames_fn = unit_entries()[index]
    states_by_side = {}
    masks_by_side = None
    muzzle = None
    masked = kind == "troop" and troops.wears_mask_picture(entry)
    for side in ("player", "enemy"):
        states, m = frames_fn(entry, side)
        states_by_side[side] = states
        muzzle = muzzle or m
        if masked:
            worn, _ = frames_fn(entry, side, masked=True)
            masks_by_side = masks_by_side or {}
            masks_by_side[side] = {state: [troops.mask_layer(a, b) for a, b in zip(states[state], worn[state])]
                                   for state in states}
    return states_by_side, muzzle, masks_by_side


def _backdrop_job(index):
    loc = D.LOCATIONS[index]
    return backdrops.layers(loc["theme"]), backdrops.sky(loc["theme"], cloudy=True)


def _map(fn, items, jobs):
    """fn over the items, in worker processes when jobs > 1 (each item is drawn the same way
    wherever it runs, so the result does not depend on the number of workers)."""
    items = list(items)
    if jobs <= 1:
        return [fn(i) for i in items]
    import concurrent.futures
    with concurrent.futures.ProcessPoolExecutor(max_workers=jobs) as pool:
        return list(pool.map(fn, items, chunksize=max(1, len(items) // (jobs * 4))))


def _encode(canvas):
    return canvas.png()


def build(jobs=1):
    res = Result()
    # ---- unit sheets ----
    entries = unit_entries()
    drawn = _map(_unit_job, range(len(entries)), jobs)
    bd = _map(_backdrop_job, range(len(D.LOCATIONS)), jobs)
    for (entry, kind, _fn), (states_by_side, muzzle, masks_by_side) in zip(entries, drawn):
        key = entry["key"]
        res.frames[key] = states_by_side
        res.kinds[key] = kind
        fw, fh = entry["size"] if "size" in entry else (32, 32)
        tags, rects, size = sheets.layout(states_by_side["player"], fw, fh)
        name = "Pixel_" + key
        meta = {"image": name + ".png", "enemyImage": name + "_enemy.png", "fps": D.FPS,
                "pixelsPerUnit": D.PIXELS_PER_UNIT, "pivot": sheets.point(pivot_of(kind, (fw, fh))),
                "loopDeathAnimation": False}
        if muzzle is not None:
            meta["gunPoint"] = sheets.point(muzzle)
        if masks_by_side:
            meta["maskImage"] = name + "_mask.png"
            meta["enemyMaskImage"] = name + "_mask_enemy.png"
        doc = sheets.description(tags, rects, size, meta)
        res.add("%s/%s.json" % (UNIT_DIR, name), sheets.text(doc).encode("utf-8"))
        res.add("%s/%s.png" % (UNIT_DIR, name), sheets.paint(states_by_side["player"], rects, size))
        res.add("%s/%s_enemy.png" % (UNIT_DIR, name), sheets.paint(states_by_side["enemy"], rects, size))
        if masks_by_side:
            res.masks[key] = masks_by_side
            res.add("%s/%s_mask.png" % (UNIT_DIR, name), sheets.paint(masks_by_side["player"], rects, size))
            res.add("%s/%s_mask_enemy.png" % (UNIT_DIR, name), sheets.paint(masks_by_side["enemy"], rects, size))

    # ---- effects, projectiles, trails ----
    for name, (fn, (fw, fh), fps, blend, loop) in effects.EFFECTS.items():
        frames = fn()
        tags, rects, size = sheets.layout({"Play": frames}, fw, fh)
        doc = sheets.description(tags, rects, size, {"image": name + ".png", "fps": fps,
                                                     "pixelsPerUnit": D.PIXELS_PER_UNIT,
                                                     "pivot": sheets.point((fw // 2, fh // 2)), "blend": blend,
                                                     "loop": loop})
        res.add("%s/%s.json" % (EFFECT_DIR, name), sheets.text(doc).encode("utf-8"))
        res.add("%s/%s.png" % (EFFECT_DIR, name), sheets.paint({"Play": frames}, rects, size))
        res.frames["fx:" + name] = {"player": {"Play": frames}}
    for key in effects.PROJECTILES:
        frames = effects.projectile_frames(key)
        fw, fh = frames[0].w, frames[0].h
        name = "Projectile_" + key
        tags, rects, size = sheets.layout({"Play": frames}, fw, fh)
        doc = sheets.description(tags, rects, size, {"image": name + ".png", "fps": 12,
                                                     "pixelsPerUnit": D.PIXELS_PER_UNIT,
                                                     "pivot": sheets.point((fw // 2, fh // 2)), "blend": "alpha",
                                                     "loop": True})
        res.add("%s/%s.json" % (PROJECTILE_DIR, name), sheets.text(doc).encode("utf-8"))
        res.add("%s/%s.png" % (PROJECTILE_DIR, name), sheets.paint({"Play": frames}, rects, size))
        res.frames["proj:" + key] = {"player": {"Play": frames}}

    # ---- stage pieces and weather ----
    stage_pics = {"Trench": stage.trench(), "Roadblock": stage.roadblock(), "BossPosition": stage.boss_position()}
    stage_pics.update(stage.decorations())
    for name, cv in sorted(stage_pics.items()):
        res.add("%s/%s.png" % (STAGE_DIR, name), cv)
    res.icons.update({"stage:" + k: v for k, v in stage_pics.items()})
    weather = {"RainItem": (stage.rain(), 12, "alpha", True), "SnowItem": (stage.snow(), 6, "alpha", True),
               "LeafItem": (stage.leaves(), 8, "alpha", True), "MistItem": ([stage.mist()], 1, "alpha", True),
               "BirdItem": (stage.bird(), 10, "alpha", True), "SmokeItem": (stage.distant_smoke(), 6, "alpha", True)}
    for name, (frames, fps, blend, loop) in weather.items():
        fw, fh = frames[0].w, frames[0].h
        tags, rects, size = sheets.layout({"Play": frames}, fw, fh)
        doc = sheets.description(tags, rects, size, {"image": name + ".png", "fps": fps,
                                                     "pixelsPerUnit": D.PIXELS_PER_UNIT,
                                                     "pivot": sheets.point((fw // 2, fh // 2)), "blend": blend,
                                                     "loop": loop})
        res.add("%s/%s.json" % (WEATHER_DIR, name), sheets.text(doc).encode("utf-8"))
        res.add("%s/%s.png" % (WEATHER_DIR, name), sheets.paint({"Play": frames}, rects, size))
        res.frames["weather:" + name] = {"player": {"Play": frames}}
    res.add("%s/LeafParticle.png" % WEATHER_DIR, stage.leaf_particle())
    res.icons["weather:LeafParticle"] = stage.leaf_particle()

    # ---- backdrops ----
    for loc, (parts, cloudy) in zip(D.LOCATIONS, bd):
        doc = {"name": loc["bg"], "location": loc["name"], "pixelsPerUnit": D.PIXELS_PER_UNIT,
               "tileWidth": backdrops.W, "layers": [], "cloudyBack": "sky_cloudy.png",
               "dynamics": loc["dynamics"]}
        for name, cv, vel, bottom, opaque in parts:
            fname = name + ".png"
            res.add("%s/%s/%s" % (BACKDROP_DIR, loc["bg"], fname), cv)
            doc["layers"].append({"name": name, "image": fname, "width": cv.w, "height": cv.h,
                                  "relativeVelocity": vel, "bottom": bottom, "opaque": opaque,
                                  "tiles": name != "sky"})
        res.add("%s/%s/sky_cloudy.png" % (BACKDROP_DIR, loc["bg"]), cloudy)
        res.add("%s/%s/backdrop.json" % (BACKDROP_DIR, loc["bg"]), js(doc))
        res.views[loc["bg"]] = backdrops.composite(loc["theme"], parts=parts)
        if loc["bg"] == "BG_1":
            res.views["sky"] = parts[0][1]

    # ---- interface pictures ----
    pics = {}
    pics.update(ui.icons())
    pics.update(ui.shop_tiles())
    pics.update(ui.promos(res.views))
    for n, bg in enumerate(D.LOCATION_THUMBS, start=1):
        pics["location_thumb_%d" % n] = ui.location_thumb(res.views[bg])
        pics["mission_map_%d" % n] = ui.mission_map(res.views[bg])
    for entry, kind, _ in unit_entries():
        key = entry["key"]
        side = "enemy" if kind == "boss" or key in ENEMY_ONLY else "player"
        idle = res.frames[key][side]["Idle"][0]
        snake = D.snake(key)
        if kind == "boss":
            snake = "boss_" + D.snake(key[4:])
        pics["thumb_" + snake] = ui.thumbnail(idle)
        box = PORTRAIT.get(tuple(entry.get("size", (32, 32)))) if kind == "troop" else None
        if key == "BossWarlord":
            box = (14, 6, 32, 30)
        elif kind in ("vehicle", "truck", "structure", "boss"):
            # A machine's avatar is its upper front (turret, cab, gun) at twice the size.
            x0, y0, x1, y1 = idle.bounds()
            bw, bh = min(56, x1 - x0 + 1), min(50, y1 - y0 + 1)
            cx = (x0 + x1) // 2 + (x1 - x0) // 6
            box = (max(x0, min(x1 + 1 - bw, cx - bw // 2)), y0, bw, bh)
        pics["avatar_" + snake] = ui.avatar(idle, box)
    # Weapon objects and pieces without a pixel sheet get their thumbnail from their armature's look.
    for name, pic in special_thumbs().items():
        pics[name] = pic
    for name, cv in sorted(pics.items()):
        res.add("%s/%s.png" % (UI_DIR, name), cv)
    res.icons.update(pics)

    # ---- armatures ----
    for b in armatures.all_armatures():
        for path, data in b.files().items():
            res.add(path, data)
    # ---- the pictures to files ----
    pending = sorted(p for p, v in res.files.items() if not isinstance(v, bytes))
    for path, data in zip(pending, _map(_encode, [res.files[p] for p in pending], jobs)):
        res.files[path] = data
    return res


ENEMY_ONLY = {"StormTrooper", "MortarCrew", "EnemyArmoredCar", "LightTank", "HeavyTank", "MortarPit",
              "NestGunner", "MachineGunNest", "FieldGun", "Bunker", "EnemyHeadquarters"}


def special_thumbs():
    """Thumbnails of the weapon objects: a picture of the weapon on the unit tile."""
    from .shade import Painter
    from . import shade as sh
    out = {}

    def pic(draw, size=32):
        pt = Painter(size, size)
        draw(pt)
        return sh.shade(pt.c, "player")

    def gas(pt):
        from .effects import gas_puff
        for i, (x, y) in enumerate(((10, 18), (20, 14), (16, 22))):
            f = gas_puff(32, 6, "GasPuffFX")[2]
            for k, v in enumerate(f.px):
                if v is not None:
                    pt.c.set(x - 16 + k % 32, y - 16 + k // 32, v)

    def aircraft(pt):
        ui.plane(pt, 15, 16, span=12)

    def artillery(pt):
        for k, x in enumerate((8, 16, 24)):
            pt.next()
            pt.c.capsule((x, 4 + k * 3), (x + 2, 10 + k * 3), 2.4, 2.4, pt.cell("brass", 0))
        pt.next()
        pt.c.ellipse(16, 26, 12, 3, pt.cell("dirt", -1))

    def bonus(pt):
        ui.coin(pt, "courage", 16, 16, 12)

    out["thumb_gas_cloud"] = ui.thumbnail(pic(gas))
    out["thumb_aircraft"] = ui.thumbnail(pic(aircraft))
    out["thumb_bomber"] = ui.thumbnail(pic(lambda pt: ui.plane(pt, 15, 14, span=13, bomber=True)))
    out["thumb_artillery_strike"] = ui.thumbnail(pic(artillery))
    out["thumb_courage_bonus"] = ui.thumbnail(pic(bonus))
    return out
