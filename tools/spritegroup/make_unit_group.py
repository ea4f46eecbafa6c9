#!/usr/bin/env python3
"""Makes the sprite group of a unit from the frames the art generator drew for its pixel sheet, with
spritegroup-pack, and writes it to assets/Sprites_<Key>/ (Texture.png and TextureData.json).

    python3 tools/spritegroup/make_unit_group.py --tool build/spritegroup-pack [--key MortarTeam]
    python3 tools/spritegroup/make_unit_group.py --tool build/spritegroup-pack --check

--check makes the group twice into a temporary folder and fails (exit 1) unless both runs give the same
bytes and those are the committed files.

Each frame of assets/sprites/units/Pixel_<Key>.png (the player's picture) becomes one PNG, padded with
transparent pixels so that the sheet's pivot (the feet) lies on the frame's centre, where the sprite-group
renderer puts the item's position. The sheet's ranges become the sets Idle, Run, Attack, FallFront (its
"Die") and FallBack (its "DieBack"). The points file gives every frame the sheet's gun point, and a head
point (also the gas mask's anchor) a few pixels below the top of the figure above the pivot.
"""

import argparse
import json
import os
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.normpath(os.path.join(HERE, "..", ".."))
sys.path.insert(0, os.path.join(REPO, "tools", "art"))
sys.dont_write_bytecode = True

from artgen import png  # noqa: E402

SETS = [("Idle", "Idle"), ("Run", "Run"), ("Attack", "Attack"), ("Die", "FallFront"), ("DieBack", "FallBack")]
HEAD_BELOW_TOP = 6  # pixels from the frame's top edge to the head point


def frames_and_points(key, out_dir):
    """Writes the padded frames and points.json into out_dir; returns the points file's path."""
    sheet_dir = os.path.join(REPO, "assets", "sprites", "units")
    with open(os.path.join(sheet_dir, "Pixel_%s.json" % key)) as f:
        sheet = json.load(f)
    meta = sheet["meta"]
    with open(os.path.join(sheet_dir, meta["image"]), "rb") as f:
        width, height, pixels = png.read(f.read())
    tags = {t["name"]: (t["from"], t["to"]) for t in meta["frameTags"]}
    rects = [fr["frame"] for fr in sheet["frames"]]
    fw, fh = rects[0]["w"], rects[0]["h"]
    px, py = meta["pivot"]["x"], meta["pivot"]["y"]  # from the top-left, pixel edges
    gun = meta["gunPoint"]
    # The padded frame: the pivot at its centre.
    pw = 2 * max(px, fw - px)
    ph = 2 * max(fh - py, py)
    ox = pw // 2 - px               # the picture's left edge in the padded frame
    oy = ph // 2 - (fh - py)        # the picture's bottom edge, from the padded frame's bottom
    gun_point = [ox + gun["x"], oy + (fh - gun["y"])]
    head_point = [ox + px, oy + fh - HEAD_BELOW_TOP]
    points = head_point + [0] + gun_point + head_point

    animations = []
    for tag, set_name in SETS:
        if tag not in tags:
            continue
        first, last = tags[tag]
        names = []
        for i in range(first, last + 1):
            r = rects[i]
            out = [(0, 0, 0, 0)] * (pw * ph)
            for y in range(fh):
                # The picture's row y (from its top) in the padded frame's rows (top first).
                row = ph - oy - fh + y
                for x in range(fw):
                    out[row * pw + ox + x] = pixels[(r["y"] + y) * width + r["x"] + x]
            name = "%s_%02d.png" % (set_name, i - first)
            with open(os.path.join(out_dir, name), "wb") as f:
                f.write(png.encode(pw, ph, out))
            names.append(name)
        animations.append({"name": set_name, "fps": meta["fps"], "frames": names, "points": points})
    path = os.path.join(out_dir, "points.json")
    with open(path, "w") as f:
        json.dump({"name": "Sprites_" + key, "animations": animations}, f, indent=1)
    return path


def make(tool, key, out_root):
    with tempfile.TemporaryDirectory(prefix="spritegroup-frames-") as frames:
        points = frames_and_points(key, frames)
        subprocess.run([tool, "--points", points, "--out", out_root], check=True, stdout=subprocess.DEVNULL)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--tool", required=True, help="the spritegroup-pack executable")
    parser.add_argument("--key", default="MortarTeam", help="the unit's art key (default MortarTeam)")
    parser.add_argument("--check", action="store_true", help="compare with the committed files instead")
    args = parser.parse_args()
    group = "Sprites_" + args.key
    if not args.check:
        make(args.tool, args.key, os.path.join(REPO, "assets"))
        print("wrote assets/%s/Texture.png and TextureData.json" % group)
        return 0
    problems = []
    with tempfile.TemporaryDirectory(prefix="spritegroup-check-") as root:
        runs = [os.path.join(root, "first"), os.path.join(root, "second")]
        for run in runs:
            os.makedirs(run)
            make(args.tool, args.key, run)
        for name in ("Texture.png", "TextureData.json"):
            made = [open(os.path.join(run, group, name), "rb").read() for run in runs]
            if made[0] != made[1]:
                problems.append("%s differs between two runs" % name)
            committed = os.path.join(REPO, "assets", group, name)
            if not os.path.exists(committed):
                problems.append("assets/%s/%s is missing" % (group, name))
            elif open(committed, "rb").read() != made[0]:
                problems.append("assets/%s/%s differs from what the tool makes" % (group, name))
        shutil.rmtree(root, ignore_errors=True)
    for p in problems:
        print("make_unit_group: " + p, file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
