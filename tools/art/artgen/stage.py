"""Stage pieces (the trench the lane crosses, the boss stage's roadblock and boss position, and the
decorations a stage scatters) and the weather items of the backdrops (rain, snow, leaves, mist,
birds, distant smoke)."""

import math

from . import palette, shade
from .effects import blob, keep, rng, smoke_shade
from .raster import Canvas
from .shade import Painter
from .structures import sandbags

# The lane is 1.2 world units deep (units stand between y -0.6 and 0.6), so a trench crossing it
# is a tall, narrow cut: 160 pixels from the back of the lane to the front.
TRENCH_SIZE = (56, 168)


def trench():
    w, h = TRENCH_SIZE
    pt = Painter(w, h)
    # the cut: dark earth walls, a floor of duckboards receding up the lane
    pt.next()
    pt.c.rect(8, 4, 40, h - 8, pt.cell("dirt", -1))
    pt.next()
    pt.c.rect(13, 4, 30, h - 8, pt.cell("burnt", 1))
    pt.next()
    for y in range(9, h - 8, 9):
        pt.c.rect(17, y, 22, 2, pt.cell("wood", -1))
    pt.next()
    pt.c.rect(27, 6, 2, h - 12, pt.cell("wood", -1))
    pt.next()
    for y in range(6, h - 8, 26):
        pt.c.rect(11, y, 2, 18, pt.cell("wood", 0))
        pt.c.rect(43, y + 10, 2, 18, pt.cell("wood", 0))
    # parapets of sandbags along both lips
    for x0 in (0, 42):
        for y in range(2, h - 4, 5):
            pt.next()
            pt.c.ellipse(x0 + 7 + (2 if (y // 5) % 2 else 0), y + 2, 6.0, 2.8,
                         pt.cell("sand", 0 if (y // 5) % 3 else -1))
    return shade.shade(pt.c, "player")


def roadblock():
    w, h = TRENCH_SIZE
    pt = Painter(w, h)
    for k, y in enumerate(range(12, h - 8, 26)):
        x = 16 + (k % 2) * 12
        pt.next()
        pt.c.line(x - 8, y + 10, x + 8, y - 6, pt.cell("steel", 0))
        pt.c.line(x - 7, y + 10, x + 9, y - 6, pt.cell("steel", 0))
        pt.next()
        pt.c.line(x + 8, y + 10, x - 8, y - 6, pt.cell("steel", 1))
        pt.c.line(x + 9, y + 10, x - 7, y - 6, pt.cell("steel", 1))
        pt.next()
        pt.c.rect(x - 1, y - 2, 3, 14, pt.cell("steel", -1))
    pt.next()
    for y in range(0, h, 1):
        x = 40 + int(round(math.sin(y * 0.8) * 3))
        if y % 4:
            pt.c.set(x, y, pt.cell("metal", 1))
    for y in range(0, h, 16):
        pt.next()
        pt.c.rect(38, y, 2, 8, pt.cell("wood", 0))
    return shade.shade(pt.c, "enemy")


def boss_position():
    w, h = 128, 40
    pt = Painter(w, h)
    pt.next()
    pt.c.poly([(8, 30), (20, 8), (108, 8), (120, 30)], pt.cell("concrete", 0))
    pt.next()
    for x in range(12, 118, 8):
        pt.c.poly([(x, 30), (x + 4, 30), (x + 8, 26), (x + 4, 26)], pt.cell("accent", 1))
    pt.next()
    pt.c.poly([(16, 26), (22, 12), (106, 12), (112, 26)], pt.cell("concrete", -1))
    for x in (30, 64, 98):
        pt.next()
        pt.c.disc(x, 19, 3, pt.cell("metal", 0))
    return shade.shade(pt.c, "enemy")


def decorations():
    """{name: Canvas} of the props a stage may scatter behind and before the lane."""
    out = {}
    pt = Painter(40, 16)
    pt.next()
    pt.c.ellipse(20, 9, 18, 5, pt.cell("dirt", 0))
    pt.next()
    pt.c.ellipse(20, 9, 13, 3, pt.cell("dirt", -2 + 1))
    pt.next()
    pt.c.ellipse(21, 10, 9, 1.6, pt.cell("burnt", 0))
    out["Crater"] = shade.shade(pt.c, "player")

    pt = Painter(48, 20)
    for x in (4, 24, 44):
        pt.next()
        pt.c.rect(x - 1, 4, 2, 14, pt.cell("wood", 0))
    pt.next()
    for x in range(0, 48):
        for base in (6, 11):
            y = base + int(round(math.sin(x * 0.6 + base) * 1.6))
            if x % 3:
                pt.c.set(x, y, pt.cell("metal", 1))
    out["BarbedWire"] = shade.shade(pt.c, "player")

    pt = Painter(24, 24)
    pt.next()
    pt.c.line(2, 20, 20, 4, pt.cell("steel", 0))
    pt.c.line(3, 20, 21, 4, pt.cell("steel", 0))
    pt.next()
    pt.c.line(20, 20, 4, 4, pt.cell("steel", 1))
    pt.c.line(21, 20, 5, 4, pt.cell("steel", 1))
    pt.next()
    pt.c.rect(11, 2, 2, 20, pt.cell("steel", -1))
    out["Hedgehog"] = shade.shade(pt.c, "enemy")

    pt = Painter(20, 18)
    pt.next()
    pt.c.rect(2, 4, 16, 12, pt.cell("wood", 0))
    pt.next()
    pt.c.rect(2, 9, 16, 1, pt.cell("wood", -1))
    pt.c.line(2, 4, 17, 15, pt.cell("wood", -1))
    out["Crate"] = shade.shade(pt.c, "player")

    pt = Painter(14, 20)
    pt.next()
    pt.c.rect(2, 3, 10, 15, pt.cell("rust", 0))
    pt.next()
    for y in (6, 13):
        pt.c.rect(2, y, 10, 1, pt.cell("rust", -1))
    out["Barrel"] = shade.shade(pt.c, "player")

    pt = Painter(24, 28)
    pt.next()
    pt.c.rect(11, 6, 2, 20, pt.cell("wood", 0))
    pt.next()
    pt.c.poly([(2, 6), (18, 6), (22, 9), (18, 12), (2, 12)], pt.cell("wood", 1))
    out["Signpost"] = shade.shade(pt.c, "player")

    pt = Painter(32, 48)
    pt.next()
    pt.c.capsule((16, 46), (15, 10), 4, 2, pt.cell("wood", -1))
    pt.next()
    pt.c.capsule((15, 22), (6, 12), 2, 1, pt.cell("wood", -1))
    pt.c.capsule((16, 16), (26, 6), 2, 1, pt.cell("wood", -1))
    out["DeadTree"] = shade.shade(pt.c, "player")

    pt = Painter(40, 16)
    r = rng("rubble")
    for _ in range(14):
        pt.next()
        x, y = r.randrange(4, 36), r.randrange(6, 14)
        pt.c.rect(x - 2, y - 1, r.randrange(3, 7), r.randrange(2, 4), pt.cell("concrete", r.randrange(-1, 1)))
    out["Rubble"] = shade.shade(pt.c, "player")

    pt = Painter(48, 16)
    sandbags(pt, 0, 48, 15, rows=2)
    out["Sandbags"] = shade.shade(pt.c, "player")
    return out


# ---- weather items ----

def rain(frames=4, size=128):
    col = (170, 186, 204, 190)
    dark = (120, 136, 156, 150)
    r = rng("RainItem")
    drops = [(r.randrange(size), r.randrange(size), r.choice((5, 6, 7))) for _ in range(60)]
    out = []
    for k in range(frames):
        cv = Canvas(size, size)
        for x, y, ln in drops:
            y0 = (y + k * size // frames) % size
            for j in range(ln):
                cv.set((x - (y0 + j) // 4) % size, (y0 + j) % size, col if j > 1 else dark)
        out.append(cv)
    return out


def snow(frames=4, size=128):
    r = rng("SnowItem")
    flakes = [(r.randrange(size), r.randrange(size), r.random()) for _ in range(70)]
    white, grey = (248, 250, 252, 230), (200, 212, 224, 200)
    out = []
    for k in range(frames):
        cv = Canvas(size, size)
        for x, y, ph in flakes:
            yy = (y + k * size // (frames * 2)) % size
            xx = (x + int(round(math.sin(ph * 6.28 + k * 1.57) * 2))) % size
            cv.set(xx, yy, white)
            if ph > 0.6:
                cv.set((xx + 1) % size, yy, grey)
                cv.set(xx, (yy + 1) % size, grey)
        out.append(cv)
    return out


def leaves(frames=6, size=128):
    r = rng("LeafItem")
    items = [(r.randrange(size), r.randrange(size), r.randrange(4)) for _ in range(14)]
    cols = [palette.SHARED["rust"][2], palette.SHARED["brass"][1], palette.SHARED["vine"][2]]
    out = []
    for k in range(frames):
        cv = Canvas(size, size)
        for i, (x, y, c) in enumerate(items):
            xx = (x - k * size // frames) % size
            yy = (y + k * size // (frames * 3) + int(2 * math.sin(k + i))) % size
            col = cols[c % 3]
            spin = (k + i) % 3
            shape = [(0, 0), (1, 0), (2, 1)] if spin == 0 else [(0, 0), (1, 1), (1, 2)] if spin == 1 else [(0, 1), (1, 1), (2, 1)]
            for dx, dy in shape:
                cv.set((xx + dx) % size, (yy + dy) % size, col)
        out.append(cv)
    return out


def leaf_particle():
    """One leaf for the wind's particles, in light greys that the particle's colour tints (rust or brass).
    8x8, the stem to the lower left, lit from the upper left, with a dark outline."""
    cv = Canvas(8, 8)
    body = [(2, 5), (3, 5), (4, 5), (2, 4), (3, 4), (4, 4), (5, 4), (3, 3), (4, 3), (5, 3), (6, 3), (4, 2), (5, 2),
            (6, 2), (5, 1), (6, 1)]
    light, mid, dark, line = (255, 255, 255, 255), (214, 214, 214, 255), (168, 168, 168, 255), (92, 92, 92, 255)
    for x, y in body:
        cv.set(x, y, mid)
    for x, y in ((3, 3), (4, 2), (5, 1), (2, 4)):
        cv.set(x, y, light)
    for x, y in ((4, 5), (5, 4), (6, 3)):
        cv.set(x, y, dark)
    # the rib and the stem
    for x, y in ((3, 5), (4, 4), (5, 3), (6, 2), (1, 6), (2, 6)):
        cv.set(x, y, line)
    return cv


def mist(width=512, height=96):
    r = rng("MistItem")
    from .backdrops import Noise2
    n = Noise2(r, width, height, 10, 4)
    cv = Canvas(width, height)
    for y in range(height):
        fall = math.sin(math.pi * y / height)
        for x in range(width):
            v = n(x, y) * fall
            if v > 0.22:
                a = 40 if v < 0.35 else 70 if v < 0.5 else 100
                cv.set(x, y, (226, 230, 234, a))
    return cv


def bird(frames=4):
    out = []
    wings = [[(-5, -2), (-3, -1), (-1, 0)], [(-5, 0), (-3, 0), (-1, 0)], [(-5, 2), (-3, 1), (-1, 0)],
             [(-5, 0), (-3, 0), (-1, 0)]]
    dark = (34, 30, 30, 255)
    for k in range(frames):
        cv = Canvas(16, 12)
        cx, cy = 8, 6
        for x in range(-1, 3):
            cv.set(cx + x, cy, dark)
        cv.set(cx + 3, cy - 1, dark)
        for sx in (1, -1):
            for dx, dy in wings[k]:
                cv.set(cx + (dx if sx > 0 else -dx) + (0 if sx > 0 else 1), cy + dy, dark)
                cv.set(cx + (dx + 1 if sx > 0 else -dx - 1) + (0 if sx > 0 else 1), cy + dy, dark)
        out.append(cv)
    return out


def distant_smoke(frames=8, w=32, h=96):
    r = rng("SmokeItem")
    puffs = [(r.uniform(-3, 3), r.uniform(0, 1), r.uniform(3, 6)) for _ in range(10)]
    out = []
    for k in range(frames):
        cv = Canvas(w, h)
        for i, (dx, ph, rad) in enumerate(puffs):
            t = ((i / float(len(puffs))) + k / float(frames)) % 1.0
            y = h - 6 - t * (h - 16)
            x = w / 2.0 + dx + t * 8 + math.sin(t * 6 + ph * 6) * 2
            blob(cv, x, y, rad * (0.6 + t), None, density=max(0.15, 1 - t * 0.9), shade=smoke_shade(1))
        out.append(cv)
    return out
