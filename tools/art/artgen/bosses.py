"""The six bosses: big machines (and one giant) drawn in groups, so that the same drawing gives the
pixel sheet and the pieces of the boss's armature: "drive" (tracks, wheels or legs, one look per
step), "hull" and "gun" (turret and barrel, which recoils)."""

import math

from . import humanoid, palette, poses, shade
from .machines import barrel, big_flash, emblem, fire_tongues, rivets, slit, smoke_puffs, track_loop, wheel
from .raster import Canvas
from .shade import Cell, Painter


class Look:
    def __init__(self, phase=0, recoil=0.0, bob=0, wreck=False):
        self.phase, self.recoil, self.bob, self.wreck = phase, recoil, bob, wreck


PAINT = {"colossus": "steel", "train": "paintwhite", "walker": "jungle", "siege": "slate",
         "assault_gun": "paint"}
_paint = ["paint"]


def _p(wreck):
    return "burnt" if wreck else _paint[0]


def colossus(pt, lk, side):
    w, h = pt.c.w, pt.c.h
    G = h - 3
    y = G - lk.bob
    pt.group = "drive"
    track = [(6, y - 16), (14, y - 22), (146, y - 22), (154, y - 14), (146, y), (14, y)]
    track_loop(pt, track, lk.phase, [22, 38, 54, 70, 86, 102, 118, 134], 6.5, y - 9, wreck=lk.wreck)
    pt.group = "hull"
    pt.next()
    pt.c.poly([(4, y - 22), (10, y - 42), (128, y - 42), (156, y - 28), (156, y - 20), (4, y - 20)],
              pt.cell(_p(lk.wreck), 0))
    pt.next()
    pt.c.rect(8, int(y - 26), 146, 3, pt.cell("paint2" if not lk.wreck else "burnt", 0))
    rivets(pt, range(12, 128, 6), y - 39, "paint")
    rivets(pt, range(12, 150, 6), y - 30, "paint")
    emblem(pt, 30, y - 33, side)
    pt.next()
    pt.c.rect(110, int(y - 50), 18, 8, pt.cell(_p(lk.wreck), 0))  # small front turret
    m2 = barrel(pt, 126, y - 47, 18, 1.6, recoil=lk.recoil * 0.5)
    pt.group = "gun"
    pt.next()
    tur = [(36, y - 42), (40, y - 62), (96, y - 62), (104, y - 54), (104, y - 42)]
    pt.c.poly(tur, pt.cell(_p(lk.wreck), 0))
    rivets(pt, range(44, 98, 6), y - 59, "paint")
    pt.next()
    pt.c.rect(52, int(y - 67), 16, 5, pt.cell(_p(lk.wreck), 0))
    pt.next()
    pt.c.rect(70, int(y - 72), 2, 10, pt.cell("accent", 1))  # pennant pole
    pt.c.rect(72, int(y - 72), 6, 3, pt.cell("accent", 0))
    m = barrel(pt, 102, y - 55, 40, 3.2, brake=True, recoil=lk.recoil, angle=8 if lk.wreck else 0)
    barrel(pt, 102, y - 48, 34, 2.6, recoil=lk.recoil, angle=10 if lk.wreck else 0)
    return [m, m2]


def train(pt, lk, side):
    G = pt.c.h - 3
    y = G - lk.bob
    pt.group = "drive"
    pt.next()
    pt.c.rect(0, int(y - 2), pt.c.w, 2, pt.cell("steel", 0))   # the rail
    for k, wx in enumerate([30, 52, 74, 96, 118, 150, 172]):
        wheel(pt, wx, y - 9, 8 if k < 5 else 6, lk.phase, lk.wreck)
    pt.next()
    rod = 4 * math.cos(lk.phase * math.pi / 3)
    pt.c.capsule((30 + rod, y - 9), (96 + rod, y - 9), 1.6, 1.6, pt.cell("metal", 1))
    pt.group = "hull"
    pt.next()
    pt.c.rect(16, int(y - 22), 170, 6, pt.cell("metal", -1))   # frame
    pt.next()
    pt.c.capsule((40, y - 33), (150, y - 33), 22, 22, pt.cell(_p(lk.wreck), 0), round_ends=False)  # boiler
    for x in range(48, 150, 14):
        pt.next()
        pt.c.rect(x, int(y - 44), 2, 22, pt.cell("paint2" if not lk.wreck else "burnt", 0))
    pt.next()
    pt.c.poly([(150, y - 44), (176, y - 44), (190, y - 18), (150, y - 18)], pt.cell(_p(lk.wreck), 0))  # cowcatcher
    pt.next()
    pt.c.rect(8, int(y - 58), 34, 40, pt.cell(_p(lk.wreck), 0))  # cab
    slit(pt, 16, y - 50, 8)
    slit(pt, 28, y - 50, 8)
    pt.next()
    pt.c.rect(130, int(y - 60), 10, 16, pt.cell("metal", 0))     # stack
    pt.next()
    pt.c.rect(128, int(y - 62), 14, 3, pt.cell("metal", 1))
    if not lk.wreck:
        pt.next()
        for x in range(44, 150, 4):
            pt.c.rect(x, int(y - 45), 3, 2, pt.cell("ice", 0 if x % 8 else 1))
    emblem(pt, 24, y - 34, side)
    pt.group = "gun"
    pt.next()
    pt.c.ellipse(88, y - 48, 20, 8, pt.cell(_p(lk.wreck), 0))
    pt.next()
    pt.c.rect(76, int(y - 58), 12, 4, pt.cell(_p(lk.wreck), 0))
    m = barrel(pt, 106, y - 50, 40, 3.4, brake=True, recoil=lk.recoil, angle=10 if lk.wreck else 0)
    return [m]


def assault_gun(pt, lk, side):
    G = pt.c.h - 3
    y = G - lk.bob
    pt.group = "drive"
    track = [(10, y - 12), (16, y - 18), (140, y - 18), (148, y - 11), (140, y), (16, y)]
    track_loop(pt, track, lk.phase, [26, 42, 58, 74, 90, 106, 122, 136], 5.2, y - 7, wreck=lk.wreck)
    pt.group = "hull"
    pt.next()
    pt.c.poly([(8, y - 18), (14, y - 34), (104, y - 36), (148, y - 22), (150, y - 16), (8, y - 16)],
              pt.cell("sand" if not lk.wreck else "burnt", 0))
    for x in range(20, 140, 17):
        pt.next()
        pt.c.ellipse(x, y - 26 + (x % 3), 6, 3, pt.cell("dirt" if not lk.wreck else "burnt", 0))
    slit(pt, 112, y - 30, 8)
    emblem(pt, 40, y - 26, side)
    pt.group = "tail"
    # the sting: a rocket rack raised over the back on a jointed arm
    pt.next()
    pt.c.capsule((24, y - 34), (16, y - 50), 4, 3, pt.cell(_p(lk.wreck), 0))
    pt.next()
    pt.c.capsule((16, y - 50), (30, y - 58), 3, 3, pt.cell(_p(lk.wreck), 0))
    pt.next()
    pt.c.rect(28, int(y - 62), 16, 8, pt.cell("metal", 0))
    for k in range(3):
        pt.next()
        pt.c.rect(44, int(y - 61 + k * 2.6), 4, 2, pt.cell("accent", 1))
    pt.group = "gun"
    pt.next()
    pt.c.rect(100, int(y - 32), 12, 10, pt.cell("sand" if not lk.wreck else "burnt", 1))
    m = barrel(pt, 110, y - 27, 46, 3.0, brake=True, recoil=lk.recoil, angle=8 if lk.wreck else 0)
    return [m, (48, y - 59)]


def walker(pt, lk, side):
    G = pt.c.h - 3
    y = G - lk.bob
    pt.group = "drive"
    ph = lk.phase * math.pi / 3
    for k, (hx, off) in enumerate([(48, 0.0), (80, math.pi)]):
        a = 26 * math.sin(ph + off) if not lk.wreck else (40 if k else -30)
        knee = (hx + math.sin(math.radians(a)) * 22, y - 44 + math.cos(math.radians(a)) * 22)
        foot = (knee[0] - 6 + 4 * math.sin(ph + off), min(float(y - 3), knee[1] + 20))
        tone = -1 if k == 0 else 0
        pt.next()
        pt.c.capsule((hx, y - 46), knee, 8, 7, pt.cell("steel" if not lk.wreck else "burnt", tone))
        pt.next()
        pt.c.capsule(knee, foot, 7, 6, pt.cell("steel" if not lk.wreck else "burnt", tone))
        pt.next()
        pt.c.rect(int(foot[0] - 8), int(foot[1] - 1), 18, 4, pt.cell("metal", tone))
        if not lk.wreck:
            pt.next()
            for j in range(0, 20, 3):
                t = j / 20.0
                pt.c.set(int(hx + (knee[0] - hx) * t + (j % 2)), int(y - 46 + (knee[1] - y + 46) * t),
                         pt.cell("vine", 1 - (j % 2)))
    pt.group = "hull"
    pt.next()
    pt.c.poly([(18, y - 46), (24, y - 78), (104, y - 80), (116, y - 66), (112, y - 44)],
              pt.cell(_p(lk.wreck), 0))
    rivets(pt, range(28, 104, 7), y - 74, "paint")
    slit(pt, 92, y - 70, 12)
    emblem(pt, 40, y - 62, side)
    if not lk.wreck:
        for x in range(24, 110, 6):
            pt.next()
            length = 4 + (x * 7) % 11
            for j in range(length):
                pt.c.set(x + (j % 3 == 0), int(y - 79 + j), pt.cell("vine", (j + x) % 3 - 1))
    pt.group = "gun"
    pt.next()
    pt.c.rect(100, int(y - 62), 14, 10, pt.cell(_p(lk.wreck), 1))
    m = barrel(pt, 112, y - 58, 14, 3.0, recoil=lk.recoil)
    m2 = barrel(pt, 112, y - 54, 12, 2.0, recoil=lk.recoil * 0.5)
    return [m, m2]


def siege(pt, lk, side):
    G = pt.c.h - 3
    y = G - lk.bob
    pt.group = "drive"
    track = [(4, y - 18), (14, y - 26), (176, y - 26), (188, y - 16), (176, y), (14, y)]
    track_loop(pt, track, lk.phase, [24, 42, 60, 78, 96, 114, 132, 150, 168], 7.4, y - 10, wreck=lk.wreck)
    pt.group = "hull"
    pt.next()
    pt.c.poly([(4, y - 26), (12, y - 48), (150, y - 48), (188, y - 30), (188, y - 24), (4, y - 24)],
              pt.cell(_p(lk.wreck), 0))
    pt.next()
    pt.c.rect(10, int(y - 30), 176, 3, pt.cell("paint2" if not lk.wreck else "burnt", 0))
    rivets(pt, range(16, 150, 7), y - 45, "paint")
    if not lk.wreck:
        pt.next()
        for x in range(14, 150, 5):
            pt.c.rect(x, int(y - 50), 4, 2, pt.cell("white", 1 if x % 10 else 0))
    emblem(pt, 34, y - 38, side)
    pt.group = "gun"
    pt.next()
    pt.c.poly([(50, y - 48), (56, y - 66), (120, y - 66), (132, y - 56), (132, y - 48)], pt.cell(_p(lk.wreck), 0))
    pt.next()
    pt.c.rect(64, int(y - 72), 20, 6, pt.cell(_p(lk.wreck), 0))
    m = barrel(pt, 118, y - 62, 58, 5.0, brake=True, recoil=lk.recoil, angle=-22 if not lk.wreck else 4)
    return [m]


SHAPES = {"colossus": colossus, "train": train, "assault_gun": assault_gun, "walker": walker, "siege": siege}


def render(entry, side, lk):
    w, h = entry["size"]
    _paint[0] = PAINT.get(entry["shape"], "paint")
    pt = Painter(w, h)
    muzzles = SHAPES[entry["shape"]](pt, lk, side)
    return pt, muzzles


def warlord_frames(entry, side):
    """The giant: the flame trooper's figure at double size with heavier armour."""
    from .troops import _kit
    role = dict(weapon="flamer", idle_hold="low", run_hold="low", attack="flame_aim", burst=True,
                recoil=0.3, run_lean=8)
    kit = _kit(dict(head="mask_helmet", kit=dict(tanks=True, bandolier=True)), side)
    states = {}
    muzzle_at = None
    seqs = [("Idle", poses.idle(role)), ("Run", poses.run(role, 6)), ("Attack", poses.attack(role)),
            ("Die", poses.die(role))]
    for name, seq in seqs:
        frames = []
        for pose, fl in seq:
            pt, muzzle = humanoid.draw(pose, kit, 32, 32)
            big = shade.shade(pt.c, side, outline=False).scaled(2)
            # Redraw the outline at single pixels and add plate seams so the giant keeps fine detail.
            cv = big.outline(palette.OUTLINE)
            for yy in range(1, cv.h - 1):
                for xx in range(1, cv.w - 1):
                    v = big.get(xx, yy)
                    if v is not None and (xx + yy * 3) % 11 == 0 and big.get(xx + 1, yy) == v:
                        cv.set(xx, yy, tuple(max(0, c - 26) for c in v[:3]) + (255,))
            if fl and muzzle is not None:
                from .troops import flame_tongue
                m = (muzzle[0] * 2, muzzle[1] * 2)
                flame_tongue(cv, m, pose.weapon[2])
                flame_tongue(cv, (m[0] + 4, m[1]), pose.weapon[2])
                if muzzle_at is None:
                    muzzle_at = m
            frames.append(cv)
        states[name] = frames
    return states, muzzle_at


def boss_frames(entry, side):
    if entry["shape"] == "giant":
        return warlord_frames(entry, side)
    w, h = entry["size"]
    states = {}

    def frame(lk):
        pt, muzzles = render(entry, side, lk)
        return shade.shade(pt.c, side), muzzles

    states["Idle"] = [frame(Look(bob=b))[0] for b in (0, 1, 1, 0)]
    states["Run"] = [frame(Look(phase=i, bob=i % 2))[0] for i in range(6)]
    atk, muzzle_at = [], None
    for k, rec in enumerate([0, 4, 3, 2, 1]):
        cv, muzzles = frame(Look(recoil=rec))
        if k == 1:
            for m in muzzles:
                big_flash(cv, m, 1.6)
            muzzle_at = muzzles[0]
        if k == 2:
            smoke_puffs(cv, [(muzzles[0][0] + 4, muzzles[0][1] - 2)], 3)
        atk.append(cv)
    states["Attack"] = atk
    die = []
    from .effects import explosion
    boom = explosion(64, 6, "boss")
    for k in range(6):
        cv, _ = frame(Look(wreck=k >= 2))
        if k < 4:
            for dx in (-0.25, 0.1):
                cv.blit(boom[min(5, k + (1 if dx > 0 else 0))], int(w * (0.5 + dx) - 32), int(h * 0.55 - 40))
        else:
            fire_tongues(cv, [(w * 0.3, h * 0.55), (w * 0.55, h * 0.5), (w * 0.75, h * 0.6)], k)
            smoke_puffs(cv, [(w * 0.5, h * 0.3 - k)], 4)
        die.append(cv)
    states["Die"] = die
    return states, muzzle_at


def boss_pieces(entry, side):
    """The armature pieces: {name: Canvas} over the whole frame, and the muzzle points."""
    pieces = {}
    muzzles = None
    for i in range(6):
        pt, m = render(entry, side, Look(phase=i))
        groups = shade.shade_groups(pt, side)
        pieces["drive_%d" % i] = groups["drive"]
        if i == 0:
            muzzles = m
            for g, cv in groups.items():
                if g != "drive":
                    pieces[g] = cv
    pt, _ = render(entry, side, Look(wreck=True))
    for g, cv in shade.shade_groups(pt, side).items():
        pieces[g + "_wreck"] = cv
    return pieces, muzzles
