"""Vehicles and trucks: hulls, turrets and guns over tracks or wheels, drawn as material cells and
shaded like the soldiers. Every machine faces right; the ground is the frame's row `h - 3`.

A machine is a list of drawing steps produced by a body function from a `State` (frame phase,
recoil, bob, wreck); the sheet functions turn the states into frames.
"""

import math

from . import palette, shade
from .raster import Canvas, rot
from .shade import Cell, Painter


class State:
    def __init__(self, phase=0, recoil=0.0, bob=0, wreck=0, flash=False, tilt=0.0, smoke=0, shake=0):
        self.phase, self.recoil, self.bob, self.wreck = phase, recoil, bob, wreck
        self.flash, self.tilt, self.smoke, self.shake = flash, tilt, smoke, shake


class Kit:
    """Paint material names, so trucks can be drawn in the neutral tint colour for the paint job."""

    def __init__(self, paint="paint", trim="paint2"):
        self.paint, self.trim = paint, trim


# ---- parts ----

def track_loop(pt, pts, phase, wheels, wheel_r, y_wheels, link="metal", wreck=False):
    """A track loop around polygon `pts` (outer edge), with road wheels of radius wheel_r at
    y_wheels. Link marks on the loop move one pixel each frame."""
    pt.next()
    rubber = pt.cell("rubber" if not wreck else "burnt", 0)
    pt.c.poly(pts, rubber)
    # Inner face (darker) leaves a rim of 2 pixels.
    cx = sum(p[0] for p in pts) / len(pts)
    cy = sum(p[1] for p in pts) / len(pts)
    inner = [(x + (cx - x) * 0.0 + (2 if x < cx else -2), y + (2 if y < cy else -2)) for x, y in pts]
    pt.next()
    pt.c.poly(inner, pt.cell("metal" if not wreck else "burnt", -1))
    for wx in wheels:
        pt.next()
        pt.c.disc(wx, y_wheels, wheel_r, pt.cell("metal" if not wreck else "burnt", 0))
        pt.c.disc(wx, y_wheels, max(1.0, wheel_r * 0.4), pt.cell("steel" if not wreck else "burnt", 1))
    # Link marks: every 3rd pixel along the top and bottom runs of the rim.
    pt.next()
    mark = pt.cell(link if not wreck else "burnt", 1)
    ys = [p[1] for p in pts]
    top, bot = min(ys), max(ys)
    for x in range(int(min(p[0] for p in pts)), int(max(p[0] for p in pts)) + 1):
        if (x + phase) % 3 == 0:
            for y in (int(top), int(bot) - 1):
                if pt.c.get(x, y) is not None and pt.c.get(x, y).mat in ("rubber", "burnt"):
                    pt.c.set(x, y, mark)


def wheel(pt, cx, cy, r, phase, wreck=False):
    pt.next()
    pt.c.disc(cx, cy, r, pt.cell("rubber" if not wreck else "burnt", 0))
    pt.next()
    pt.c.disc(cx, cy, r * 0.55, pt.cell("metal" if not wreck else "burnt", 1))
    # Spokes: two pixels that turn with the phase.
    pt.next()
    for k in range(3):
        a = math.radians(phase * 40 + k * 120)
        pt.c.set(int(round(cx - 0.5 + math.cos(a) * r * 0.35)), int(round(cy - 0.5 + math.sin(a) * r * 0.35)),
                 pt.cell("metal", -1))
    pt.c.set(int(cx), int(cy), pt.cell("steel", 2))


def barrel(pt, x0, y, length, width, mat="metal", brake=False, recoil=0.0, angle=0.0):
    pt.next()
    x0 -= recoil
    dx, dy = rot(length, 0, angle)
    pt.c.capsule((x0, y), (x0 + dx, y + dy), width, width, pt.cell(mat, 0), round_ends=False)
    if brake:
        bx, by = rot(length - 2.5, 0, angle)
        pt.c.capsule((x0 + bx, y + by), (x0 + dx, y + dy), width + 1.6, width + 1.6, pt.cell(mat, 1),
                     round_ends=False)
    return x0 + dx, y + dy


def rivets(pt, xs, y, mat):
    pt.next()
    for x in xs:
        pt.c.set(int(x), int(y), pt.cell(mat, 2))


def emblem(pt, cx, cy, side):
    pt.next()
    if side == "player":
        pt.c.disc(cx, cy, 2.6, pt.cell("white", 1))
        pt.c.disc(cx, cy, 1.4, pt.cell("brass", 1))
    else:
        pt.c.poly([(cx, cy - 3), (cx + 3, cy), (cx, cy + 3), (cx - 3, cy)], pt.cell("white", 1))
        pt.c.poly([(cx, cy - 1.8), (cx + 1.8, cy), (cx, cy + 1.8), (cx - 1.8, cy)], pt.cell("red", 1))


def slit(pt, x, y, w=4):
    pt.next()
    pt.c.rect(int(x), int(y), w, 1, pt.cell("dark"))


# ---- bodies: each draws the whole machine for one state and returns the muzzle point ----

def body_rhomboid(pt, st, side, kit, G):
    y = G - st.bob
    pts = [(6, y - 10), (18, y - 26), (72, y - 26), (90, y - 6), (84, y), (22, y), (12, y - 4)]
    # far-side track (drawn dark, a little higher)
    pt.next()
    pt.c.poly([(p[0] + 3, p[1] - 2) for p in pts], pt.cell("rubber", -1))
    track_loop(pt, pts, st.phase, [26, 36, 46, 56, 66, 76], 2.0, y - 2.5, wreck=st.wreck)
    pt.next()
    pt.c.poly([(10, y - 10), (20, y - 23), (70, y - 23), (85, y - 7), (80, y - 4), (24, y - 4), (14, y - 6)],
              pt.cell(kit.paint, 0 if not st.wreck else -1))
    rivets(pt, range(22, 72, 4), y - 21, kit.paint)
    rivets(pt, range(26, 80, 4), y - 6, kit.paint)
    emblem(pt, 28, y - 14, side)
    # cab
    pt.next()
    pt.c.rect(36, int(y - 31), 20, 6, pt.cell(kit.paint, 0))
    slit(pt, 50, y - 29, 4)
    # sponson with its gun
    pt.next()
    pt.c.poly([(42, y - 19), (58, y - 19), (63, y - 13), (58, y - 7), (42, y - 7)], pt.cell(kit.trim, 0))
    rivets(pt, range(44, 58, 3), y - 17, kit.trim)
    muzzle = barrel(pt, 61, y - 13, 13, 2.4, recoil=st.recoil)
    return muzzle


def body_car(pt, st, side, kit, G, six=False):
    y = G - st.bob
    wheels = [24, 48, 70] if six else [26, 68]
    r = 6.0 if not six else 5.4
    for wx in wheels:
        pt.next()
        pt.c.disc(wx + 2, y - r - 1, r, pt.cell("rubber", -1))
    pt.next()
    if six:
        hull = [(10, y - 12), (16, y - 22), (64, y - 24), (84, y - 16), (86, y - 10), (78, y - 6), (12, y - 6)]
    else:
        hull = [(12, y - 10), (14, y - 22), (62, y - 24), (80, y - 16), (84, y - 10), (78, y - 6), (14, y - 6)]
    pt.c.poly(hull, pt.cell(kit.paint, 0 if not st.wreck else -1))
    pt.next()
    pt.c.poly([(18, y - 18), (60, y - 19), (72, y - 15), (18, y - 13)], pt.cell(kit.trim, 0))
    slit(pt, 66, y - 20, 4)
    emblem(pt, 34, y - 16, side)
    for wx in wheels:
        wheel(pt, wx, y - r - 0.5, r, st.phase, st.wreck)
    # turret
    pt.next()
    pt.c.poly([(36, y - 24), (38, y - 31), (56, y - 31), (60, y - 24)], pt.cell(kit.paint, 0))
    slit(pt, 50, y - 29, 3)
    muzzle = barrel(pt, 58, y - 28, 13, 1.4, recoil=st.recoil)
    return muzzle


def body_heavy_box(pt, st, side, kit, G):
    y = G - st.bob
    track = [(8, y - 12), (12, y - 15), (84, y - 15), (88, y - 11), (84, y), (14, y)]
    track_loop(pt, track, st.phase, [20, 30, 40, 50, 60, 70, 80], 4.2, y - 6, wreck=st.wreck)
    pt.next()
    pt.c.poly([(6, y - 16), (8, y - 26), (80, y - 26), (90, y - 20), (88, y - 14), (6, y - 14)],
              pt.cell(kit.paint, 0 if not st.wreck else -1))
    pt.next()
    pt.c.rect(8, int(y - 17), 80, 2, pt.cell(kit.trim, -1))
    emblem(pt, 24, y - 21, side)
    pt.next()
    tur = [(30, y - 26), (30, y - 38), (64, y - 38), (66, y - 34), (66, y - 26)]
    if st.wreck:
        tur = [(x + 2, yy - 1 + (x - 30) * 0.08) for x, yy in tur]
    pt.c.poly(tur, pt.cell(kit.paint, 0 if not st.wreck else -1))
    rivets(pt, range(34, 62, 5), y - 36, kit.paint)
    pt.next()
    pt.c.rect(36, int(y - 41), 8, 3, pt.cell(kit.paint, 0))
    muzzle = barrel(pt, 64, y - 32, 24, 2.2, brake=True, recoil=st.recoil,
                    angle=12 if st.wreck else 0)
    return muzzle


def body_medium_round(pt, st, side, kit, G):
    y = G - st.bob
    track = [(10, y - 10), (16, y - 14), (80, y - 14), (86, y - 9), (80, y), (16, y)]
    track_loop(pt, track, st.phase, [24, 36, 48, 60, 72], 3.6, y - 5, wreck=st.wreck)
    pt.next()
    pt.c.poly([(10, y - 14), (12, y - 24), (26, y - 29), (62, y - 29), (84, y - 18), (84, y - 13)],
              pt.cell(kit.paint, 0 if not st.wreck else -1))
    emblem(pt, 36, y - 21, side)
    pt.next()
    cx, cy = 44 + (2 if st.wreck else 0), y - 33
    pt.c.ellipse(cx, cy, 13, 6.5, pt.cell(kit.paint, 0 if not st.wreck else -1))
    pt.next()
    pt.c.rect(int(cx - 6), int(cy - 8), 7, 3, pt.cell(kit.paint, 0))
    muzzle = barrel(pt, cx + 11, cy, 22, 2.2, recoil=st.recoil, angle=14 if st.wreck else 0)
    return muzzle


def body_light(pt, st, side, kit, G):
    y = G - st.bob
    track = [(18, y - 8), (22, y - 12), (72, y - 12), (76, y - 8), (72, y), (22, y)]
    track_loop(pt, track, st.phase, [28, 38, 48, 58, 68], 3.0, y - 4, wreck=st.wreck)
    pt.next()
    pt.c.poly([(16, y - 12), (18, y - 21), (60, y - 21), (76, y - 14), (76, y - 11)],
              pt.cell(kit.paint, 0 if not st.wreck else -1))
    rivets(pt, range(22, 60, 4), y - 19, kit.paint)
    emblem(pt, 32, y - 16, side)
    pt.next()
    tur = [(34, y - 21), (36, y - 29), (54, y - 29), (58, y - 21)]
    pt.c.poly(tur, pt.cell(kit.paint, 0 if not st.wreck else -1))
    slit(pt, 48, y - 27, 3)
    muzzle = barrel(pt, 56, y - 25, 14, 2.0, recoil=st.recoil, angle=16 if st.wreck else 0)
    return muzzle


def body_heavy_slope(pt, st, side, kit, G):
    y = G - st.bob
    track = [(4, y - 12), (10, y - 16), (86, y - 16), (92, y - 11), (86, y), (10, y)]
    track_loop(pt, track, st.phase, [16, 27, 38, 49, 60, 71, 82], 4.6, y - 6, wreck=st.wreck)
    pt.next()
    pt.c.poly([(4, y - 16), (10, y - 27), (66, y - 27), (92, y - 17), (92, y - 14), (4, y - 14)],
              pt.cell(kit.paint, 0 if not st.wreck else -1))
    pt.next()
    pt.c.poly([(10, y - 18), (84, y - 18), (84, y - 16), (8, y - 16)], pt.cell(kit.trim, -1))
    emblem(pt, 22, y - 21, side)
    pt.next()
    tur = [(26, y - 27), (32, y - 37), (60, y - 37), (70, y - 30), (70, y - 27)]
    pt.c.poly(tur, pt.cell(kit.paint, 0 if not st.wreck else -1))
    pt.next()
    pt.c.rect(38, int(y - 40), 9, 3, pt.cell(kit.paint, 0))
    muzzle = barrel(pt, 68, y - 31, 21, 2.6, brake=True, recoil=st.recoil, angle=10 if st.wreck else 0)
    return muzzle


def body_truck(pt, st, side, kit, G, kind):
    y = G - st.bob
    r = 6.0
    wheels = [22, 34, 76]
    pt.group = "body"
    # chassis
    pt.next()
    pt.c.rect(12, int(y - 14), 74, 4, pt.cell("metal", -1))
    muzzle = None
    if kind == "canvas":
        pt.next()
        pt.c.rect(10, int(y - 18), 50, 5, pt.cell(kit.paint, 0))  # bed
        pt.next()
        pt.c.poly([(10, y - 18), (10, y - 34), (14, y - 38), (56, y - 38), (60, y - 34), (60, y - 18)],
                  pt.cell("cloth", 0 if not st.wreck else -1))
        pt.next()
        for x in (22, 34, 46):
            pt.c.rect(x, int(y - 37), 1, 19, pt.cell("cloth", -1))
        pt.next()
        pt.c.rect(24, int(y - 26), 8, 6, pt.cell("wood", 0))  # a crate at the tailboard
        cab = [(62, y - 14), (62, y - 32), (74, y - 32), (80, y - 22), (88, y - 20), (88, y - 12)]
    elif kind == "armored":
        pt.next()
        pt.c.poly([(8, y - 14), (10, y - 32), (62, y - 32), (62, y - 14)], pt.cell(kit.paint, 0))
        rivets(pt, range(12, 62, 5), y - 30, kit.paint)
        rivets(pt, range(12, 62, 5), y - 16, kit.paint)
        slit(pt, 18, y - 25, 5)
        slit(pt, 40, y - 25, 5)
        cab = [(62, y - 14), (62, y - 32), (74, y - 32), (82, y - 22), (88, y - 20), (88, y - 12)]
    else:  # command
        pt.next()
        pt.c.poly([(6, y - 14), (8, y - 30), (64, y - 30), (64, y - 14)], pt.cell(kit.paint, 0))
        pt.next()
        pt.c.rect(8, int(y - 22), 56, 2, pt.cell(kit.trim, 0))
        rivets(pt, range(10, 64, 6), y - 28, kit.paint)
        cab = [(64, y - 14), (64, y - 32), (76, y - 32), (84, y - 22), (90, y - 20), (90, y - 12)]
        pt.next()
        pt.c.line(12, y - 30, 8, y - 46, pt.cell("metal", 1))  # whip antenna
    pt.next()
    pt.c.poly(cab, pt.cell(kit.paint, 0 if not st.wreck else -1))
    pt.next()
    cab_x = cab[2][0]
    pt.c.poly([(cab_x - 8, y - 30), (cab_x - 1, y - 30), (cab_x + 4, y - 23), (cab_x - 8, y - 23)],
              pt.cell("glass" if not st.wreck else "dark", 0))
    pt.next()
    pt.c.rect(int(cab[-1][0]) - 1, int(y - 18), 2, 3, pt.cell("brass", 1))  # headlamp
    emblem(pt, 30 if kind != "canvas" else 70, y - 24 if kind != "canvas" else y - 17, side)
    pt.group = "gun"
    if kind == "armored":
        pt.next()
        pt.c.poly([(28, y - 32), (30, y - 38), (44, y - 38), (46, y - 32)], pt.cell(kit.paint, 0))
        muzzle = barrel(pt, 44, y - 35, 12, 1.4, recoil=st.recoil)
    elif kind == "command":
        pt.next()
        pt.c.ellipse(34, y - 34, 11, 5, pt.cell(kit.paint, 0))
        muzzle = barrel(pt, 44, y - 35, 18, 2.2, recoil=st.recoil)
        pt.group = "body"
        pt.next()
        pt.c.rect(9, int(y - 46), 5, 3, pt.cell("accent", 1))  # pennant
    pt.group = "wheels"
    for wx in wheels:
        wheel(pt, wx, y - r - 0.5, r, st.phase, st.wreck)
    return muzzle


BODIES = {
    "rhomboid": body_rhomboid,
    "car": body_car,
    "car6": lambda pt, st, side, kit, G: body_car(pt, st, side, kit, G, six=True),
    "heavy_box": body_heavy_box,
    "medium_round": body_medium_round,
    "light": body_light,
    "heavy_slope": body_heavy_slope,
    "canvas": lambda pt, st, side, kit, G: body_truck(pt, st, side, kit, G, "canvas"),
    "armored": lambda pt, st, side, kit, G: body_truck(pt, st, side, kit, G, "armored"),
    "command": lambda pt, st, side, kit, G: body_truck(pt, st, side, kit, G, "command"),
}


# ---- effects drawn on machine frames (fixed colours, after shading) ----

def big_flash(cv, p, scale=1.0):
    if p is None:
        return
    x0, y0 = p
    for dx in range(int(9 * scale)):
        spread = (1.2 + dx * 0.5) if dx < 4 * scale else max(0.0, 3.2 - (dx - 4 * scale) * 0.7)
        for dy in range(-int(spread), int(spread) + 1):
            c = palette.FLASH[0] if dx < 2 * scale and abs(dy) < 2 else palette.FLASH[1] if abs(dy) < spread - 1 \
                else palette.FLASH[2]
            cv.set(int(x0 + dx), int(y0 + dy), c)


def smoke_puffs(cv, spots, size):
    for k, (x, y) in enumerate(spots):
        r = size + (k % 2)
        for yy in range(int(y - r), int(y + r) + 1):
            for xx in range(int(x - r), int(x + r) + 1):
                d = ((xx - x) ** 2 + (yy - y) ** 2) ** 0.5
                if d <= r:
                    tone = 3 if (xx - x) + (yy - y) < -r * 0.4 else 2 if d < r * 0.7 else 1
                    cv.set(xx, yy, palette.SMOKE[tone])


def fire_tongues(cv, spots, frame):
    cols = palette.SHARED["flame"]
    for k, (x, y) in enumerate(spots):
        hgt = 4 + (frame + k) % 3
        for j in range(hgt):
            w = max(0, 2 - j // 2)
            for i in range(-w, w + 1):
                c = cols[3] if j < 1 else cols[2] if j < 3 else cols[1] if i == 0 else cols[0]
                cv.set(int(x + i + ((j + frame) % 2 if j > 2 else 0)), int(y - j), c)


def render(entry, side, st, truck_paint=False):
    w, h = entry["size"]
    G = h - 3
    kit = Kit("paintwhite", "paintwhite") if truck_paint else Kit()
    pt = Painter(w, h)
    muzzle = BODIES[entry["body"]](pt, st, side, kit, G)
    grid = pt.c
    if st.wreck:
        grid = grid.map(lambda c: Cell("burnt", c.tone, c.part) if isinstance(c, Cell) and c.mat not in
                        ("dark",) and (st.wreck >= 2 or (c.part * 7) % 3 == 0) else c)
    cv = shade.shade(grid, side)
    return cv, muzzle


def machine_frames(entry, side, truck=False):
    """{state: [Canvas]} and the muzzle point of the firing frame."""
    w, h = entry["size"]
    states = {}
    armed = entry.get("gun") is not None
    idle = []
    for i in range(4):
        cv, _ = render(entry, side, State(phase=0, bob=[0, 1, 0, 0][i] if not truck else 0))
        if not truck:
            smoke_puffs(cv, [(6 - i, h - 12 - i)], 1 + (i % 2))
        idle.append(cv)
    states["Idle"] = idle
    if not truck:
        states["Run"] = [render(entry, side, State(phase=i, bob=i % 2))[0] for i in range(6)]
    else:
        states["Shake"] = [render(entry, side, State(phase=0, bob=b))[0] for b in (1, 0)]
    muzzle_at = None
    if armed:
        atk = []
        for k, (rec, fl) in enumerate([(0, False), (3, True), (2, False), (1, False), (0, False)]):
            cv, muzzle = render(entry, side, State(recoil=rec))
            if fl:
                big_flash(cv, muzzle, 1.0 if entry["gun"] not in ("mg_turret",) else 0.6)
                if muzzle_at is None:
                    muzzle_at = muzzle
            if k == 2 and muzzle:
                smoke_puffs(cv, [(muzzle[0] + 3, muzzle[1] - 1)], 2)
            atk.append(cv)
        states["Attack"] = atk
    die = []
    from .effects import explosion
    boom = explosion(48, 6, "machine")
    for k in range(6):
        wreck = 0 if k == 0 else 1 if k < 3 else 2
        cv, _ = render(entry, side, State(wreck=wreck, bob=0))
        if k <= 3:
            cv.blit(boom[k + 1], int(w * 0.45 - 24), int(h - 3 - 40))
            if k >= 2:
                fire_tongues(cv, [(w * 0.3, h * 0.62), (w * 0.7, h * 0.64)], k)
        else:
            fire_tongues(cv, [(w * 0.42, h * 0.52), (w * 0.58, h * 0.55)], k)
            smoke_puffs(cv, [(w * 0.5 - (k - 3), h * 0.25 - (k - 3) * 2)], 2 + (k % 2))
        die.append(cv)
    states["Die"] = die
    return states, muzzle_at


__all__ = ["machine_frames", "render", "State", "Canvas"]
