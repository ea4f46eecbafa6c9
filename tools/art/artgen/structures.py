"""Still pieces: the player's pillbox, barricade and supply cache, the enemy's mortar pit, nest, field
gun, bunker and headquarters, and the small battle items (mine, grenade, gas mask, time bomb).
Drawn as material cells and shaded like the units; the ground is the frame's row `h - 3`."""

import math

from . import palette, shade
from .machines import big_flash, fire_tongues, smoke_puffs, wheel
from .raster import rot
from .shade import Cell, Painter


def sandbags(pt, x0, x1, y, rows=2, mat="sand"):
    """A wall of sandbags from x0 to x1 resting on row y, `rows` courses high."""
    for r in range(rows):
        off = 3 if r % 2 else 0
        yy = y - 3 - r * 3.2
        x = x0 + off - (3 if r % 2 else 0)
        k = 0
        while x < x1 - 2:
            pt.next()
            pt.c.ellipse(x + 3, yy, 3.6, 2.1, pt.cell(mat, 0 if (k + r) % 3 else -1))
            x += 6
            k += 1


def flag(pt, x, y, side, frame, height=14):
    pt.next()
    pt.c.rect(int(x), int(y - height), 1, height, pt.cell("wood", 1))
    pt.next()
    wave = [0, 1, 0, -1][frame % 4]
    for i in range(7):
        dy = int(round(math.sin((i + frame) * 0.9) * 0.8)) if i > 1 else 0
        pt.c.rect(int(x + 1 + i), int(y - height + dy + (wave if i > 4 else 0)), 1, 4,
                  pt.cell("accent" if side == "enemy" else "paint", 1 if i % 3 == 0 else 0))


def slit(pt, x, y, w, h=2):
    pt.next()
    pt.c.rect(int(x), int(y), w, h, pt.cell("dark"))


# ---- each draws one look (state) and returns the firing points ----

def pillbox(pt, side, f, wreck):
    G = pt.c.h - 3
    pt.next()
    mat = "concrete" if not wreck else "burnt"
    pts = [(6, G), (8, G - 18), (18, G - 28), (46, G - 28), (56, G - 18), (58, G)]
    if wreck:
        pts = [(6, G), (8, G - 12), (16, G - 16), (30, G - 12), (40, G - 20), (50, G - 14), (58, G)]
    pt.c.poly(pts, pt.cell(mat, 0))
    if not wreck:
        pt.next()
        pt.c.poly([(18, G - 28), (46, G - 28), (50, G - 25), (14, G - 25)], pt.cell("paint", 0))
        slit(pt, 40, G - 18, 12)
        slit(pt, 14, G - 18, 6)
        pt.next()
        pt.c.capsule((48, G - 17), (60, G - 17), 1.4, 1.4, pt.cell("metal", 0), round_ends=False)
    sandbags(pt, 2, 62, G + 1, rows=2)
    if not wreck:
        pt.next()
        pt.c.disc(22, G - 11, 2.4, pt.cell("paint", 0))
    return [(61, G - 17)]


def barricade(pt, side, f, wreck):
    G = pt.c.h - 3
    for x in (6, 40):
        pt.next()
        pt.c.rect(x, G - 16, 2, 16, pt.cell("wood", 0))
    if not wreck:
        pt.next()
        for x in range(4, 44):
            yy = G - 15 + int(round(math.sin(x * 1.3) * 1.2))
            if x % 3:
                pt.c.set(x, yy, pt.cell("metal", 1))
    sandbags(pt, 2, 46 if not wreck else 30, G + 1, rows=3 if not wreck else 1)
    if wreck:
        sandbags(pt, 30, 46, G + 1, rows=1, mat="cloth")
    else:
        flag(pt, 42, G - 12, side, f, height=10)
    return []


def cache(pt, side, f, wreck):
    G = pt.c.h - 3
    if wreck:
        for x, y, w, h in ((6, G - 4, 10, 4), (20, G - 3, 8, 3), (32, G - 5, 10, 5)):
            pt.next()
            pt.c.rect(x, y, w, h, pt.cell("burnt", 0))
        return []
    boxes = [(4, G - 10, 14, 10, "wood"), (18, G - 8, 12, 8, "paint"), (8, G - 18, 12, 8, "wood"),
             (30, G - 12, 12, 12, "paint2"), (32, G - 17, 8, 5, "brass")]
    for x, y, w, h, mat in boxes:
        pt.next()
        pt.c.rect(x, y, w, h, pt.cell(mat, 0))
        pt.next()
        pt.c.rect(x, y + h // 2, w, 1, pt.cell(mat, -1))
    pt.next()
    pt.c.rect(9, G - 16, 2, 2, pt.cell("white", 1))
    flag(pt, 44, G, side, f, height=22)
    return []


def mortar_pit(pt, side, f, wreck, tilt=-60):
    G = pt.c.h - 3
    pt.next()
    pt.c.ellipse(32, G - 1, 28, 3.5, pt.cell("dirt", -1))
    if not wreck:
        pt.next()
        tx, ty = rot(16, 0, tilt)
        pt.c.capsule((34, G - 3), (34 + tx, G - 3 + ty), 3.2, 3.0, pt.cell("paint", 0))
        pt.next()
        pt.c.capsule((34 + tx * 0.4, G - 3 + ty * 0.4), (40, G - 2), 1.2, 1.2, pt.cell("metal", 0))
    sandbags(pt, 4, 60, G + 1, rows=2 if not wreck else 1)
    if not wreck:
        tx, ty = rot(16, 0, tilt)
        return [(34 + tx, G - 3 + ty)]
    return []


def nest(pt, side, f, wreck):
    G = pt.c.h - 3
    pt.next()
    pt.c.ellipse(30, G - 1, 26, 3, pt.cell("dirt", -1))
    if not wreck:
        # the gun on its tripod peeks over the bags; the gunner stands behind (left)
        pt.next()
        pt.c.capsule((36, G - 13), (56, G - 13), 2.6, 2.6, pt.cell("metal", 0), round_ends=False)
        pt.next()
        pt.c.capsule((40, G - 13), (50, G - 13), 3.6, 3.6, pt.cell("steel", 0), round_ends=False)
        pt.next()
        pt.c.line(42, G - 12, 38, G - 6, pt.cell("metal", -1))
        pt.c.line(42, G - 12, 46, G - 6, pt.cell("metal", -1))
    sandbags(pt, 26, 62, G + 1, rows=3 if not wreck else 1)
    sandbags(pt, 2, 26, G + 1, rows=1)
    return [(57, G - 13)]


def field_gun(pt, side, f, wreck, recoil=0.0, groups=False):
    G = pt.c.h - 3
    if groups:
        pt.group = "carriage"
    pt.next()
    pt.c.capsule((8, G - 1), (40, G - 10), 3.0, 3.4, pt.cell("paint", -1 if not wreck else -2))  # trail
    pt.next()
    pt.c.rect(6, G - 3, 5, 3, pt.cell("metal", 0))
    if groups:
        pt.group = "barrel"
    bx = 46 - recoil
    pt.next()
    pt.c.capsule((bx - 8, G - 17), (bx + 36 if not wreck else bx + 30, G - 19 if not wreck else G - 10),
                 3.0, 2.2, pt.cell("metal", 0), round_ends=False)
    pt.next()
    pt.c.rect(int(bx - 12), G - 20, 14, 6, pt.cell("paint", 0))
    muzzle = (bx + 36, G - 19)
    if groups:
        pt.group = "shield"
    pt.next()
    if not wreck:
        pt.c.poly([(40, G - 30), (54, G - 30), (54, G - 8), (40, G - 8)], pt.cell("paint", 0))
        pt.next()
        pt.c.rect(41, G - 29, 12, 1, pt.cell("paint", 1))
    else:
        pt.c.poly([(40, G - 18), (50, G - 22), (54, G - 8), (40, G - 8)], pt.cell("burnt", 0))
    if groups:
        pt.group = "wheel"
    wheel_spokes(pt, 46, G - 8, 8.5, wreck)
    return [muzzle]


def wheel_spokes(pt, cx, cy, r, wreck):
    pt.next()
    pt.c.disc(cx, cy, r, pt.cell("wood" if not wreck else "burnt", -1))
    inner = r - 1.6
    for yy in range(int(cy - inner), int(cy + inner) + 1):
        for xx in range(int(cx - inner), int(cx + inner) + 1):
            d = math.hypot(xx + 0.5 - cx, yy + 0.5 - cy)
            if d < inner:
                pt.c.set(xx, yy, None)
    pt.next()
    for k in range(8):
        a = math.radians(k * 45 + 10)
        pt.c.line(cx, cy, cx + math.cos(a) * inner, cy + math.sin(a) * inner,
                  pt.cell("wood" if not wreck else "burnt", 0))
    pt.next()
    pt.c.disc(cx, cy, 1.6, pt.cell("metal", 1))


def bunker(pt, side, f, wreck):
    G = pt.c.h - 3
    mat = "concrete" if not wreck else "burnt"
    pt.next()
    if not wreck:
        pt.c.poly([(4, G), (8, G - 30), (84, G - 30), (92, G)], pt.cell(mat, 0))
        pt.next()
        pt.c.poly([(8, G - 30), (84, G - 30), (86, G - 26), (6, G - 26)], pt.cell(mat, 1))
        pt.next()
        pt.c.rect(10, G - 34, 70, 4, pt.cell("dirt", 0))
        for x in range(12, 80, 7):
            pt.next()
            pt.c.rect(x, G - 36, 3, 2, pt.cell("vine", (x // 7) % 2 - 1))
        slit(pt, 58, G - 20, 18, 3)
        slit(pt, 22, G - 20, 14, 3)
        pt.next()
        pt.c.capsule((72, G - 19), (92, G - 19), 1.6, 1.6, pt.cell("metal", 0), round_ends=False)
        pt.next()
        pt.c.rect(40, G - 16, 10, 16, pt.cell("metal", -1))
        pt.next()
        pt.c.rect(8, G - 12, 80, 1, pt.cell(mat, -1))
        pt.next()
        pt.c.rect(8, G - 28, 78, 2, pt.cell("paint", 0))
        from .machines import emblem
        emblem(pt, 16, G - 22, side)
    else:
        pt.c.poly([(4, G), (10, G - 14), (24, G - 20), (40, G - 12), (58, G - 22), (76, G - 14), (92, G)],
                  pt.cell(mat, 0))
    sandbags(pt, 0, 20, G + 1, rows=2)
    return [(92, G - 19), (36, G - 19)]


def hq(pt, side, f, wreck):
    G = pt.c.h - 3
    if wreck:
        pt.next()
        pt.c.poly([(6, G), (14, G - 26), (30, G - 34), (48, G - 22), (70, G - 40), (96, G - 28), (120, G)],
                  pt.cell("burnt", 0))
        for x in (24, 56, 88):
            pt.next()
            pt.c.rect(x, G - 30, 3, 24, pt.cell("burnt", 1))
        return []
    pt.next()
    pt.c.rect(10, G - 44, 108, 44, pt.cell("concrete", 0))          # walls
    pt.next()
    pt.c.poly([(4, G - 44), (64, G - 66), (124, G - 44)], pt.cell("paint", 0))  # roof
    pt.next()
    pt.c.rect(4, G - 46, 120, 3, pt.cell("wood", 0))
    for x in (22, 52, 86):
        pt.next()
        pt.c.rect(x, G - 36, 14, 12, pt.cell("wood", -1))
        pt.next()
        pt.c.rect(x + 2, G - 34, 10, 8, pt.cell("glass" if f % 4 != 3 or x != 52 else "flame", -1))
        pt.next()
        pt.c.rect(x + 6, G - 34, 1, 8, pt.cell("wood", 0))
    pt.next()
    pt.c.rect(58, G - 20, 14, 20, pt.cell("wood", 0))                # door
    sandbags(pt, 0, 50, G + 1, rows=2)
    sandbags(pt, 80, 128, G + 1, rows=2)
    pt.next()
    pt.c.line(100, G - 50, 104, G - 86, pt.cell("metal", 1))         # antenna
    flag(pt, 30, G - 52, side, f, height=26)
    # roof gun
    pt.next()
    pt.c.ellipse(84, G - 52, 10, 5, pt.cell("paint", 0))
    pt.next()
    pt.c.capsule((92, G - 54), (114, G - 56), 2.2, 2.2, pt.cell("metal", 0), round_ends=False)
    pt.next()
    pt.c.disc(40, G - 24, 4, pt.cell("accent", 1))
    return [(114, G - 56)]


SHAPES = {"pillbox": pillbox, "sandbags": barricade, "cache": cache, "mortar_pit": mortar_pit,
          "nest": nest, "field_gun": field_gun, "bunker": bunker, "hq": hq}


def _render(entry, side, f, wreck, **kw):
    w, h = entry["size"]
    pt = Painter(w, h)
    points = SHAPES[entry["shape"]](pt, side, f, wreck, **kw)
    return shade.shade(pt.c, side), points


def structure_frames(entry, side):
    w, h = entry["size"]
    states = {"Idle": [_render(entry, side, f, False)[0] for f in range(4)]}
    muzzle_at = None
    if entry.get("fires"):
        atk = []
        for k in range(4):
            kw = {"recoil": [0, 3, 2, 1][k]} if entry["shape"] == "field_gun" else {}
            cv, points = _render(entry, side, k, False, **kw)
            if k == 1:
                for p in points:
                    if entry["fires"] == "mortar":
                        smoke_puffs(cv, [(p[0] + 1, p[1] - 2)], 2)
                        big_flash(cv, (p[0] - 2, p[1] - 1), 0.5)
                    else:
                        big_flash(cv, p, 0.7 if entry["fires"] == "mg" else 1.0)
                if points:
                    muzzle_at = points[0]
            if k == 2 and points:
                smoke_puffs(cv, [(points[0][0] - 1, points[0][1] - 3)], 2)
            atk.append(cv)
        states["Attack"] = atk
    die = []
    from .effects import explosion
    boom = explosion(min(64, max(32, h)), 6, "structure")
    for k in range(6):
        cv, _ = _render(entry, side, k, k >= 2)
        cx, cy = w * 0.5, h * 0.62
        if k < 3:
            cv.blit(boom[k + 1], int(cx - boom[0].w / 2), int(h - 3 - boom[0].h * 0.85))
        else:
            smoke_puffs(cv, [(cx - 4 + k, cy - 10 - k * 2)], 2 + (k % 2))
            fire_tongues(cv, [(cx - 8, h - 6), (cx + 6, h - 5)], k)
        die.append(cv)
    states["Die"] = die
    return states, muzzle_at


# ---- the small battle items (16x16) ----

def item_frames(entry, side):
    shape = entry["shape"]
    frames = {}

    def one(draw):
        pt = Painter(16, 16)
        draw(pt)
        return shade.shade(pt.c, side)

    if shape == "mine":
        def mine(lit):
            def d(pt):
                pt.next()
                pt.c.ellipse(8, 12, 6.5, 2.4, pt.cell("dirt", -1))
                pt.next()
                pt.c.ellipse(8, 11, 5, 2.4, pt.cell("paint", 0))
                pt.next()
                pt.c.rect(7, 8, 2, 2, pt.cell("metal", 1))
                if lit:
                    pt.c.set(8, 8, palette.SHARED["red"][3])
            return d
        frames["Idle"] = [one(mine(False)), one(mine(False)), one(mine(True)), one(mine(False))]
        frames["Attack"] = [one(mine(True)), one(mine(False))]
    elif shape == "grenade":
        def gren(k):
            def d(pt):
                pt.next()
                pt.c.ellipse(8, 10, 3.4, 4.2, pt.cell("paint", 0))
                pt.next()
                for y in (8, 10, 12):
                    pt.c.rect(5, y, 7, 1, pt.cell("paint", -1))
                pt.next()
                pt.c.rect(7, 4, 3, 2, pt.cell("metal", 0))
                pt.next()
                pt.c.line(9, 4, 12, 3 + (k % 2), pt.cell("metal", 1))
                if k % 2:
                    pt.c.set(12, 2, palette.FLASH[1])
            return d
        frames["Idle"] = [one(gren(k)) for k in range(4)]
        frames["Attack"] = [one(gren(1)), one(gren(0))]
    elif shape == "gas_mask":
        def mask(k):
            def d(pt):
                pt.next()
                pt.c.ellipse(8, 8, 5, 5.5, pt.cell("rubber", 1))
                pt.next()
                pt.c.disc(6, 7, 1.6, pt.cell("glass", 1 + (k == 2)))
                pt.c.disc(10.5, 7, 1.6, pt.cell("glass", 1 + (k == 2)))
                pt.next()
                pt.c.disc(8, 12, 2.0, pt.cell("metal", 0))
                pt.next()
                pt.c.rect(7, 12, 2, 2, pt.cell("paint", 0))
            return d
        frames["Idle"] = [one(mask(k)) for k in range(4)]
    elif shape == "time_bomb":
        def bomb(k):
            def d(pt):
                pt.next()
                for x in (3, 7, 11):
                    pt.c.rect(x, 5, 3, 9, pt.cell("red", 0))
                pt.next()
                pt.c.rect(2, 7, 13, 2, pt.cell("paint", 0))
                pt.next()
                pt.c.disc(8, 8, 2.4, pt.cell("white", 1))
                pt.c.set(8, 7 if k % 2 else 8, pt.cell("dark"))
                pt.next()
                pt.c.line(13, 5, 15, 2, pt.cell("metal", 1))
                if k % 2:
                    pt.c.set(15, 1, palette.FLASH[1])
            return d
        frames["Idle"] = [one(bomb(k)) for k in range(4)]
        frames["Attack"] = [one(bomb(1)), one(bomb(0))]
    from .raster import Canvas
    frames["Die"] = [Canvas(16, 16)]
    return frames, None
