"""Proof pictures, written on demand: the contact sheet (every unit in every state on both sides,
every effect, stage piece, weather item and interface picture, labelled) and one preview per
backdrop with units of both sides standing on the lane, at the 1280x720 window size."""

from . import description, output
from .raster import Canvas

# A 3x5 pixel font for the labels.
GLYPHS = {
    "A": "010101111101101", "B": "110101110101110", "C": "011100100100011", "D": "110101101101110",
    "E": "111100110100111", "F": "111100110100100", "G": "011100101101011", "H": "101101111101101",
    "I": "111010010010111", "J": "001001001101010", "K": "101101110101101", "L": "100100100100111",
    "M": "101111111101101", "N": "110101101101101", "O": "010101101101010", "P": "110101110100100",
    "Q": "010101101110011", "R": "110101110101101", "S": "011100010001110", "T": "111010010010010",
    "U": "101101101101111", "V": "101101101101010", "W": "101101111111101", "X": "101101010101101",
    "Y": "101101010010010", "Z": "111001010100111", "0": "111101101101111", "1": "010110010010111",
    "2": "110001010100111", "3": "110001010001110", "4": "101101111001001", "5": "111100110001110",
    "6": "011100110101010", "7": "111001010010010", "8": "010101010101010", "9": "010101011001110",
    "_": "000000000000111", "-": "000000111000000", ":": "000010000010000", " ": "000000000000000",
    ".": "000000000000010",
}
INK = (236, 236, 228, 255)
BG = (38, 44, 54, 255)
ROW_BG = [(70, 82, 92, 255), (86, 98, 106, 255)]


def text(cv, x, y, s, colour=INK):
    for ch in s.upper():
        g = GLYPHS.get(ch, GLYPHS[" "])
        for k, bit in enumerate(g):
            if bit == "1":
                cv.set(x + k % 3, y + k // 3, colour)
        x += 4
    return x


def _unit_block(key, frames_by_side):
    """Rows of frames, one per state and side, with the state's name before each row."""
    rows = []
    for side in ("player", "enemy"):
        for state, frames in frames_by_side[side].items():
            rows.append(("%s %s" % ("P" if side == "player" else "E", state), frames))
    fw = max(f.w for _, fr in rows for f in fr)
    fh = max(f.h for _, fr in rows for f in fr)
    label_w = 44
    width = label_w + max(len(fr) for _, fr in rows) * (fw + 2)
    block = Canvas(width, 8 + len(rows) * (fh + 2), BG)
    text(block, 1, 1, key)
    for r, (label, frames) in enumerate(rows):
        y = 8 + r * (fh + 2)
        text(block, 1, y + fh // 2 - 2, label)
        for i, f in enumerate(frames):
            x = label_w + i * (fw + 2)
            block.rect(x, y, fw, fh, ROW_BG[(r // len(frames_by_side["player"])) % 2])
            block.blit(f, x, y + fh - f.h)
    return block


def _flow(blocks, page_w, gap=6):
    x = y = line_h = 0
    spots = []
    for b in blocks:
        if x + b.w > page_w and x > 0:
            x, y, line_h = 0, y + line_h + gap, 0
        spots.append((x, y))
        x += b.w + gap
        line_h = max(line_h, b.h)
    page = Canvas(page_w, y + line_h, BG)
    for b, (x, y) in zip(blocks, spots):
        page.blit(b, x, y)
    return page


def contact_sheet(res):
    unit_keys = [k for k in res.frames if ":" not in k]
    blocks = [_unit_block(k, res.frames[k]) for k in unit_keys]
    units = _flow(blocks, 2400)
    fx_blocks = []
    for k in res.frames:
        if ":" in k:
            frames = res.frames[k]["player"]["Play"]
            fw = max(f.w for f in frames)
            b = Canvas(max(8 + len(k) * 4, len(frames) * (fw + 2)), 10 + max(f.h for f in frames), BG)
            text(b, 1, 1, k.split(":", 1)[1])
            for i, f in enumerate(frames):
                b.rect(i * (fw + 2), 9, f.w, f.h, ROW_BG[0])
                b.blit(f, i * (fw + 2), 9)
            fx_blocks.append(b)
    fx = _flow(fx_blocks, 2400)
    icon_blocks = []
    for name in sorted(res.icons):
        pic = res.icons[name]
        b = Canvas(max(pic.w, len(name) * 4 + 2), pic.h + 9, BG)
        text(b, 1, 1, name.split(":", 1)[-1])
        b.blit(pic, 0, 8)
        icon_blocks.append(b)
    icons = _flow(icon_blocks, 2400)
    page = Canvas(2400, units.h + fx.h + icons.h + 40, BG)
    y = 0
    for title, part in (("UNITS", units), ("EFFECTS PROJECTILES WEATHER", fx), ("PICTURES", icons)):
        text(page, 2, y + 2, title)
        page.blit(part, 0, y + 10)
        y += part.h + 14
    return page


# Who stands on each preview: (key, side, state, frame, x, lane y), lane y in world units (-0.6..0.6).
CAST = [
    ("Trench", None, None, 0, 150, 0.0),
    ("Trench", None, None, 0, 470, 0.0),
    ("Rifleman", "player", "Run", 2, 96, 0.35),
    ("MachineGunner", "player", "Attack", 1, 150, 0.05),
    ("Officer", "player", "Idle", 0, 70, -0.1),
    ("Sherman", "player", "Run", 1, 60, -0.45),
    ("Flamethrower", "player", "Attack", 1, 210, -0.3),
    ("Sniper", "player", "Attack", 0, 40, 0.5),
    ("Rifleman", "enemy", "Attack", 1, 420, 0.3),
    ("StormTrooper", "enemy", "Run", 3, 360, -0.2),
    ("MachineGunner", "enemy", "Attack", 3, 470, -0.05),
    ("LightTank", "enemy", "Attack", 1, 560, -0.45),
    ("Rifleman", "enemy", "Die", 5, 300, 0.1),
    ("Grenadier", "enemy", "Idle", 0, 520, 0.45),
]


def preview(res, bg):
    view = res.views[bg].copy()
    ground_row = 190 + 20  # world y 0.6 (the back of the lane) is row 210; y -0.6 is row 330
    items = []
    for key, side, state, frame, x, ly in CAST:
        row = int(round(270 - ly * 100))
        if key == "Trench":
            pic = res.icons["stage:Trench"]
            view.blit(pic, x - pic.w // 2, ground_row - 14)
            continue
        frames = res.frames[key][side][state]
        f = frames[min(frame, len(frames) - 1)]
        if side == "enemy":
            f = f.flipped()
        items.append((row, key, f, x))
    kinds = res.kinds
    for row, key, f, x in sorted(items, key=lambda t: t[0]):
        foot = f.h - (2 if kinds.get(key) == "troop" else 3)
        view.blit(f, x - f.w // 2, row - foot)
    return view.scaled(2)


def pictures(res):
    out = {"contact_sheet.png": contact_sheet(res).png()}
    for loc in description.LOCATIONS:
        out["preview_%s.png" % loc["bg"]] = preview(res, loc["bg"]).png()
    return out


__all__ = ["pictures", "output"]
