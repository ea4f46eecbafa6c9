"""A small raster: a grid of values (None is empty) with pixel-art drawing operations.

The same grid holds colours (RGBA tuples) for finished pictures and "material" cells for figures
that are shaded afterwards (see `shade`). Every operation rounds the same way on every run, so the
pictures are deterministic. y grows downward, as in the picture files.
"""

import math

from . import png


class Canvas:
    def __init__(self, width, height, fill=None):
        self.w, self.h = width, height
        self.px = [fill] * (width * height)

    # ---- cells ----
    def get(self, x, y):
        if 0 <= x < self.w and 0 <= y < self.h:
            return self.px[y * self.w + x]
        return None

    def set(self, x, y, v):
        if 0 <= x < self.w and 0 <= y < self.h:
            self.px[y * self.w + x] = v

    def copy(self):
        c = Canvas(self.w, self.h)
        c.px = list(self.px)
        return c

    def filled(self, x, y):
        return self.get(x, y) is not None

    # ---- shapes ----
    def rect(self, x, y, w, h, v):
        for yy in range(max(0, y), min(self.h, y + h)):
            row = yy * self.w
            for xx in range(max(0, x), min(self.w, x + w)):
                self.px[row + xx] = v

    def line(self, x0, y0, x1, y1, v):
        x0, y0, x1, y1 = int(round(x0)), int(round(y0)), int(round(x1)), int(round(y1))
        dx, dy = abs(x1 - x0), -abs(y1 - y0)
        sx, sy = (1 if x0 < x1 else -1), (1 if y0 < y1 else -1)
        err = dx + dy
        while True:
            self.set(x0, y0, v)
            if x0 == x1 and y0 == y1:
                break
            e2 = 2 * err
            if e2 >= dy:
                err += dy
                x0 += sx
            if e2 <= dx:
                err += dx
                y0 += sy

    def ellipse(self, cx, cy, rx, ry, v):
        """Filled ellipse centred on (cx, cy) (pixel centres at .5 offsets are honoured)."""
        if rx <= 0 or ry <= 0:
            return
        for y in range(int(math.floor(cy - ry)), int(math.ceil(cy + ry)) + 1):
            for x in range(int(math.floor(cx - rx)), int(math.ceil(cx + rx)) + 1):
                dx, dy = (x + 0.5 - cx) / rx, (y + 0.5 - cy) / ry
                if dx * dx + dy * dy <= 1.0:
                    self.set(x, y, v)

    def disc(self, cx, cy, r, v):
        self.ellipse(cx, cy, r, r, v)

    def poly(self, points, v):
        """Filled polygon by pixel centres (even-odd rule)."""
        ys = [p[1] for p in points]
        n = len(points)
        for y in range(int(math.floor(min(ys))), int(math.ceil(max(ys))) + 1):
            yc = y + 0.5
            xs = []
            for i in range(n):
                (x0, y0), (x1, y1) = points[i], points[(i + 1) % n]
                if (y0 <= yc < y1) or (y1 <= yc < y0):
                    xs.append(x0 + (yc - y0) * (x1 - x0) / (y1 - y0))
            xs.sort()
            for k in range(0, len(xs) - 1, 2):
                for x in range(int(math.ceil(xs[k] - 0.5)), int(math.floor(xs[k + 1] - 0.5)) + 1):
                    self.set(x, y, v)

    def capsule(self, p0, p1, w0, w1, v, round_ends=True):
        """A thick segment from p0 to p1 whose width runs from w0 to w1 (pixels)."""
        (x0, y0), (x1, y1) = p0, p1
        dx, dy = x1 - x0, y1 - y0
        ll = dx * dx + dy * dy
        r = max(w0, w1) / 2.0 + 1
        for y in range(int(math.floor(min(y0, y1) - r)), int(math.ceil(max(y0, y1) + r)) + 1):
            for x in range(int(math.floor(min(x0, x1) - r)), int(math.ceil(max(x0, x1) + r)) + 1):
                px, py = x + 0.5, y + 0.5
                t = 0.0 if ll == 0 else ((px - x0) * dx + (py - y0) * dy) / ll
                if not round_ends and (t < 0 or t > 1):
                    continue
                t = min(1.0, max(0.0, t))
                cx, cy = x0 + t * dx, y0 + t * dy
                half = (w0 + (w1 - w0) * t) / 2.0
                if (px - cx) ** 2 + (py - cy) ** 2 <= half * half + 0.05:
                    self.set(x, y, v)

    def stamp(self, rows, mapping, x, y, flip=False, rot=0):
        """Draws a small hand-made picture: `rows` are strings, each character a key of `mapping`
        ('.' and ' ' are skipped). `rot` turns it by quarter turns clockwise."""
        grid = [list(r) for r in rows]
        for _ in range(rot % 4):
            grid = [list(r) for r in zip(*grid[::-1])]
        for j, row in enumerate(grid):
            for i, ch in enumerate(row[::-1] if flip else row):
                if ch in ". ":
                    continue
                self.set(x + i, y + j, mapping[ch])

    # ---- whole pictures ----
    def blit(self, src, dx, dy, flip=False, only=None):
        w, h, px = self.w, self.h, self.px
        for y in range(src.h):
            ty = dy + y
            if ty < 0 or ty >= h:
                continue
            row = src.px[y * src.w:(y + 1) * src.w]
            if flip:
                row = row[::-1]
            base = ty * w
            for x, v in enumerate(row):
                if v is not None and (only is None or only(v)):
                    tx = dx + x
                    if 0 <= tx < w:
                        px[base + tx] = v

    def flipped(self):
        c = Canvas(self.w, self.h)
        for y in range(self.h):
            row = self.px[y * self.w:(y + 1) * self.w]
            c.px[y * self.w:(y + 1) * self.w] = row[::-1]
        return c

    def crop(self, x, y, w, h):
        c = Canvas(w, h)
        for yy in range(h):
            for xx in range(w):
                c.px[yy * w + xx] = self.get(x + xx, y + yy)
        return c

    def scaled(self, n):
        c = Canvas(self.w * n, self.h * n)
        for y in range(c.h):
            src = (y // n) * self.w
            c.px[y * c.w:(y + 1) * c.w] = [self.px[src + x // n] for x in range(c.w)]
        return c

    def bounds(self):
        """(x0, y0, x1, y1) of the filled cells, inclusive; None when empty."""
        xs, ys = [], []
        for i, v in enumerate(self.px):
            if v is not None:
                xs.append(i % self.w)
                ys.append(i // self.w)
        if not xs:
            return None
        return min(xs), min(ys), max(xs), max(ys)

    def shifted(self, dx, dy):
        c = Canvas(self.w, self.h)
        c.blit(self, dx, dy)
        return c

    def outline(self, colour, diagonal=False, keep=None):
        """Puts `colour` on every empty cell next to a filled one (4 neighbours, or 8 with
        `diagonal`). `keep(v)` false leaves a cell out (it gets no outline)."""
        out = self.copy()
        w, h, px, opx = self.w, self.h, self.px, out.px
        steps = [(1, 0), (-1, 0), (0, 1), (0, -1)]
        if diagonal:
            steps += [(1, 1), (1, -1), (-1, 1), (-1, -1)]
        for i, v in enumerate(px):
            if v is None or (keep is not None and not keep(v)):
                continue
            x, y = i % w, i // w
            for sx, sy in steps:
                nx, ny = x + sx, y + sy
                if 0 <= nx < w and 0 <= ny < h:
                    j = ny * w + nx
                    if px[j] is None:
                        opx[j] = colour
        return out

    def map(self, fn):
        c = Canvas(self.w, self.h)
        c.px = [None if v is None else fn(v) for v in self.px]
        return c

    def png(self):
        return png.encode(self.w, self.h, [v if v is not None else (0, 0, 0, 0) for v in self.px])


def paste_grid(frames, columns, fw, fh):
    """A sheet of equal frames, left to right, top to bottom."""
    rows = (len(frames) + columns - 1) // columns
    sheet = Canvas(fw * columns, fh * rows)
    for i, f in enumerate(frames):
        sheet.blit(f, (i % columns) * fw, (i // columns) * fh)
    return sheet


def rot(x, y, deg):
    """(x, y) turned by `deg` degrees; positive turns clockwise on the screen (y down)."""
    a = math.radians(deg)
    c, s = math.cos(a), math.sin(a)
    return x * c - y * s, x * s + y * c


def lerp(a, b, t):
    return a + (b - a) * t


def mix(c0, c1, t):
    """Colour between two RGB(A) colours."""
    return tuple(int(round(lerp(a, b, t))) for a, b in zip(c0, c1))
