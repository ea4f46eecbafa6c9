#!/usr/bin/env python3
"""Writes the sample armature used by the engine's armature tests and demo.

Output, in assets/armatures/sample/ (or the folder given as the first argument):
  atlas.png   a small image of flat coloured parts: body, arm, head and a hit-flash head
  atlas.json  the regions of that image (bottom-left pixel origin, pivots)
  sample.json the skeleton: bones, slots and the animations "idle" and "attack"

The layout is documented in src/engine/armature/FORMAT.md. Run it again after changing the parts;
the output is deterministic.
"""

import json
import os
import struct
import sys
import zlib

WIDTH, HEIGHT = 96, 64
PIXELS_PER_UNIT = 100

# name: (x, y, width, height, pivotX, pivotY, fill RGB); x and y from the bottom-left of the image.
REGIONS = {
    "body": (0, 0, 32, 48, 0.5, 0.0, (48, 96, 192)),
    "arm": (32, 0, 40, 12, 0.1, 0.5, (224, 128, 32)),
    "head": (32, 16, 28, 28, 0.5, 0.0, (240, 208, 144)),
    "head_hit": (64, 16, 28, 28, 0.5, 0.0, (224, 48, 48)),
}


def paint_atlas():
    """Rows top first, RGBA; each region a flat fill with a 2-pixel darker outline."""
    pixels = [[(0, 0, 0, 0)] * WIDTH for _ in range(HEIGHT)]
    for x0, y0, w, h, _px, _py, rgb in REGIONS.values():
        dark = tuple(c // 2 for c in rgb)
        for y in range(y0, y0 + h):
            row = HEIGHT - 1 - y  # bottom-left origin to file rows
            for x in range(x0, x0 + w):
                edge = x - x0 < 2 or x0 + w - 1 - x < 2 or y - y0 < 2 or y0 + h - 1 - y < 2
                pixels[row][x] = (*(dark if edge else rgb), 255)
    return pixels


def png_bytes(pixels):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    raw = b"".join(b"\x00" + bytes(c for p in row for c in p) for row in pixels)
    header = struct.pack(">IIBBBBB", WIDTH, HEIGHT, 8, 6, 0, 0, 0)  # 8-bit RGBA
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) +
            chunk(b"IEND", b""))


def atlas_document():
    return {
        "image": "atlas.png",
        "width": WIDTH,
        "height": HEIGHT,
        "pixelsPerUnit": PIXELS_PER_UNIT,
        "regions": [
            {"name": n, "x": x, "y": y, "width": w, "height": h, "pivotX": px, "pivotY": py}
            for n, (x, y, w, h, px, py, _rgb) in REGIONS.items()
        ],
    }


def skeleton_document():
    return {
        "bones": [
            {"name": "root"},
            {"name": "body", "parent": "root"},
            {"name": "head", "parent": "body", "y": 0.48},
            {"name": "arm", "parent": "body", "x": 0.04, "y": 0.34},
            {"name": "hand", "parent": "arm", "x": 0.36},
        ],
        # Draw order: first listed is drawn first (farthest back).
        "slots": [
            {"name": "body", "bone": "body", "attachment": "body"},
            {"name": "head", "bone": "head", "attachment": "head"},
            {"name": "arm", "bone": "arm", "attachment": "arm"},
        ],
        "animations": [
            {
                "name": "idle",
                "duration": 1.0,
                "bones": {
                    "body": {"translate": [{"time": 0, "x": 0, "y": 0}, {"time": 0.5, "x": 0, "y": 0.02},
                                           {"time": 1.0, "x": 0, "y": 0}]},
                    "head": {"rotate": [{"time": 0, "angle": 0}, {"time": 0.5, "angle": 4},
                                        {"time": 1.0, "angle": 0}]},
                    "arm": {"rotate": [{"time": 0, "angle": 0}, {"time": 0.5, "angle": -10},
                                       {"time": 1.0, "angle": 0}]},
                },
            },
            {
                "name": "attack",
                "duration": 0.5,
                "bones": {
                    "body": {"translate": [{"time": 0, "x": 0, "y": 0}, {"time": 0.2, "x": -0.04, "y": 0},
                                           {"time": 0.35, "x": 0.06, "y": 0}, {"time": 0.5, "x": 0, "y": 0}]},
                    "arm": {"rotate": [{"time": 0, "angle": 0}, {"time": 0.2, "angle": 90},
                                       {"time": 0.35, "angle": -20}, {"time": 0.5, "angle": 0}]},
                    "head": {"scale": [{"time": 0, "x": 1, "y": 1, "curve": "stepped"},
                                       {"time": 0.2, "x": 1.15, "y": 1.15, "curve": "stepped"},
                                       {"time": 0.35, "x": 1, "y": 1}]},
                },
                "slots": {
                    "head": {"attachment": [{"time": 0, "name": "head"}, {"time": 0.2, "name": "head_hit"},
                                            {"time": 0.35, "name": "head"}]},
                    "body": {"color": [{"time": 0, "color": "#FFFFFF"}, {"time": 0.2, "color": "#FFB0B0"},
                                       {"time": 0.5, "color": "#FFFFFF"}]},
                },
            },
        ],
    }


def main():
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "assets", "armatures", "sample")
    os.makedirs(out, exist_ok=True)
    with open(os.path.join(out, "atlas.png"), "wb") as f:
        f.write(png_bytes(paint_atlas()))
    for name, doc in (("atlas.json", atlas_document()), ("sample.json", skeleton_document())):
        with open(os.path.join(out, name), "w", encoding="utf-8") as f:
            json.dump(doc, f, indent=2)
            f.write("\n")
    print("wrote", out)


if __name__ == "__main__":
    main()
