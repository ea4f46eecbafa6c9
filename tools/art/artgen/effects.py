"""One-shot effects, projectiles and trails as short frame sequences in the shared palette.

Fading is done by dithering (pixels drop out in a fixed pattern), not by translucency, so the
effects stay crisp and every sheet keeps a small palette. Flashes and fire are meant to be drawn
additively; the rest alpha-blended (`blend` in their descriptions).
"""

import math
import random
import zlib

from . import palette
from .raster import Canvas

F = palette.FLASH
S = palette.SMOKE
B = palette.BLOOD
D = palette.DUST
FL = palette.SHARED["flame"]


def rng(name):
    return random.Random(zlib.crc32(name.encode("utf-8")))


BAYER = [[0, 8, 2, 10], [12, 4, 14, 6], [3, 11, 1, 9], [15, 7, 13, 5]]


def keep(x, y, density):
    """Ordered dither: True for the share `density` (0..1) of pixels."""
    return BAYER[y % 4][x % 4] < density * 16


def blob(cv, cx, cy, r, colour, density=1.0, shade=None):
    """A round puff; `shade(dx, dy, d)` may pick the colour by position (light from upper left)."""
    for y in range(int(math.floor(cy - r)), int(math.ceil(cy + r)) + 1):
        for x in range(int(math.floor(cx - r)), int(math.ceil(cx + r)) + 1):
            dx, dy = x + 0.5 - cx, y + 0.5 - cy
            d = math.hypot(dx, dy)
            if d <= r and keep(x, y, density):
                cv.set(x, y, shade(dx, dy, d / r) if shade else colour)


def smoke_shade(base):
    def f(dx, dy, d):
        lit = -dx - dy
        k = base + (1 if lit > d * 1.2 else 0) - (1 if lit < -d * 1.2 else 0)
        return S[max(0, min(4, k))]
    return f


def fire_shade(dx, dy, d):
    if d < 0.35:
        return F[0]
    if d < 0.6:
        return F[1]
    if d < 0.85:
        return F[2]
    return F[3]


# ---- the effects ----

def muzzle_flash(size, frames):
    out = []
    for k in range(frames):
        cv = Canvas(size, size)
        c = size // 2
        length = [0.55, 0.8, 0.5, 0.3][k % 4] * size * 0.5
        width = [0.35, 0.5, 0.3, 0.2][k % 4] * size * 0.5
        for x in range(size):
            for y in range(size):
                dx, dy = x + 0.5 - c * 0.6, y + 0.5 - c
                if dx < -2:
                    continue
                t = dx / max(1.0, length)
                half = width * (1 - t) + (1.0 if t < 0.2 else 0)
                if 0 <= t <= 1 and abs(dy) <= half:
                    q = abs(dy) / max(0.5, half)
                    cv.set(x, y, F[0] if q < 0.35 and t < 0.5 else F[1] if q < 0.7 else F[2])
        # the star points above and below
        if k < 2:
            for dy in range(1, int(width) + 2):
                cv.set(int(c * 0.6) + 1, c - dy - 1, F[2])
                cv.set(int(c * 0.6) + 1, c + dy, F[2])
        out.append(cv)
    return out


def explosion(size, frames, name):
    r = rng(name)
    puffs = [(r.uniform(-0.25, 0.25), r.uniform(-0.25, 0.1), r.uniform(0.45, 0.7)) for _ in range(7)]
    debris = [(r.uniform(0, 2 * math.pi), r.uniform(0.5, 1.0)) for _ in range(10)]
    out = []
    for k in range(frames):
        t = k / float(frames - 1)
        cv = Canvas(size, size)
        c = size / 2.0
        ground = size * 0.78
        grow = 0.3 + 0.7 * min(1.0, t * 2.2)
        for px, py, pr in puffs:
            cx, cy = c + px * size * grow, ground - size * 0.25 * grow + py * size * grow - t * size * 0.12
            rad = pr * size * 0.32 * grow
            if t < 0.35:
                blob(cv, cx, cy, rad, None, shade=fire_shade)
            elif t < 0.6:
                blob(cv, cx, cy, rad, None, shade=smoke_shade(1))
                blob(cv, cx, cy + rad * 0.2, rad * (0.6 - (t - 0.35) * 1.6), None, shade=fire_shade)
            else:
                blob(cv, cx, cy, rad, None, density=max(0.15, 1.3 - t * 1.2), shade=smoke_shade(2))
        if 0.1 < t < 0.7:
            for a, sp in debris:
                d = size * 0.45 * sp * (t / 0.7)
                x, y = c + math.cos(a) * d, ground - abs(math.sin(a)) * d * 1.2 + (t * t) * size * 0.3
                cv.set(int(x), int(y), palette.OUTLINE if sp > 0.75 else D[0])
        out.append(cv)
    return out


def smoke_puff(size, frames, name):
    r = rng(name)
    puffs = [(r.uniform(-0.2, 0.2), r.uniform(-0.1, 0.15), r.uniform(0.35, 0.6)) for _ in range(4)]
    out = []
    for k in range(frames):
        t = k / float(frames - 1)
        cv = Canvas(size, size)
        c = size / 2.0
        for px, py, pr in puffs:
            cx, cy = c + px * size * (0.5 + t), c + py * size - t * size * 0.2
            blob(cv, cx, cy, pr * size * 0.35 * (0.5 + t * 0.8), None,
                 density=max(0.12, 1.2 - t * 1.1), shade=smoke_shade(3 if t < 0.5 else 2))
        out.append(cv)
    return out


def flame_jet(w, h, frames, name):
    r = rng(name)
    out = []
    for k in range(frames):
        cv = Canvas(w, h)
        c = h / 2.0
        for i in range(w):
            t = i / float(w)
            wob = math.sin(t * 9 + k * 1.7) * 1.2 * t
            half = 1.2 + t * h * 0.42 * (1 - max(0.0, t - 0.75) * 3)
            for y in range(h):
                dy = abs(y + 0.5 - c - wob)
                if dy <= half and (t < 0.8 or keep(i + k, y, 1.6 - t * 1.4)):
                    q = dy / max(0.5, half)
                    col = FL[3] if q < 0.3 and t < 0.5 else FL[2] if q < 0.6 else FL[1] if q < 0.85 else FL[0]
                    if t > 0.85:
                        col = S[1] if (i + y + k) % 2 else FL[0]
                    cv.set(i, y, col)
        for _ in range(4):
            x, y = r.randrange(w // 3, w), r.randrange(h)
            cv.set(x, y, FL[3])
        out.append(cv)
    return out


def bullet_impact(size, frames):
    out = []
    for k in range(frames):
        cv = Canvas(size, size)
        c = size / 2.0
        if k == 0:
            for dx, dy in ((0, 0), (1, 0), (-1, 0), (0, -1), (0, 1)):
                cv.set(int(c + dx), int(c + dy), F[0] if (dx, dy) == (0, 0) else F[1])
        spray = [(-3, -4), (-1, -6), (2, -5), (4, -3), (-5, -2), (1, -3)]
        for i, (sx, sy) in enumerate(spray):
            t = (k + 1) / float(frames)
            x, y = c + sx * t * 1.2, c + sy * t * 1.2 + (t * t) * 5
            if k < frames - 1 or i % 2:
                cv.set(int(x), int(y), D[i % 3])
        if k >= 1:
            blob(cv, c, c - k * 0.6, 1.2 + k * 0.6, None, density=max(0.2, 1 - k * 0.2), shade=smoke_shade(2))
        out.append(cv)
    return out


def blood(size, frames, name, drops):
    r = rng(name)
    parts = [(r.uniform(-math.pi * 0.9, -math.pi * 0.1), r.uniform(0.4, 1.0)) for _ in range(drops)]
    out = []
    for k in range(frames):
        cv = Canvas(size, size)
        t = (k + 1) / float(frames)
        c = size / 2.0
        if k < 2:
            blob(cv, c, c, 1.5 + k, B[1])
        for i, (a, sp) in enumerate(parts):
            d = size * 0.45 * sp * t
            x, y = c + math.cos(a) * d, c + math.sin(a) * d + t * t * size * 0.35
            cv.set(int(x), int(y), B[2] if i % 3 == 0 else B[1])
            if sp > 0.7 and k < frames - 1:
                cv.set(int(x - math.cos(a)), int(y - math.sin(a)), B[0])
        out.append(cv)
    return out


def death_dust(size, frames, name):
    r = rng(name)
    puffs = [(r.uniform(-0.35, 0.35), r.uniform(0.25, 0.45)) for _ in range(6)]
    out = []
    for k in range(frames):
        t = k / float(frames - 1)
        cv = Canvas(size, size)
        base = size * 0.8
        for px, pr in puffs:
            cx = size / 2.0 + px * size * (0.6 + t * 0.8)
            blob(cv, cx, base - t * size * 0.15, pr * size * 0.3 * (0.6 + t), None,
                 density=max(0.1, 1.1 - t), shade=lambda dx, dy, d: D[2] if dx + dy < 0 else D[1])
        out.append(cv)
    return out


def gas_puff(size, frames, name):
    g = palette.SHARED["gas"]
    r = rng(name)
    puffs = [(r.uniform(-0.25, 0.25), r.uniform(-0.2, 0.2), r.uniform(0.4, 0.6)) for _ in range(5)]
    out = []
    for k in range(frames):
        t = k / float(frames - 1)
        cv = Canvas(size, size)
        c = size / 2.0
        for px, py, pr in puffs:
            blob(cv, c + px * size, c + py * size - t * 2, pr * size * 0.38 * (0.7 + t * 0.5), None,
                 density=max(0.25, 0.95 - t * 0.6),
                 shade=lambda dx, dy, d: g[3] if dx + dy < -d * 0.6 else g[2] if d < 0.6 else g[1])
        out.append(cv)
    return out


def fire_loop(w, h, frames, name):
    out = []
    for k in range(frames):
        cv = Canvas(w, h)
        for tongue in range(3):
            cx = w / 2.0 + (tongue - 1) * w * 0.22
            hgt = h * (0.55 + 0.35 * ((k + tongue * 2) % frames) / frames) * (1 if tongue == 1 else 0.7)
            for j in range(int(hgt)):
                t = j / hgt
                half = (w * 0.22) * (1 - t) + 0.5
                sway = math.sin((k + j * 0.5 + tongue) * 1.3) * t * 1.5
                for x in range(int(cx - half + sway), int(cx + half + sway) + 1):
                    q = abs(x + 0.5 - cx - sway) / half
                    col = FL[3] if q < 0.3 and t < 0.4 else FL[2] if q < 0.6 else FL[1] if t < 0.7 else FL[0]
                    cv.set(x, h - 1 - j, col)
        out.append(cv)
    return out


def trail(w, h):
    cv = Canvas(w, h)
    for x in range(w):
        t = x / float(w - 1)
        for y in range(h):
            edge = abs(y + 0.5 - h / 2.0) / (h / 2.0)
            if edge < 0.5 + t * 0.5 and keep(x, y, t * 1.2):
                cv.set(x, y, F[0] if edge < 0.4 and t > 0.6 else F[1] if t > 0.3 else F[2])
    return [cv]


# name: (frames function, frame size, fps, blend, loop)
EFFECTS = {
    "MuzzleFlashSmallFX": (lambda: muzzle_flash(16, 3), (16, 16), 20, "additive", False),
    "MuzzleFlashLargeFX": (lambda: muzzle_flash(32, 4), (32, 32), 20, "additive", False),
    "ExplosionSmallFX": (lambda: explosion(32, 7, "ExplosionSmallFX"), (32, 32), 14, "alpha", False),
    "ExplosionLargeFX": (lambda: explosion(64, 9, "ExplosionLargeFX"), (64, 64), 14, "alpha", False),
    "FlameFX": (lambda: flame_jet(64, 24, 6, "FlameFX"), (64, 24), 14, "additive", True),
    "SmokePuffFX": (lambda: smoke_puff(32, 8, "SmokePuffFX"), (32, 32), 10, "alpha", False),
    "BulletImpactFX": (lambda: bullet_impact(16, 5), (16, 16), 16, "alpha", False),
    "BloodSplatterFX": (lambda: blood(16, 5, "BloodSplatterFX", 7), (16, 16), 16, "alpha", False),
    "BloodSplashFX": (lambda: blood(24, 6, "BloodSplashFX", 12), (24, 24), 14, "alpha", False),
    "DeadStateParticleSystem": (lambda: death_dust(32, 6, "DeadStateParticleSystem"), (32, 32), 10, "alpha",
                                False),
    "FireFX": (lambda: fire_loop(16, 24, 6, "FireFX"), (16, 24), 12, "additive", True),
    "GasPuffFX": (lambda: gas_puff(32, 6, "GasPuffFX"), (32, 32), 8, "alpha", False),
    "Trail01": (lambda: trail(32, 4), (32, 4), 1, "additive", False),
}


# ---- projectiles: small sprites flying along an arc, facing right ----

def projectile_frames(key):
    from .shade import Painter, shade
    out = []
    for k in range(2):
        if key == "Rocket":
            pt = Painter(16, 8)
            pt.next()
            pt.c.capsule((4, 3.5), (12, 3.5), 2.6, 2.6, pt.cell("paint", 0), round_ends=False)
            pt.next()
            pt.c.capsule((12, 3.5), (14, 3.5), 2.6, 1.0, pt.cell("metal", 1))
            pt.next()
            pt.c.poly([(3, 1), (6, 3), (6, 4), (3, 6)], pt.cell("metal", -1))
            cv = shade(pt.c, "player")
            for x in range(0, 3):
                cv.set(x, 3, F[1] if (x + k) % 2 else F[0])
                cv.set(x, 4, F[2])
        elif key == "MortarShell":
            pt = Painter(8, 8)
            pt.next()
            pt.c.ellipse(4.5, 4, 2.6, 1.8, pt.cell("paint", 0))
            pt.next()
            pt.c.rect(1, 3, 2, 2, pt.cell("metal", -1))
            cv = shade(pt.c, "player")
        elif key == "Shell":
            pt = Painter(12, 6)
            pt.next()
            pt.c.capsule((3, 3), (9, 3), 2.4, 2.4, pt.cell("brass", 0), round_ends=False)
            pt.next()
            pt.c.capsule((9, 3), (10.5, 3), 2.4, 1.0, pt.cell("metal", 1))
            cv = shade(pt.c, "player")
            cv.set(0, 3, S[3] if k else S[2])
        else:  # Bomb
            pt = Painter(16, 8)
            pt.next()
            pt.c.ellipse(9, 4, 4.5, 2.2, pt.cell("metal", 0))
            pt.next()
            pt.c.poly([(2, 1), (5, 3), (5, 5), (2, 7)], pt.cell("metal", -1))
            pt.next()
            pt.c.rect(8, 2, 1, 4, pt.cell("accent", 1))
            cv = shade(pt.c, "enemy")
        out.append(cv)
    return out


PROJECTILES = ["Rocket", "MortarShell", "Shell", "Bomb"]
