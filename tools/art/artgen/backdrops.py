"""Backdrops: per location a sky, two or three parallax strips and the ground the lane runs on.

Every strip tiles horizontally without a seam (all noise is periodic in x). Sizes are in art pixels
(100 to the world unit); placement is in world units, relative to the lane's ground level (y 0):
the battle camera shows y -0.9 to 2.7 when it is not zoomed, and units stand between y -0.6 and 0.6.

  sky     opaque, stays with the camera (relativeVelocity 0), bottom at y 0.5
  far     transparent above its skyline, scrolls slowly
  mid     nearer silhouettes
  near    props just behind the lane (some locations)
  ground  opaque, fixed in the world (relativeVelocity 1), from y -0.9 up to y 0.8
"""

import math
import random
import zlib

from .effects import keep
from .raster import Canvas, mix

W = 512           # strip width (tiles)
SKY_W, SKY_H = 640, 220
GROUND_H = 170


def rng(name):
    return random.Random(zlib.crc32(name.encode("utf-8")))


class Noise1:
    """Periodic value noise over [0, period)."""

    def __init__(self, r, period, cells):
        self.period, self.cells = period, cells
        self.v = [r.random() for _ in range(cells)]

    def __call__(self, x):
        t = (x % self.period) / self.period * self.cells
        i = int(t)
        f = t - i
        f = f * f * (3 - 2 * f)
        return self.v[i % self.cells] * (1 - f) + self.v[(i + 1) % self.cells] * f


class Noise2:
    """Value noise, periodic in x over `period`, `cx` by `cy` lattice cells over period x height."""

    def __init__(self, r, period, height, cx, cy):
        self.period, self.height, self.cx, self.cy = period, height, cx, cy
        self.v = [[r.random() for _ in range(cx)] for _ in range(cy + 2)]

    def __call__(self, x, y):
        tx = (x % self.period) / self.period * self.cx
        ty = max(0.0, y) / self.height * self.cy
        i, j = int(tx), int(ty)
        fx, fy = tx - i, ty - j
        fx, fy = fx * fx * (3 - 2 * fx), fy * fy * (3 - 2 * fy)
        row0, row1 = self.v[min(j, self.cy + 1)], self.v[min(j + 1, self.cy + 1)]
        a = row0[i % self.cx] * (1 - fx) + row0[(i + 1) % self.cx] * fx
        b = row1[i % self.cx] * (1 - fx) + row1[(i + 1) % self.cx] * fx
        return a * (1 - fy) + b * fy


def ridge(r, period, octaves):
    ns = [(Noise1(r, period, c), a) for c, a in octaves]
    total = sum(a for _, a in octaves)
    return lambda x: sum(n(x) * a for n, a in ns) / total


def rgb(c):
    return tuple(c[:3]) + (255,)


def hexc(s):
    s = s.lstrip("#")
    return (int(s[0:2], 16), int(s[2:4], 16), int(s[4:6], 16), 255)


# ---- themes: colours and what stands in each strip ----
THEMES = {
    "western": dict(sky=["#6f7a84", "#8d969c", "#a9aca8", "#c2bdb0"], cloud=["#7b848a", "#9aa1a4", "#b9bcb8"],
                    cloudy=["#5d6468", "#737a7c", "#8a8e8c", "#9c9e98"],
                    far="#7c8284", far_top="#8f9494", mid="#5c5650", mid_top="#6c655c",
                    ground=["#4a3a2c", "#58463404", "#66523c", "#7a6448"], grit="#2e241c", edge="#6a5a40",
                    far_kind="hills_ruins", mid_kind="dead_trees", near_kind="wire", ground_kind="mud"),
    "frozen": dict(sky=["#8fb0cc", "#a9c4da", "#c5d8e6", "#e0eaf0"], cloud=["#c4d4e0", "#dae4ec", "#f0f4f8"],
                   cloudy=["#8c9aa6", "#a0acb6", "#b4bec6", "#c6ced4"],
                   far="#b8c8d8", far_top="#eef4f8", mid="#2e4a44", mid_top="#dfe9ef",
                   ground=["#b6c4d0", "#c8d4de", "#d8e2ea", "#e8eef2"], grit="#8a9aa8", edge="#f4f8fa",
                   far_kind="snow_peaks", mid_kind="pines", near_kind=None, ground_kind="snow"),
    "iron": dict(sky=["#1e2228", "#2c3038", "#4a3a36", "#8a4a2c"], cloud=["#2a2e34", "#383c42", "#4a4c50"],
                 cloudy=["#202428", "#2a2e32", "#34383c", "#3e4246"],
                 far="#24272c", far_top="#30333a", mid="#1a1c20", mid_top="#2a2c30",
                 ground=["#2a2a2c", "#343436", "#3e3e40", "#4a4846"], grit="#1a1a1c", edge="#4a4440",
                 far_kind="city_fires", mid_kind="factories", near_kind="rubble", ground_kind="ash"),
    "desert": dict(sky=["#7fa8c8", "#a2c0d2", "#cfd6c8", "#e8dcb8"], cloud=["#d8dcd6", "#e8e8e0", "#f6f4ee"],
                   cloudy=["#a8a89c", "#b8b4a4", "#c6c0ac", "#d2c8b0"],
                   far="#c8a870", far_top="#d8bc88", mid="#a87c48", mid_top="#c09058",
                   ground=["#b48c54", "#c29a60", "#d0a86c", "#dcb67a"], grit="#8c6a3c", edge="#e2c088",
                   far_kind="dunes", mid_kind="mesas_palms", near_kind=None, ground_kind="sand"),
    "jungle": dict(sky=["#5a8a78", "#79a08c", "#9cb8a0", "#bccdb2"], cloud=["#8aa898", "#a4bca8", "#c0d2bc"],
                   cloudy=["#4e6e62", "#5e7c6e", "#6e8a7a", "#7e9686"],
                   far="#3e6a52", far_top="#5a8468", mid="#1e4028", mid_top="#2e5a34",
                   ground=["#362e20", "#423828", "#4e4430", "#5c5638"], grit="#1e2616", edge="#5e7a34",
                   far_kind="jungle_hills", mid_kind="jungle_trees", near_kind="ferns", ground_kind="jungle"),
    "mountain": dict(sky=["#5c6a7c", "#76849a", "#94a2b4", "#b4c0cc"], cloud=["#8a96a4", "#a4aebc", "#c2cad4"],
                     cloudy=["#56606c", "#66707c", "#76808a", "#868e98"],
                     far="#66707e", far_top="#e6ecf2", mid="#444c58", mid_top="#5a6470",
                     ground=["#4c5058", "#585c64", "#646870", "#74787e"], grit="#34383e", edge="#d8dee4",
                     far_kind="tall_peaks", mid_kind="gate_cliffs", near_kind=None, ground_kind="rock"),
    "boss": dict(sky=["#2a1418", "#5a1e1c", "#a0341c", "#e0702c"], cloud=["#3a1a1c", "#5a2220", "#7a2e22"],
                 cloudy=["#2a1618", "#3a1c1c", "#4a2420", "#5a2c24"],
                 far="#2a1414", far_top="#3a1a18", mid="#1a0c0c", mid_top="#2a1210",
                 ground=["#2c1e18", "#38261e", "#443024", "#523a2a"], grit="#1c120e", edge="#5a3a26",
                 far_kind="ruins_sun", mid_kind="dead_trees", near_kind="wire", ground_kind="scorched"),
}


def _pal(t, key):
    v = t[key]
    if isinstance(v, list):
        return [hexc(c[:7]) for c in v]
    return hexc(v)


# ---- sky ----

def sky(theme, cloudy=False):
    t = THEMES[theme]
    r = rng(theme + ("cloudy" if cloudy else "sky"))
    tones = _pal(t, "cloudy" if cloudy else "sky")
    cv = Canvas(SKY_W, SKY_H)
    for y in range(SKY_H):
        f = y / float(SKY_H - 1) * (len(tones) - 1)
        i = min(len(tones) - 2, int(f))
        frac = f - i
        # Flat bands with a short dithered seam between them.
        density = 0.0 if frac < 0.75 else (frac - 0.75) / 0.25
        for x in range(SKY_W):
            cv.px[y * SKY_W + x] = tones[i + 1] if keep(x, y, density) else tones[i]
    clouds = _pal(t, "cloud") if not cloudy else [mix(tones[0], tones[1], 0.5), tones[1], tones[2]]
    n = ridge(r, SKY_W, [(8, 1.0), (20, 0.5), (40, 0.25)])
    count = 7 if not cloudy else 16
    for k in range(count):
        cx = r.uniform(0, SKY_W)
        cy = r.uniform(20, 120 if not cloudy else 160)
        length = r.uniform(60, 160) * (1.5 if cloudy else 1.0)
        height = r.uniform(10, 22) * (1.4 if cloudy else 1.0)
        for x in range(int(cx - length / 2), int(cx + length / 2)):
            u = (x - cx) / (length / 2)
            top = height * math.sqrt(max(0.0, 1 - u * u)) * (0.7 + 0.6 * n(x * 3 + k * 50))
            for y in range(int(cy - top), int(cy + top * 0.35)):
                xx = x % SKY_W
                rel = (y - (cy - top)) / max(1.0, top * 1.35)
                c = clouds[2] if rel < 0.3 else clouds[1] if rel < 0.7 else clouds[0]
                if 0 <= y < SKY_H:
                    cv.px[y * SKY_W + xx] = c
    if theme in ("boss", "desert", "iron") and not cloudy:
        sx, sy, sr = (470, 150, 26) if theme == "boss" else (120, 50, 14) if theme == "desert" else (520, 190, 40)
        sun = hexc("#f0a040") if theme == "boss" else hexc("#fff6d8") if theme == "desert" else hexc("#c0502a")
        for y in range(int(sy - sr), int(sy + sr) + 1):
            for x in range(int(sx - sr), int(sx + sr) + 1):
                d = math.hypot(x + 0.5 - sx, y + 0.5 - sy)
                if d <= sr and 0 <= y < SKY_H and (theme != "iron" or keep(x, y, 0.5)):
                    cv.set(x, y, sun if d < sr - 2 else mix(sun, tones[-1], 0.5))
    return cv


# ---- silhouettes ----

def strip(theme, which):
    t = THEMES[theme]
    kind = t[which + "_kind"]
    h = {"far": 120, "mid": 100, "near": 50}[which]
    cv = Canvas(W, h)
    r = rng(theme + which)
    body = _pal(t, which) if which != "near" else _pal(t, "mid")
    top = _pal(t, which + "_top") if which != "near" else _pal(t, "mid_top")
    KINDS[kind](cv, r, body, top, t)
    return cv


def fill_ridge(cv, fn, body, top, snow=0, rim=2):
    for x in range(cv.w):
        y0 = int(fn(x))
        for y in range(max(0, y0), cv.h):
            c = body
            if y - y0 < rim:
                c = top
            elif snow and y - y0 < snow + int(2 * math.sin(x * 0.3)) and keep(x, y, 1.0 - (y - y0) / float(snow + 2)):
                c = top
            cv.set(x, y, c)


def hills_ruins(cv, r, body, top, t):
    n = ridge(r, W, [(4, 1.0), (16, 0.4), (64, 0.1)])
    fill_ridge(cv, lambda x: cv.h - 40 - n(x) * 40, body, top)
    for _ in range(4):
        x0 = r.randrange(W)
        wdt, hgt = r.randrange(18, 34), r.randrange(16, 30)
        base = int(cv.h - 40 - n(x0) * 40) + 6
        for x in range(wdt):
            broken = hgt - int(abs(math.sin(x * 0.7)) * 8) if x > wdt // 2 else hgt
            for y in range(base - broken, base):
                xx = (x0 + x) % W
                window = (x % 7 in (2, 3)) and ((base - y) % 9 in (4, 5, 6))
                cv.set(xx, y, top if window else body)


def snow_peaks(cv, r, body, top, t):
    n = ridge(r, W, [(3, 1.0), (9, 0.6), (40, 0.15)])
    fill_ridge(cv, lambda x: cv.h - 20 - n(x) * 95, body, top, snow=18)


def tall_peaks(cv, r, body, top, t):
    n = ridge(r, W, [(2, 0.6), (6, 1.0), (24, 0.3)])
    fill_ridge(cv, lambda x: cv.h - 10 - n(x) * 108, body, top, snow=26)


def dunes(cv, r, body, top, t):
    n = ridge(r, W, [(2, 1.0), (5, 0.5)])
    fill_ridge(cv, lambda x: cv.h - 30 - n(x) * 36, body, top, rim=3)
    n2 = ridge(r, W, [(3, 1.0), (8, 0.3)])
    shade = mix(body, (90, 60, 30, 255), 0.25)
    for x in range(W):
        y0 = int(cv.h - 14 - n2(x) * 22)
        for y in range(y0, cv.h):
            cv.set(x, y, shade if (y - y0) > 2 else top)


def jungle_hills(cv, r, body, top, t):
    n = ridge(r, W, [(4, 1.0), (12, 0.5), (48, 0.3)])
    fill_ridge(cv, lambda x: cv.h - 30 - n(x) * 70, body, top)
    for _ in range(60):
        x, y = r.randrange(W), r.randrange(cv.h)
        if cv.get(x, y) is not None and cv.get(x, y - 3) is not None:
            for dy in range(3):
                for dx in range(-2, 3):
                    if keep(x + dx, y + dy, 0.7):
                        cv.set((x + dx) % W, y + dy, top)


def city_fires(cv, r, body, top, t):
    x = 0
    glow = hexc("#c0582c")
    while x < W:
        wdt = r.randrange(10, 36)
        hgt = r.randrange(24, 96)
        for xx in range(x, min(W, x + wdt)):
            jag = hgt - (int(abs(math.sin(xx * 1.1)) * 10) if r.random() < 0.4 else 0)
            for y in range(cv.h - jag, cv.h):
                lit = (xx % 5 in (1, 2)) and ((cv.h - y) % 8 in (3, 4)) and r.random() < 0.15
                cv.set(xx, y, glow if lit else body)
        x += wdt + r.randrange(0, 6)
    for _ in range(5):
        fx = r.randrange(W)
        for y in range(cv.h - 30, cv.h):
            for dx in range(-6, 7):
                if keep(fx + dx, y, 0.4 - abs(dx) * 0.05) and cv.get((fx + dx) % W, y) is not None:
                    cv.set((fx + dx) % W, y, glow)


def ruins_sun(cv, r, body, top, t):
    hills_ruins(cv, r, body, top, t)


def _tree_dead(cv, x, base, hgt, col, r):
    for y in range(base - hgt, base):
        cv.set(x % W, y, col)
        cv.set((x + 1) % W, y, col)
    for _ in range(3):
        by = base - r.randrange(hgt // 3, hgt)
        d = r.choice((-1, 1))
        for k in range(r.randrange(3, 8)):
            cv.set((x + d * k) % W, by - k // 2, col)


def dead_trees(cv, r, body, top, t):
    n = ridge(r, W, [(6, 1.0), (24, 0.3)])
    fill_ridge(cv, lambda x: cv.h - 14 - n(x) * 14, body, top)
    for _ in range(9):
        x = r.randrange(W)
        _tree_dead(cv, x, int(cv.h - 14 - n(x) * 14) + 2, r.randrange(30, 70), body, r)


def pines(cv, r, body, top, t):
    n = ridge(r, W, [(6, 1.0), (20, 0.3)])
    fill_ridge(cv, lambda x: cv.h - 18 - n(x) * 14, body, top, snow=3)
    for _ in range(48):
        x = r.randrange(W)
        base = int(cv.h - 18 - n(x) * 14) + 4
        hgt = r.randrange(26, 62)
        for k in range(hgt):
            # tiers: each widens downward and starts again a little narrower
            tier = (k % 8) / 8.0
            half = (k / float(hgt)) * hgt * 0.22 * (0.75 + 0.25 * tier) + 0.5
            y = base - hgt + k
            for dx in range(-int(half), int(half) + 1):
                snow = (k % 8) == 0 and k > 2 and abs(dx) <= half * 0.7
                cv.set((x + dx) % W, y, top if snow or k < 2 else body)


def mesas_palms(cv, r, body, top, t):
    for _ in range(3):
        x0, wdt, hgt = r.randrange(W), r.randrange(60, 120), r.randrange(30, 60)
        for x in range(wdt):
            slope = min(x, wdt - x) * 4.0
            hh = min(hgt, int(slope))
            for y in range(cv.h - hh, cv.h):
                cv.set((x0 + x) % W, y, top if cv.h - y > hh - 2 else body)
    trunk = mix(body, (60, 40, 20, 255), 0.4)
    leaf = hexc("#5a6a30")
    for _ in range(7):
        x = r.randrange(W)
        hgt = r.randrange(34, 60)
        lean = r.uniform(-0.25, 0.25)
        for k in range(hgt):
            cv.set(int(x + lean * k) % W, cv.h - 1 - k, trunk)
        tx, ty = int(x + lean * hgt), cv.h - hgt
        for a in range(0, 360, 40):
            for k in range(12):
                ang = math.radians(a)
                cv.set(int(tx + math.cos(ang) * k) % W, int(ty + math.sin(ang) * k * 0.5 + k * k * 0.05), leaf)


def jungle_trees(cv, r, body, top, t):
    n = ridge(r, W, [(8, 1.0), (32, 0.4)])
    fill_ridge(cv, lambda x: cv.h - 40 - n(x) * 30, body, top)
    for _ in range(26):
        x = r.randrange(W)
        cy = int(cv.h - 50 - n(x) * 30) - r.randrange(0, 20)
        rad = r.randrange(10, 20)
        for y in range(cy - rad, cy + rad):
            for dx in range(-rad, rad + 1):
                d = math.hypot(dx, y - cy)
                if d < rad and 0 <= y < cv.h:
                    cv.set((x + dx) % W, y, top if (dx + (y - cy)) < -rad * 0.5 and keep(x + dx, y, 0.6) else body)
        for k in range(cv.h - cy):
            cv.set(x % W, cy + k, body)


def factories(cv, r, body, top, t):
    x = 0
    while x < W:
        wdt = r.randrange(30, 60)
        hgt = r.randrange(20, 40)
        for xx in range(x, min(W, x + wdt)):
            saw = (xx - x) % 12
            for y in range(cv.h - hgt - (saw // 2), cv.h):
                cv.set(xx, y, body)
        cx = x + r.randrange(4, max(5, wdt - 6))
        ch = r.randrange(50, 90)
        for y in range(cv.h - ch, cv.h):
            for dx in range(4):
                cv.set((cx + dx) % W, y, body if dx else top)
        x += wdt + r.randrange(4, 20)


def gate_cliffs(cv, r, body, top, t):
    n = ridge(r, W, [(5, 1.0), (15, 0.5), (60, 0.2)])
    fill_ridge(cv, lambda x: cv.h - 20 - n(x) * 70, body, top)
    # the gate: two towers and an arch
    gx = 300
    for x in range(gx, gx + 70):
        for y in range(cv.h - 70, cv.h):
            tower = x < gx + 16 or x > gx + 54
            arch = not tower and y > cv.h - 40 + int(abs(x - gx - 35) * 0.3)
            if tower or not arch:
                crenel = y < cv.h - 66 and (x % 6) < 3
                if not crenel or tower:
                    cv.set(x, y - (8 if tower else 0), top if (x - gx) % 16 == 0 else body)


def rubble(cv, r, body, top, t):
    for _ in range(14):
        x, wdt, hgt = r.randrange(W), r.randrange(12, 40), r.randrange(6, 18)
        for xx in range(wdt):
            hh = int(hgt * math.sin(math.pi * xx / wdt) * (0.7 + 0.3 * r.random()))
            for y in range(cv.h - hh, cv.h):
                cv.set((x + xx) % W, y, top if y == cv.h - hh else body)
    for _ in range(5):
        x = r.randrange(W)
        for k in range(r.randrange(14, 30)):
            cv.set((x + k // 4) % W, cv.h - 1 - k, body)


def wire(cv, r, body, top, t):
    for x in range(0, W, 32):
        px = x + r.randrange(0, 8)
        for y in range(cv.h - 18, cv.h):
            cv.set(px % W, y, body)
    for x in range(W):
        for k in (0, 1):
            y = cv.h - 14 + k * 6 + int(round(math.sin(x * 0.5 + k) * 1.5))
            if x % 4 != 0:
                cv.set(x, y, body)


def ferns(cv, r, body, top, t):
    for _ in range(40):
        x = r.randrange(W)
        hgt = r.randrange(10, 30)
        for a in (-60, -30, 0, 30, 60):
            for k in range(hgt):
                ang = math.radians(a - 90)
                yy = cv.h - 1 + math.sin(ang) * k + k * k * 0.02
                cv.set(int(x + math.cos(ang) * k) % W, int(yy), top if k > hgt * 0.7 else body)


KINDS = {"hills_ruins": hills_ruins, "snow_peaks": snow_peaks, "tall_peaks": tall_peaks, "dunes": dunes,
         "jungle_hills": jungle_hills, "city_fires": city_fires, "ruins_sun": ruins_sun, "dead_trees": dead_trees,
         "pines": pines, "mesas_palms": mesas_palms, "jungle_trees": jungle_trees, "factories": factories,
         "gate_cliffs": gate_cliffs, "rubble": rubble, "wire": wire, "ferns": ferns}


# ---- ground ----

def ground(theme):
    t = THEMES[theme]
    r = rng(theme + "ground")
    tones = _pal(t, "ground")
    grit, edge = _pal(t, "grit"), _pal(t, "edge")
    cv = Canvas(W, GROUND_H)
    n1 = Noise2(r, W, GROUND_H, 8, 14)
    n2 = Noise2(r, W, GROUND_H, 24, 40)
    for y in range(GROUND_H):
        for x in range(W):
            v = n1(x, y) * 0.65 + n2(x, y) * 0.35
            # rows nearer the viewer (lower) a little darker for depth
            v -= (y / GROUND_H) * 0.12
            k = 0 if v < 0.27 else 1 if v < 0.5 else 2 if v < 0.73 else 3
            c = tones[k]
            if k in (1, 2) and not keep(x, y, 0.5 + (v - 0.42) * 3):
                c = tones[k - 1]
            cv.px[y * W + x] = c
    # the edge where the ground meets the backdrop
    en = Noise1(r, W, 64)
    for x in range(W):
        e = int(4 + en(x) * 6)
        for y in range(e):
            cv.set(x, y, edge if y > 1 else tones[3])
    kind = t["ground_kind"]
    # stones / tufts / prints
    for _ in range(260):
        x, y = r.randrange(W), r.randrange(12, GROUND_H)
        if kind in ("mud", "ash", "scorched", "rock"):
            s = r.choice((1, 1, 2))
            cv.rect(x, y, s + 1, s, grit)
            cv.set(x, y - 1, tones[3])
        elif kind in ("snow",):
            cv.set(x, y, grit if r.random() < 0.5 else tones[3])
        elif kind in ("sand",):
            cv.set(x, y, grit if r.random() < 0.3 else tones[3])
            cv.set(x + 1, y, tones[3])
        else:  # jungle grass tufts
            for k in range(3):
                cv.set(x + k - 1, y - (1 if k == 1 else 0), edge if k == 1 else tones[3])
    if kind in ("mud", "scorched"):
        water = hexc("#5a6670") if kind == "mud" else hexc("#3a2a22")
        for _ in range(10):
            x, y = r.randrange(W), r.randrange(30, GROUND_H - 10)
            rx, ry = r.randrange(8, 20), r.randrange(2, 4)
            for yy in range(y - ry, y + ry + 1):
                for xx in range(x - rx, x + rx + 1):
                    if ((xx - x) / float(rx)) ** 2 + ((yy - y) / float(ry)) ** 2 <= 1:
                        cv.set(xx % W, yy, water if yy > y - ry + 1 else tones[3])
    if kind == "rock" or kind == "snow":
        snow = hexc("#e4eaf0")
        for _ in range(12 if kind == "rock" else 0):
            x, y = r.randrange(W), r.randrange(20, GROUND_H - 10)
            rx, ry = r.randrange(10, 24), r.randrange(3, 6)
            for yy in range(y - ry, y + ry + 1):
                for xx in range(x - rx, x + rx + 1):
                    d = ((xx - x) / float(rx)) ** 2 + ((yy - y) / float(ry)) ** 2
                    if d <= 1 and keep(xx, yy, 1.6 - d * 1.2):
                        cv.set(xx % W, yy, snow)
    return cv


def layers(theme):
    """[(name, Canvas, relativeVelocity, bottom y, opaque)] from back to front."""
    t = THEMES[theme]
    out = [("sky", sky(theme), 0.0, 0.5, True),
           ("far", strip(theme, "far"), 0.12, 0.62, False),
           ("mid", strip(theme, "mid"), 0.35, 0.7, False)]
    if t["near_kind"]:
        out.append(("near", strip(theme, "near"), 0.65, 0.76, False))
    out.append(("ground", ground(theme), 1.0, -0.9, True))
    return out


def composite(theme, width=640, offset=0, parts=None):
    """The view of the unzoomed camera: 640x360 art pixels with the ground's top at row 190."""
    view = Canvas(width, 360)
    for name, cv, vel, bottom, opaque in (parts or layers(theme)):
        top_row = int(round((2.7 - bottom) * 100)) - cv.h
        shift = int(offset * vel)
        for x in range(width):
            sx = (x + shift) % cv.w
            for y in range(cv.h):
                v = cv.px[y * cv.w + sx]
                if v is not None and 0 <= top_row + y < 360:
                    view.px[(top_row + y) * width + x] = v
    return view
