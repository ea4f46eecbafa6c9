"""Turns a grid of material cells into coloured pixels: three tones per material plus a highlight,
light from the upper left, a darker line where a part lies behind a part drawn in front of it, and
a one-pixel dark outline around the whole figure.

A material cell is `Cell(material, tone, part)`: `tone` shifts the ramp (-1 for parts farther from
the viewer, +2 for a glint), `part` numbers the drawing step (a later part lies in front). A cell
may also be a finished RGBA colour (4 ints), which is kept as it is.
"""

from collections import namedtuple

from . import palette
from .raster import Canvas

Cell = namedtuple("Cell", "mat tone part")

FLAT = {"eye", "dark"}  # drawn in the outline colour, no shading


class Painter:
    """Draws material cells on a canvas, numbering the parts in drawing order."""

    def __init__(self, w, h):
        self.c = Canvas(w, h)
        self.part = 0
        self.group = "body"   # which separately drawn piece the next parts belong to
        self.groups = {}

    def next(self):
        self.part += 1
        self.groups[self.part] = self.group
        return self.part

    def cell(self, mat, tone=0, part=None):
        return Cell(mat, tone, self.part if part is None else part)


_TONES = {}


def _colour(mat, side, idx):
    key = (mat, side, idx)
    c = _TONES.get(key)
    if c is None:
        c = _TONES[key] = palette.tone(mat, side, idx)
    return c


def shade(cv, side, outline=True, diagonal=False, edge_light=True):
    w, h = cv.w, cv.h
    px = cv.px
    out = Canvas(w, h)
    opx = out.px
    dark_flat = (40, 34, 30, 255)
    for i, v in enumerate(px):
        if v is None:
            continue
        if not isinstance(v, Cell):
            opx[i] = v
            continue
        if v.mat in FLAT:
            opx[i] = palette.OUTLINE if v.mat == "eye" else dark_flat
            continue
        idx = 1 + v.tone
        if edge_light:
            x, y = i % w, i // w
            up = px[i - w] if y > 0 else None
            down = px[i + w] if y < h - 1 else None
            left = px[i - 1] if x > 0 else None
            right = px[i + 1] if x < w - 1 else None
            lit = up is None or left is None
            dark = down is None or right is None
            if lit and not dark:
                idx += 1
            elif dark and not lit:
                idx -= 1
            # A part seen against one drawn in front of it gets a shadow line along the contour.
            part = v.part
            for n in (up, left, down, right):
                if n is not None and n.__class__ is Cell and n.part > part:
                    idx = min(idx, v.tone)
                    break
        opx[i] = _colour(v.mat, side, idx)
    if outline:
        out = out.outline(palette.OUTLINE, diagonal=diagonal)
    return out


def shade_groups(pt, side, outline=True):
    """{group: Canvas}: the shaded picture split by the groups the parts were drawn in, each with
    its own outline (the pieces of an armature)."""
    full = shade(pt.c, side, outline=False)
    out = {}
    for g in sorted(set(pt.groups.values())):
        cv = Canvas(full.w, full.h)
        for i, v in enumerate(pt.c.px):
            if isinstance(v, Cell) and pt.groups.get(v.part) == g:
                cv.px[i] = full.px[i]
        if outline:
            cv = cv.outline(palette.OUTLINE)
        out[g] = cv
    return out
