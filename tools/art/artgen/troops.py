"""Troop sheets: the frames of every state of a soldier role (description.TROOPS) and of the mortar
crews (description.CREWS), for one side."""

from . import humanoid, palette, poses, shade
from .humanoid import Kit, Pose, joints
from .raster import Canvas

HEADGEAR = {"helmet": {"player": "helmet_player", "enemy": "helmet_enemy"}}


def _kit(entry, side, masked=False):
    kw = dict(entry.get("kit", {}))
    kw["masked"] = masked
    head = entry["head"]
    kw["head"] = HEADGEAR.get(head, {}).get(side, head)
    if side == "enemy":
        kw["armband"] = True
    return Kit(**kw)


def _role(entry):
    r = dict(entry)
    r["idle_hold"], r["run_hold"] = entry["idle"], entry["run"]
    return r


def render_pose(pose, kit, side, size, dx, flash=None, flame=False):
    pt, muzzle = humanoid.draw(pose, kit, size[0], size[1], dx=dx)
    cv = shade.shade(pt.c, side)
    if flash and muzzle is not None:
        angle = pose.weapon[2] if pose.weapon else 0
        if flame:
            flame_tongue(cv, muzzle, angle)
        else:
            humanoid.flash_cells(cv, muzzle, size=flash, angle=angle)
    return cv, muzzle


def flame_tongue(cv, muzzle, angle):
    """A short jet of fire from the nozzle; the long jet is the FlameFX effect."""
    from .raster import rot
    mx, my = muzzle
    cols = palette.SHARED["flame"]
    for i in range(9):
        spread = 0.4 + i * 0.22
        for k in range(-int(spread), int(spread) + 1):
            x, y = rot(1 + i, k, angle)
            c = cols[3] if i < 2 else cols[2] if i < 5 else cols[1] if abs(k) < spread - 0.5 else cols[0]
            cv.set(int(round(mx + x)), int(round(my + y)), c)


def wears_mask_picture(entry):
    """Whether the figures of a troop or crew look different with the gas mask on (a head drawn
    masked already does not)."""
    return HEADGEAR.get(entry.get("head", "helmet"), {}).get("player", entry.get("head", "helmet")) \
        not in humanoid.MASKED_HEADS


def troop_frames(entry, side, masked=False):
    """{state: [Canvas]} and the muzzle point of the firing frame (frame pixels); `masked`: the
    figure wears its gas mask."""
    size = entry.get("size", (32, 32))
    dx = (size[0] - 32) / 2.0 - (2 if size[0] > 32 else 0)
    kit, role = _kit(entry, side, masked), _role(entry)
    flash = 1 if entry["weapon"] in ("pistol", "smg", "carbine") else 2
    states = {}
    muzzle_at = None
    for state, seq in (("Idle", poses.idle(role)), ("Run", poses.run(role) if entry.get("walks", True) else []),
                       ("Attack", poses.attack(role)), ("Die", poses.die(role)),
                       ("DieBack", poses.die(role, back=True))):
        frames = []
        for pose, fl in seq:
            cv, muzzle = render_pose(pose, kit, side, size, dx, flash if fl else None, entry.get("flame", False))
            if fl and muzzle_at is None:
                muzzle_at = muzzle
            frames.append(cv)
        if frames:
            states[state] = frames
    return states, muzzle_at


def mask_layer(plain, masked):
    """The pixels the gas mask changes: laid over `plain`, they give `masked` exactly. The masked
    figure covers the plain one (the mask only adds to the head), so no pixel has to be taken away."""
    if (plain.w, plain.h) != (masked.w, masked.h):
        raise ValueError("a masked frame of another size")
    layer = Canvas(plain.w, plain.h)
    for i, (a, b) in enumerate(zip(plain.px, masked.px)):
        if a == b:
            continue
        if b is None:
            raise ValueError("the mask would have to clear pixel %d" % i)
        layer.px[i] = b
    return layer


# ---- the mortar crews ----

def _mortar(cv, base, side, fired=False, tilt=-58):
    """The mortar on its base plate, drawn straight onto a material grid: base (x, y) is the
    plate's centre on the ground."""
    from .shade import Cell
    bx, by = base
    cv.capsule((bx - 3, by - 0.5), (bx + 3, by - 0.5), 1.6, 1.6, Cell("metal", -1, 50))
    from .raster import rot
    tx, ty = rot(10, 0, tilt)
    cv.capsule((bx, by - 1.5), (bx + tx, by - 1.5 + ty), 2.6, 2.4, Cell("paint", 0, 51))
    lx, ly = rot(5, 0, tilt)
    cv.capsule((bx + lx, by - 1.5 + ly), (bx + lx + 3.5, by - 0.5), 1.0, 1.0, Cell("metal", 0, 52))
    return bx + tx, by - 1.5 + ty


MORTAR_X = 30


def crew_frames(entry, side, masked=False):
    size = entry["size"]
    kit_a = Kit(head=HEADGEAR["helmet"][side], pack="cloth", armband=side == "enemy", masked=masked)
    kit_b = Kit(head=HEADGEAR["helmet"][side], satchel=True, armband=side == "enemy", masked=masked)
    states = {}
    muzzle_at = None

    def compose(gunner, loader, mortar=None, fired=False, carry=False):
        """Loader behind (left), mortar in front, gunner kneeling at its right."""
        layers = []
        for pose, kit, dx in ((loader, kit_b, -4.0), (gunner, kit_a, 9.0)):
            if pose is None:
                continue
            pt, _ = humanoid.draw(pose, kit, size[0], size[1], dx=dx)
            layers.append(pt.c)
        grid = Canvas(size[0], size[1])
        grid.blit(layers[0], 0, 0)
        tip = None
        if mortar is not None:
            tip = _mortar(grid, mortar, side, fired)
        for extra in layers[1:]:
            # the front figure's parts lie in front of the mortar's
            grid.blit(extra.map(lambda c: c._replace(part=c.part + 100)), 0, 0)
        cv = shade.shade(grid, side)
        if fired and tip is not None:
            humanoid.flash_cells(cv, (tip[0] - 1, tip[1] + 1), size=2, angle=-58)
        return cv, tip

    kneel = dict(hip=(13.0, 24.5), leg_f=(82, 84), leg_b=(22, 112), torso=10, head=8)
    stand = dict(hip=(15.0, 19.5), leg_f=(6, 2), leg_b=(-6, 0), torso=4)
    idle = []
    for i in range(4):
        g = Pose(**kneel)
        g.arm_f = ("fk", 40 + [0, 4, 4, 0][i], 30)
        g.arm_b = ("fk", 20, 40)
        lo = Pose(**stand)
        lo.hip = (15.0, 19.5 + [0, 0, 0.5, 0][i])
        lo.weapon = ("bomb", (lo.hip[0] + 1.0, lo.hip[1] - 2.0), 0)
        idle.append(compose(g, lo, mortar=(MORTAR_X, 29.5))[0])
    states["Idle"] = idle

    run = []
    import math
    for i in range(8):
        ph = 2 * math.pi * i / 8
        legs = []
        for shift in (0.0, math.pi * 0.5):
            p = Pose()
            lift = 0.9 * abs(math.cos(ph + shift))
            p.hip = (15.0, 20.1 - lift)
            p.torso = 12
            p.leg_f = (34 * math.sin(ph + shift), 12 + 52 * max(0.0, math.cos(ph + shift)))
            p.leg_b = (-34 * math.sin(ph + shift), 12 + 52 * max(0.0, -math.cos(ph + shift)))
            p.foot_flat = False
            legs.append(p)
        legs[0].weapon = ("bazooka", (legs[0].hip[0] + 0.5, legs[0].hip[1] - 8.5), -50)
        legs[1].weapon = ("bomb", (legs[1].hip[0] + 1.0, legs[1].hip[1] - 2.5), 0)
        run.append(compose(legs[1], legs[0])[0])
    states["Run"] = run

    attack = []
    for k, (arm, flash) in enumerate([(60, False), (-150, False), (-160, False), (40, True), (40, False),
                                      (50, False)]):
        g = Pose(**kneel)
        g.arm_f = ("fk", 40, 30)
        g.arm_b = ("fk", 20, 40)
        lo = Pose(**stand)
        lo.torso = 14 if k in (1, 2) else 4
        lo.arm_f = ("fk", arm, 30 if k in (1, 2) else 40)
        cv, tip = compose(g, lo, mortar=(MORTAR_X, 29.5), fired=flash)
        if flash and muzzle_at is None:
            muzzle_at = tip
        attack.append(cv)
    states["Attack"] = attack

    for name, back in (("Die", False), ("DieBack", True)):
        frames = []
        for p, _ in poses.die(dict(weapon=None), back=back):
            g = Pose(**dict(p.__dict__))
            cv, _ = compose(g, p, mortar=(MORTAR_X, 29.5))
            frames.append(cv)
        states[name] = frames
    return states, muzzle_at


__all__ = ["troop_frames", "crew_frames", "wears_mask_picture", "joints"]
