"""Pose sequences of the soldier figure, by state: Idle (4 frames), Run (8), Attack (4 to 6, one with
the muzzle flash, ending on the aimed pose it holds), Die and DieBack (6 each, ending on the ground).

Each role picks a holding style: how the weapon is carried while standing and running, and how it
is fired. The sequences are built from a few key poses so the roles move alike.
"""

import math

from .humanoid import Pose, joints

GROUND = 29.5  # y of the soles


def stand_hip(x=15.0):
    return (x, 20.0)


# ---- weapon placements relative to the body ----

def carry(style, j, bob=0.0):
    """(grip, angle) of a weapon carried in the style, from the joints of the pose."""
    sx, sy = j["sh_f"]
    hx, hy = j["hip"]
    if style == "port":        # rifle held ready, muzzle up and forward
        return (hx + 1.5, hy - 2.2 + bob), -28
    if style == "slope":       # rifle sloped over the shoulder (officer's men, spies)
        return (sx + 0.5, sy + 1.5), -60
    if style == "low":         # short weapon held low, pointing forward
        return (hx + 2.5, hy - 1.0 + bob), -8
    if style == "shoulder":    # tube on the shoulder
        return (sx + 0.5, sy - 0.6), 0
    if style == "hip":         # heavy gun at the hip
        return (hx + 1.0, hy - 1.5 + bob), -6
    if style == "pistol_up":     # pistol raised, leading the men forward
        return (sx + 4.6, sy + 0.2 + bob), -22
    if style == "pistol_down":
        return (hx + 2.5, hy + 0.5), 40
    if style == "under_arm":   # a parcel carried under the arm
        return (hx + 1.0, hy - 2.0 + bob), 0
    if style == "mg_carry":    # machine gun carried across the body, muzzle up
        return (hx + 1.0, hy - 1.5 + bob), -20
    raise KeyError(style)


def aim(style, j):
    sx, sy = j["sh_f"]
    if style == "shoulder_aim":
        return (sx + 1.6, sy + 1.4), 0
    if style == "grenade_aim":
        return (sx + 1.2, sy + 1.8), -32
    if style == "pistol_aim":
        return (sx + 5.6, sy + 0.4), 0
    if style == "hip_fire":
        hx, hy = j["hip"]
        return (hx + 2.0, hy - 2.4), -4
    if style == "tube_aim":
        return (sx + 0.2, sy - 0.8), -4
    if style == "flame_aim":
        hx, hy = j["hip"]
        return (hx + 2.6, hy - 2.0), 4
    raise KeyError(style)


# ---- sequences ----

def idle(role):
    frames = []
    for i in range(4):
        bob = [0, 0, 1, 0][i] * 0.5
        p = Pose(hip=(15.0, 20.0 + bob), torso=[2, 2, 3, 2][i], head=[0, 4, 4, 0][i])
        p.leg_f, p.leg_b = (6, 2), (-6, 0)
        _hold(p, role, role["idle_hold"])
        frames.append((p, False))
    return frames


def run(role, n=8):
    frames = []
    for i in range(n):
        ph = 2 * math.pi * i / n
        p = Pose()
        lift = 0.9 * abs(math.cos(ph))
        p.hip = (15.0, 20.0 + 0.6 - lift)
        p.torso = role.get("run_lean", 12)
        p.leg_f = (34 * math.sin(ph), 12 + 52 * max(0.0, math.cos(ph)))
        p.leg_b = (-34 * math.sin(ph), 12 + 52 * max(0.0, -math.cos(ph)))
        p.foot_flat = False
        _hold(p, role, role["run_hold"], bob=-lift * 0.3)
        if role["run_hold"] is None:
            # Arms swing against the legs.
            p.arm_f = ("fk", -28 * math.sin(ph), 40 + 20 * max(0.0, math.sin(ph)))
            p.arm_b = ("fk", 28 * math.sin(ph), 40 + 20 * max(0.0, -math.sin(ph)))
        frames.append((p, False))
    return frames


def attack(role):
    style = role["attack"]
    if style is None:
        return []
    kneel = role.get("kneel", False)
    base = dict(torso=6)
    if kneel:
        base.update(hip=(13.0, 24.8), leg_f=(82, 84), leg_b=(22, 112), torso=8)
    else:
        base.update(hip=(14.0, 20.0), leg_f=(18, 6), leg_b=(-16, 4))

    def aimed(dx=0.0, dtorso=0.0, dangle=0.0, flash=False):
        p = Pose(**base)
        p.torso += dtorso
        p.head = 6
        j = joints(p)
        grip, angle = aim(style, j)
        p.weapon = (role["weapon"], (grip[0] + dx, grip[1]), angle + dangle)
        p.flash = flash
        return p

    if style == "throw":
        seq = []
        for k, (arm, torso) in enumerate([(-150, -8), (-170, -12), (-60, 14), (10, 20), (20, 8)]):
            p = Pose(**base)
            p.torso = torso
            p.arm_f = ("fk", arm, 20)
            p.weapon = None
            seq.append((p, False))
        return seq
    if style == "mortar":
        return []  # drawn by the crew pieces
    recoil = role.get("recoil", 1.0)
    seq = [(aimed(), False), (aimed(flash=True), True), (aimed(dx=-recoil, dtorso=-3, dangle=-3), False)]
    if role.get("bolt", False):
        seq += [(aimed(dx=-0.5, dangle=6), False), (aimed(dangle=3), False)]
    elif role.get("burst", False):
        seq += [(aimed(flash=True), True), (aimed(dx=-recoil * 0.5, dtorso=-2), False)]
    seq.append((aimed(), False))
    return seq


def die(role, back=False):
    weapon = role["weapon"]
    seq = []
    sign = -1 if back else 1
    # hit, buckle, fall in three steps, lie still
    keys = [
        dict(hip=(14.5 - sign * 0.5, 19.5), torso=-12 * sign, head=-10 * sign, leg_f=(10, 4), leg_b=(-8, 2),
             lie=0),
        dict(hip=(14.5 - sign * 1.0, 21.5), torso=(18 if not back else -24), head=10 * sign,
             leg_f=(40 if not back else 30, 60), leg_b=(-10, 40), lie=0),
        dict(hip=(14.5 - sign * 0.5, 23.5), torso=(30 if not back else -30), head=0, leg_f=(60, 100),
             leg_b=(10, 90), lie=25 * sign),
        dict(hip=(14.0, 25.5), torso=10 * sign, head=0, leg_f=(20, 20), leg_b=(0, 10), lie=60 * sign),
        dict(hip=(14.0, 26.5), torso=0, head=0, leg_f=(8, 6), leg_b=(-4, 4), lie=90 * sign),
        dict(hip=(14.0, 26.5), torso=0, head=0, leg_f=(4, 2), leg_b=(-6, 8), lie=90 * sign),
    ]
    for k, kw in enumerate(keys):
        p = Pose(**kw)
        p.foot_flat = k < 2
        p.face = not (k >= 3 and not back)
        if k < 2 and weapon:
            j = joints(p)
            grip, angle = carry("low", j)
            p.weapon = (weapon, grip, angle + (30 if k == 1 else 10) * sign)
        else:
            p.arm_f = ("fk", 150 * sign if k >= 3 else 80 * sign, 20)
            p.arm_b = ("fk", 120 * sign if k >= 3 else 60 * sign, 30)
            if weapon and role.get("drops", True):
                p.weapon_ground = (weapon, (17.0 + 3 * sign, 28.0), 4 * (k - 1) if k < 4 else 0)
        seq.append((p, False))
    return seq


def _hold(p, role, style, bob=0.0):
    if style is None:
        return
    j = joints(p)
    grip, angle = carry(style, j, bob)
    p.weapon = (role["weapon"], grip, angle)
