"""The soldier figure: a small rig (hip, torso, head, two legs, two arms, a weapon) posed by angles
and drawn as material cells, facing right. The troop descriptions (troops.py) give each role its
headgear, weapon, kit and poses; this module only knows how to draw a pose.

Angles of limbs are measured from straight down, positive towards the front (+x). The torso angle
is measured from upright, positive leaning forward. Weapon angles are measured from the front
(+x), positive turning the muzzle down.
"""

import math

from .raster import rot
from .shade import Cell, Painter

# Lengths in pixels.
TORSO, NECK = 6.6, 2.0
THIGH, SHIN = 4.7, 4.5
UPPER_ARM, FOREARM = 3.9, 3.7


def vec(angle, length):
    a = math.radians(angle)
    return math.sin(a) * length, math.cos(a) * length


def add(p, q):
    return p[0] + q[0], p[1] + q[1]


def ik(shoulder, hand, bend=1):
    """Elbow of a two-bone arm reaching from the shoulder towards the hand (clamped to reach);
    `bend` 1 puts the elbow below the line, -1 above."""
    dx, dy = hand[0] - shoulder[0], hand[1] - shoulder[1]
    d = math.hypot(dx, dy)
    reach = UPPER_ARM + FOREARM - 0.05
    if d > reach:
        hand = shoulder[0] + dx / d * reach, shoulder[1] + dy / d * reach
        dx, dy, d = hand[0] - shoulder[0], hand[1] - shoulder[1], reach
    if d < 0.5:
        return add(shoulder, (0, UPPER_ARM)), hand
    a = (UPPER_ARM ** 2 + d * d - FOREARM ** 2) / (2 * UPPER_ARM * d)
    a = math.acos(max(-1.0, min(1.0, a)))
    base = math.atan2(dy, dx)
    # In screen coordinates (y down) a positive turn is clockwise; below the line when the arm
    # points forward means turning clockwise.
    ang = base + a * bend * (1 if dx >= 0 else -1)
    return (shoulder[0] + math.cos(ang) * UPPER_ARM, shoulder[1] + math.sin(ang) * UPPER_ARM), hand


class Pose:
    """One frame's pose. Every field has a standing default."""

    def __init__(self, **kw):
        self.hip = (15.0, 20.0)
        self.torso = 0.0
        self.head = 0.0          # head tilt, degrees (positive nods forward)
        self.leg_f = (0.0, 0.0)  # (thigh angle, knee bend): shin angle = thigh - bend
        self.leg_b = (0.0, 0.0)
        self.arm_f = None        # ("ik", (x, y)) or ("fk", shoulder angle, elbow bend) or None (follow weapon)
        self.arm_b = None
        self.weapon = None       # (weapon key, (grip x, grip y), angle) or None
        self.weapon_ground = None  # (weapon key, (x, y), angle): lying on the ground, drawn behind
        self.flash = False       # muzzle flash at the weapon's muzzle
        self.lie = 0.0           # whole-body turn about the hip (degrees clockwise), for falls
        self.foot_flat = True    # boots kept level on the ground
        self.face = True         # face visible (False when lying face down)
        self.__dict__.update(kw)


class Weapon:
    """Segments in weapon space (x forward from the trigger grip, y down):
    (material, x0, y0, x1, y1, width, tone)."""

    def __init__(self, segs, fore=(6, 0), muzzle=(14, 0), stamps=(), back=False):
        self.segs, self.fore, self.muzzle, self.stamps, self.back = segs, fore, muzzle, stamps, back


WEAPONS = {
    "rifle": Weapon([("wood", -5.5, 1.3, -1, 0.2, 2.4, 0), ("wood", -1, 0.2, 8, 0.0, 1.8, 0),
                     ("metal", 7.5, -0.2, 11.5, -0.2, 1.0, 0), ("white", 11.5, -0.2, 14.5, -0.2, 0.9, -1)],
                    fore=(5.5, 0.2), muzzle=(11.5, -0.2)),
    "carbine": Weapon([("wood", -4.5, 1.1, -1, 0.2, 2.2, 0), ("wood", -1, 0.2, 6, 0.0, 1.8, 0),
                       ("metal", 5.5, -0.2, 9, -0.2, 1.0, 0), ("metal", 2, 0.9, 2.4, 2.8, 1.2, -1)],
                      fore=(4.5, 0.2), muzzle=(9, -0.2)),
    "sniper": Weapon([("wood", -5.5, 1.3, -1, 0.2, 2.4, 0), ("wood", -1, 0.2, 7, 0.0, 1.8, 0),
                      ("metal", 6.5, -0.2, 14.5, -0.2, 1.0, 0), ("metal", 0, -2.4, 5.5, -2.4, 2.0, 0),
                      ("glass", 5.5, -2.4, 6.2, -2.4, 2.0, 1), ("metal", 2.5, -1.5, 2.5, -0.6, 1.0, -1)],
                     fore=(5.5, 0.2), muzzle=(14.5, -0.2)),
    "grenade_rifle": Weapon([("wood", -5.5, 1.3, -1, 0.2, 2.4, 0), ("wood", -1, 0.2, 8, 0.0, 1.8, 0),
                             ("metal", 7.5, -0.2, 10.5, -0.2, 1.0, 0), ("metal", 10.5, -0.2, 13.5, -0.2, 2.6, 0),
                             ("paint", 13.0, -0.2, 14.8, -0.2, 2.0, 0)],
                            fore=(5.5, 0.2), muzzle=(14.5, -0.2)),
    "pistol": Weapon([("metal", -0.5, -1.0, 4.5, -1.0, 1.8, 0), ("wood", 0.0, -0.4, -0.6, 1.8, 1.5, 0)],
                     fore=(0.2, 0.3), muzzle=(5.0, -1.0)),
    "smg": Weapon([("wood", -4, 1.0, -0.5, 0.3, 1.8, 0), ("metal", -0.5, -0.3, 7, -0.3, 1.8, 0),
                   ("metal", 2.5, 0.6, 2.5, 3.6, 1.2, -1), ("metal", 7, -0.3, 9, -0.3, 1.0, 0)],
                  fore=(5, 0.3), muzzle=(9, -0.3)),
    "mg": Weapon([("wood", -5, 1.2, -0.5, 0.2, 2.6, 0), ("metal", -0.5, -0.2, 6, -0.2, 3.4, 0),
                  ("steel", 6, -0.4, 13, -0.4, 3.0, 0), ("metal", 13, -0.4, 17, -0.4, 1.2, 0),
                  ("metal", 17, -0.4, 18, -0.4, 2.0, 1), ("metal", 1, -2.4, 4, -2.4, 1.2, 1),
                  ("brass", 2.0, 1.6, 1.2, 5.0, 1.8, 0), ("metal", 12, 1.0, 14.5, 4.5, 1.0, -1),
                  ("metal", 12, 1.0, 10.5, 4.8, 1.0, -1)],
                 fore=(8.0, 1.0), muzzle=(18, -0.4)),
    "bazooka": Weapon([("paint", -6, -0.5, 11, -0.5, 3.2, 0), ("metal", 10, -0.5, 12, -0.5, 3.8, 0),
                       ("metal", -6.5, -0.5, -5.5, -0.5, 3.8, -1), ("metal", 0, 1.4, 0, 3.2, 1.3, -1),
                       ("metal", 4, 1.4, 4, 2.8, 1.2, -1)],
                      fore=(4, 2.2), muzzle=(12.5, -0.5)),
    "flamer": Weapon([("metal", -1, 0, 9, -0.3, 1.6, 0), ("brass", 8.5, -0.3, 10, -0.3, 2.0, 0),
                      ("metal", 1.5, 0.5, 1.5, 2.4, 1.3, -1), ("leather", -1, 0.5, -5, 3, 1.0, -1)],
                     fore=(5.5, 0), muzzle=(10.5, -0.3)),
    "bomb": Weapon([("red", -2.5, 0, 2.5, 0, 3.6, 0), ("leather", 0, -1.8, 0, 1.8, 1.2, 0),
                    ("white", 1.5, -0.5, 1.5, -0.5, 1.2, 1)],
                   fore=(0, 0), muzzle=(2, 0)),
    "binoculars": Weapon([("metal", 0, 0, 2, 0, 1.8, 0)], fore=(1, 0), muzzle=(2, 0)),
}


def weapon_point(weapon, grip, angle, p):
    x, y = rot(p[0], p[1], angle)
    return grip[0] + x, grip[1] + y


def draw_weapon(pt, key, grip, angle, tone_shift=0):
    w = WEAPONS[key]
    for mat, x0, y0, x1, y1, width, tone in w.segs:
        pt.next()
        a = weapon_point(w, grip, angle, (x0, y0))
        b = weapon_point(w, grip, angle, (x1, y1))
        pt.c.capsule(a, b, width, width, pt.cell(mat, tone + tone_shift), round_ends=False)
        if a == b or math.hypot(a[0] - b[0], a[1] - b[1]) < 0.7:
            pt.c.set(int(a[0]), int(a[1]), pt.cell(mat, tone + tone_shift))


# Heads facing right, drawn 7 wide around the head point (the stamp's (3, 4) cell).
# h helmet/cap, H its highlight, s skin, e eye, b badge (accent), r band (accent), k cap peak (leather),
# m moustache/mask (dark), w strap (leather), c cloth, g goggles/glass
HEADS = {
    "helmet_player": ["..hhhh..",
                      ".hHhhhh.",
                      "hhhhhhhhh",
                      "..sssss.",
                      "..ssses.",
                      "..sssss",
                      "..wsss.",
                      "...ss.."],
    "helmet_enemy": ["...hhh..",
                     "..hHhhh.",
                     ".hhhhhhh",
                     "hhhhhhh.",
                     "hhsssesk",
                     "h..ssss.",
                     "...ssss",
                     "...ss..."],
    "cap": ["..hhhh...",
            ".hbHhhh..",
            ".hhhhhkkk",
            "..ssses.",
            "..sssss.",
            "..sssss",
            "...mss.",
            "...ss.."],
    "soft_cap": ["...ccc..",
                 "..cccccc",
                 ".cccccc.",
                 "..ssses.",
                 "..sssss.",
                 "..sssss",
                 "...sss.",
                 "...ss.."],
    "para_helmet": ["..hhhh..",
                    ".hHhhhh.",
                    ".hhhhhh.",
                    ".wssses.",
                    ".wsssss.",
                    "..wssss",
                    "...wss.",
                    "...ss.."],
    "fedora": ["..kkkk...",
               "..kkkkk..",
               "kkrrrrrkk",
               "..ssses.",
               "..sssss.",
               "..sssss",
               "...sss.",
               "...ss.."],
    "mask_helmet": ["..hhhh..",
                    ".hHhhhh.",
                    "hhhhhhhh.",
                    "hhsggss.",
                    "h.sssss.",
                    "..smmmm",
                    "...mmm.",
                    "...ss.."],
}
HEAD_KEYS = {"h": ("helmet", 0), "H": ("helmet", 2), "s": ("skin", 0), "e": ("eye", 0),
             "b": ("accent", 1), "r": ("accent", 0), "k": ("leather", 0), "m": ("dark", 0),
             "w": ("leather", 0), "c": ("cloth", 0), "g": ("glass", 1),
             # the gas mask put over a face: rubber, its eyepiece, the filter canister
             "R": ("rubber", 0), "G": ("glass", 2), "n": ("metal", 0)}

# Heads whose picture already shows a gas mask: they look the same with the mask put on.
MASKED_HEADS = {"mask_helmet"}


def masked_rows(rows):
    """The head with a gas mask over its face: the skin and moustache become rubber, the eye a
    two-pixel eyepiece, and a filter canister hangs in front of the mouth. Only cells are changed
    or added, never removed, so the masked head covers the plain one completely."""
    grid = [list(r) for r in rows]
    eye = next(((y, x) for y, r in enumerate(grid) for x, ch in enumerate(r) if ch == "e"), None)
    for r in grid:
        for x, ch in enumerate(r):
            if ch in "sm":
                r[x] = "R"
    if eye is None:
        return ["".join(r) for r in grid]
    ey, ex = eye
    grid[ey][ex] = "G"
    if ex > 0 and grid[ey][ex - 1] == "R":
        grid[ey][ex - 1] = "G"

    def put(y, x, ch):
        if 0 <= y < len(grid):
            row = grid[y]
            while len(row) <= x:
                row.append(".")
            row[x] = ch

    for dy, reach in ((1, 1), (2, 2)):
        y = ey + dy
        if y >= len(grid):
            break
        face = [x for x, ch in enumerate(grid[y]) if ch == "R"]
        if face:
            front = max(face)
            for k in range(1, reach + 1):
                put(y, front + k, "n")
    return ["".join(r) for r in grid]


def draw_head(pt, kind, centre, turn=0, face=True, masked=False):
    rows = HEADS[kind]
    if masked and kind not in MASKED_HEADS:
        rows = masked_rows(rows)
    pt.next()
    mapping = {ch: pt.cell(m, t) for ch, (m, t) in HEAD_KEYS.items()}
    if not face:
        mapping["e"] = pt.cell("skin", 0)
    # Quarter turns of the head for lying figures; small tilts are left to the neck.
    q = int(round(turn / 90.0)) % 4
    if q == 0:
        pt.c.stamp(rows, mapping, int(round(centre[0])) - 3, int(round(centre[1])) - 4)
    else:
        # Turned about a box 9 cells wide whatever the rows hold, so a masked head's canister, which
        # may reach past it, turns with the head instead of moving it.
        h, w = len(rows), 9
        cells = [(j, i, ch) for j, r in enumerate(rows) for i, ch in enumerate(r) if ch not in ". "]
        for _ in range(q):
            cells = [(i, h - 1 - j, ch) for j, i, ch in cells]
            h, w = w, h
        ox, oy = int(round(centre[0])) - w // 2, int(round(centre[1])) - h // 2
        for j, i, ch in cells:
            pt.c.set(ox + i, oy + j, mapping[ch])


class Kit:
    """What a role wears and carries beyond the weapon."""

    def __init__(self, head="helmet", coat=False, pack=None, belt=True, armband=False, satchel=False,
                 straps=False, tanks=False, white_band=False, bandolier=False, long_coat=False, masked=False):
        self.head, self.coat, self.pack, self.belt = head, coat, pack, belt
        self.masked = masked  # wearing the gas mask
        self.armband, self.satchel, self.straps, self.tanks = armband, satchel, straps, tanks
        self.white_band, self.bandolier, self.long_coat = white_band, bandolier, long_coat


def _turn_about(p, centre, deg):
    x, y = rot(p[0] - centre[0], p[1] - centre[1], deg)
    return centre[0] + x, centre[1] + y


def joints(pose):
    """World positions of every joint of a pose (before the whole-body turn of falls)."""
    hip = pose.hip
    chest = add(hip, vec(180 - pose.torso, TORSO))  # upward: angle 180 from down, leaning forward
    neck = add(chest, vec(180 - pose.torso - pose.head * 0.5, NECK))
    head = add(neck, vec(180 - pose.torso - pose.head, 2.2))
    kf = add(hip, vec(pose.leg_f[0], THIGH))
    ff = add(kf, vec(pose.leg_f[0] - pose.leg_f[1], SHIN))
    kb = add(hip, vec(pose.leg_b[0], THIGH))
    fb = add(kb, vec(pose.leg_b[0] - pose.leg_b[1], SHIN))
    sh_f = add(chest, vec(180 - pose.torso, -0.6))
    sh_b = add(sh_f, (-0.8, 0.2))
    return dict(hip=hip, chest=chest, neck=neck, head=head, knee_f=kf, foot_f=ff, knee_b=kb, foot_b=fb,
                sh_f=sh_f, sh_b=sh_b)


def draw(pose, kit, w=32, h=32, dx=0.0):
    """The pose as material cells on a w x h grid, moved `dx` pixels to the right."""
    pt = Painter(w, h)
    j = joints(pose)
    pivot = j["hip"]

    def T(p):
        if pose.lie:
            p = _turn_about(p, pivot, pose.lie)
        return p[0] + dx, p[1]

    weapon = pose.weapon
    hand_f = hand_b = None
    if weapon:
        key, grip, angle = weapon
        wd = WEAPONS[key]
        hand_b = grip
        hand_f = weapon_point(wd, grip, angle, wd.fore)

    def arm_points(spec, shoulder, hand_default, bend):
        if spec is None:
            if hand_default is None:
                return add(shoulder, vec(8, UPPER_ARM)), add(add(shoulder, vec(8, UPPER_ARM)), vec(20, FOREARM))
            return ik(shoulder, hand_default, bend)
        if spec[0] == "ik":
            return ik(shoulder, spec[1], spec[2] if len(spec) > 2 else bend)
        _, a_sh, a_el = spec
        e = add(shoulder, vec(a_sh, UPPER_ARM))
        return e, add(e, vec(a_sh + a_el, FOREARM))

    elbow_b, hb = arm_points(pose.arm_b, j["sh_b"], hand_b, 1)
    elbow_f, hf = arm_points(pose.arm_f, j["sh_f"], hand_f, 1)

    def limb(a, b, wa, wb, mat, tone=0):
        pt.next()
        pt.c.capsule(T(a), T(b), wa, wb, pt.cell(mat, tone))

    def boot(ankle, shin_angle, tone):
        pt.next()
        flat = pose.foot_flat and abs(shin_angle) < 40 and not pose.lie
        fa = 90 if flat else shin_angle + 90
        toe = add(ankle, vec(fa, 2.0))
        heel = add(ankle, vec(fa, -0.7))
        pt.c.capsule(T(heel), T(toe), 2.2, 2.0, pt.cell("leather", tone))

    if pose.weapon_ground:
        key, pos, angle = pose.weapon_ground
        draw_weapon(pt, key, pos, angle, tone_shift=-1)

    # Back arm and leg, a tone darker.
    limb(j["sh_b"], elbow_b, 2.3, 2.2, "uniform", -1)
    limb(elbow_b, hb, 2.2, 2.0, "uniform", -1)
    pt.next()
    pt.c.rect(int(round(T(hb)[0] - 0.5)), int(round(T(hb)[1] - 0.5)), 2, 2, pt.cell("skin", -1))
    limb(j["hip"], j["knee_b"], 3.4, 3.0, "trousers", -1)
    limb(j["knee_b"], j["foot_b"], 2.9, 2.6, "trousers", -1)
    boot(j["foot_b"], pose.leg_b[0] - pose.leg_b[1], -1)

    # Gear worn on the back.
    back_dir = vec(-90 - pose.torso, 1.0)  # towards the back (-x when upright)
    mid = ((j["hip"][0] + j["chest"][0]) / 2, (j["hip"][1] + j["chest"][1]) / 2)
    if kit.tanks:
        for k, off in enumerate((5.2, 3.4)):
            base = add(mid, (back_dir[0] * off, back_dir[1] * off))
            top = add(base, vec(180 - pose.torso, 4.6))
            bot = add(base, vec(-pose.torso, 3.4))
            pt.next()
            pt.c.capsule(T(bot), T(top), 3.0, 3.0, pt.cell("rust", -1 if k == 0 else 0))
    elif kit.pack:
        base = add(mid, (back_dir[0] * 2.8, back_dir[1] * 2.8))
        top = add(base, vec(180 - pose.torso, 2.2))
        bot = add(base, vec(-pose.torso, 1.8))
        pt.next()
        pt.c.capsule(T(bot), T(top), 3.2, 3.4, pt.cell(kit.pack, 0))

    # Torso (a coat reaches down over the thighs).
    pt.next()
    body_mat = "coat" if kit.coat else "uniform"
    if kit.long_coat:
        skirt = add(j["hip"], vec(-pose.torso, 3.2))
        pt.c.capsule(T(skirt), T(j["hip"]), 4.6, 4.4, pt.cell(body_mat, 0))
    pt.c.capsule(T(j["hip"]), T(j["chest"]), 5.0, 6.0, pt.cell(body_mat, 0))
    pt.c.capsule(T(j["chest"]), T(j["neck"]), 3.0, 2.4, pt.cell(body_mat, 0))
    if kit.belt:
        pt.next()
        b0 = add(j["hip"], vec(180 - pose.torso, 1.2))
        left = add(b0, (back_dir[0] * 2.2, back_dir[1] * 2.2))
        right = add(b0, (-back_dir[0] * 2.2, -back_dir[1] * 2.2))
        pt.c.capsule(T(left), T(right), 1.2, 1.2, pt.cell("leather", 0), round_ends=False)
        bx, by = T(add(b0, (-back_dir[0] * 1.4, -back_dir[1] * 1.4)))
        pt.c.set(int(bx), int(by), pt.cell("accent", 1))
    if kit.straps or kit.bandolier:
        pt.next()
        a = add(j["chest"], (back_dir[0] * 1.6, back_dir[1] * 1.6))
        b = add(j["hip"], (-back_dir[0] * 1.8, -back_dir[1] * 1.8))
        pt.c.line(*T(a), *T(b), pt.cell("brass" if kit.bandolier else "leather", 0))
    if kit.satchel:
        pt.next()
        s = add(j["hip"], (back_dir[0] * 1.2, back_dir[1] * 1.2 + 1.2))
        pt.c.rect(int(round(T(s)[0] - 1.5)), int(round(T(s)[1] - 0.5)), 3, 3, pt.cell("cloth", 0))

    # Head.
    draw_head(pt, kit.head, T(j["head"]), turn=pose.lie, face=pose.face, masked=kit.masked)

    # Front leg.
    limb(j["hip"], j["knee_f"], 3.4, 3.0, "trousers", 0)
    limb(j["knee_f"], j["foot_f"], 2.9, 2.6, "trousers", 0)
    boot(j["foot_f"], pose.leg_f[0] - pose.leg_f[1], 0)

    # Weapon, then the front arm over it.
    muzzle = None
    if weapon:
        key, grip, angle = weapon
        draw_weapon(pt, key, T(grip), angle + pose.lie)
        muzzle = T(weapon_point(WEAPONS[key], grip, angle, WEAPONS[key].muzzle))
    limb(j["sh_f"], elbow_f, 2.8, 2.6, body_mat, 0)
    if kit.armband or kit.white_band:
        pt.next()
        m = ((j["sh_f"][0] * 0.45 + elbow_f[0] * 0.55), (j["sh_f"][1] * 0.45 + elbow_f[1] * 0.55))
        pt.c.capsule(T(m), T(add(m, ((elbow_f[0] - j["sh_f"][0]) * 0.18, (elbow_f[1] - j["sh_f"][1]) * 0.18))),
                     2.4, 2.4, pt.cell("white" if kit.white_band else "accent", 0))
    limb(elbow_f, hf, 2.6, 2.2, body_mat, 0)
    pt.next()
    hx, hy = T(hf)
    pt.c.rect(int(round(hx - 0.5)), int(round(hy - 0.5)), 2, 2, pt.cell("skin", 0))
    return pt, muzzle


def flash_cells(cv, muzzle, size=1, angle=0.0):
    """A small muzzle flash in fixed colours at the muzzle (drawn after shading, so not outlined)."""
    from . import palette
    if muzzle is None:
        return
    mx, my = muzzle
    core, mid, outer = palette.FLASH[0], palette.FLASH[1], palette.FLASH[2]
    pts = [(1, 0, core), (2, 0, core), (3, 0, mid), (4, 0, outer), (2, -1, mid), (2, 1, mid), (1, -1, outer),
           (1, 1, outer)]
    if size > 1:
        pts += [(5, 0, outer), (3, -1, mid), (3, 1, mid), (4, -1, outer), (4, 1, outer), (3, -2, outer),
                (3, 2, outer), (0, 0, mid)]
    for dx, dy, c in pts:
        x, y = rot(dx, dy, angle)
        cv.set(int(round(mx + x)), int(round(my + y)), c)


__all__ = ["Pose", "Kit", "draw", "flash_cells", "WEAPONS", "Cell"]
