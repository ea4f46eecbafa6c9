#!/usr/bin/env python3
"""Tests of the art generator's own parts: the PNG files it writes read back to the same pixels,
drawing is repeatable, the sheet descriptions match their layout, armature pivots put each piece back
where it was drawn, and the check reports missing, changed and stray files.

    python3 tools/art/test_art.py
"""

import json
import os
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.dont_write_bytecode = True

import generate  # noqa: E402
from artgen import armatures, description, output, png, sheets  # noqa: E402
from artgen.raster import Canvas  # noqa: E402


class PngTest(unittest.TestCase):
    def roundtrip(self, w, h, pixels):
        data = png.encode(w, h, pixels)
        rw, rh, back = png.read(data)
        self.assertEqual((rw, rh), (w, h))
        return data, back

    def test_palette_pictures_read_back_at_every_bit_depth(self):
        # 2, 4, 16 and 256 colours give depths 1, 2, 4 and 8; odd widths end rows mid-byte.
        for colours, width in ((2, 13), (4, 7), (16, 5), (256, 16)):
            with self.subTest(colours=colours):
                table = [(i, 255 - i, (i * 7) % 256, 255) for i in range(colours)]
                pixels = [table[(x * 3 + y) % colours] for y in range(9) for x in range(width)]
                data, back = self.roundtrip(width, 9, pixels)
                self.assertEqual(back, pixels)
                self.assertEqual(data[25], 3, "colour type: palette")
                self.assertEqual(data[24], {2: 1, 4: 2, 16: 4, 256: 8}[colours], "bit depth")

    def test_translucent_colours_keep_their_alpha_and_hidden_colour_is_dropped(self):
        pixels = [(10, 20, 30, 0), (99, 99, 99, 0), (200, 10, 10, 128), (1, 2, 3, 255)]
        _, back = self.roundtrip(2, 2, pixels)
        self.assertEqual(back, [(0, 0, 0, 0), (0, 0, 0, 0), (200, 10, 10, 128), (1, 2, 3, 255)])

    def test_more_than_256_colours_are_written_as_rgba(self):
        pixels = [(i % 256, i // 256, 7, 255) for i in range(300)]
        data, back = self.roundtrip(20, 15, pixels)
        self.assertEqual(data[25], 6, "colour type: RGBA")
        self.assertEqual(back, pixels)

    def test_a_damaged_file_is_refused(self):
        data = bytearray(png.encode(2, 1, [(1, 1, 1, 255), (2, 2, 2, 255)]))
        data[-20] ^= 0xFF
        with self.assertRaises(ValueError):
            png.read(bytes(data))


class DrawingTest(unittest.TestCase):
    def test_a_unit_is_drawn_the_same_way_twice(self):
        for index in (0, len(output.unit_entries()) - 1):
            a, b = output._unit_job(index), output._unit_job(index)
            for side in ("player", "enemy"):
                for state in a[0][side]:
                    self.assertEqual([f.png() for f in a[0][side][state]], [f.png() for f in b[0][side][state]])

    def test_a_gas_mask_layer_laid_over_its_frame_gives_the_masked_figure(self):
        entries = output.unit_entries()
        keys = [e["key"] for e, _kind, _fn in entries]
        for key in ("Rifleman", "Officer", "MortarTeam"):
            index = keys.index(key)
            entry, _kind, frames_fn = entries[index]
            states, _muzzle, masks = output._unit_job(index)
            for side in ("player", "enemy"):
                worn, _ = frames_fn(entry, side, masked=True)
                for state, frames in states[side].items():
                    for k, (plain, layer) in enumerate(zip(frames, masks[side][state])):
                        with self.subTest(unit=key, side=side, state=state, frame=k):
                            laid = [m if m is not None else p for p, m in zip(plain.px, layer.px)]
                            self.assertEqual(laid, worn[state][k].px)
                            # Every frame shows the head, so every frame shows some of the mask.
                            self.assertGreaterEqual(sum(v is not None for v in layer.px), 6)

    def test_a_masked_head_covers_the_plain_one_and_only_soldiers_get_a_mask_layer(self):
        from artgen import humanoid, troops
        for kind, rows in humanoid.HEADS.items():
            with self.subTest(head=kind):
                masked = humanoid.masked_rows(rows)
                for plain_row, masked_row in zip(rows, masked):
                    for x, ch in enumerate(plain_row):
                        if ch not in ". ":
                            self.assertNotIn(masked_row[x], ". ", "a cell of the plain head is lost")
        a, b = Canvas(2, 1), Canvas(2, 1)
        a.px = [(1, 1, 1, 255), None]
        b.px = [None, (2, 2, 2, 255)]
        with self.assertRaises(ValueError):
            troops.mask_layer(a, b)
        kinds = {e["key"]: k for e, k, _fn in output.unit_entries()}
        with_layer = {e["key"] for i, (e, _k, _fn) in enumerate(output.unit_entries())
                      if kinds[e["key"]] == "troop" and troops.wears_mask_picture(e)}
        self.assertIn("Rifleman", with_layer)
        self.assertIn("MortarCrew", with_layer)
        self.assertNotIn("Flamethrower", with_layer, "its head is drawn masked already")
        self.assertNotIn("StormTrooper", with_layer)
        units = os.path.join(REPO, "assets", "sprites", "units")
        for key in ("Rifleman", "Sherman", "Flamethrower"):
            with open(os.path.join(units, "Pixel_%s.json" % key)) as f:
                meta = json.load(f)["meta"]
            self.assertEqual("maskImage" in meta, key in with_layer, key)

    def test_sheet_descriptions_match_their_layout(self):
        states = {"Die": [Canvas(32, 32)] * 6, "Idle": [Canvas(32, 32)] * 4, "Run": [Canvas(32, 32)] * 8}
        tags, rects, size = sheets.layout(states, 32, 32)
        self.assertEqual([t["name"] for t in tags], ["Idle", "Run", "Die"], "Idle first, then the state order")
        self.assertEqual(size, (8 * 32, 3 * 32))
        covered = [i for t in tags for i in range(t["from"], t["to"] + 1)]
        self.assertEqual(covered, list(range(len(rects))), "the ranges cover every frame once, in order")
        doc = sheets.description(tags, rects, size, {"image": "x.png", "fps": 10})
        self.assertEqual(json.loads(sheets.text(doc)), doc, "the text is the description")
        with self.assertRaises(ValueError):
            sheets.paint({"Idle": [Canvas(30, 32)]}, rects[:1], size)

    def test_armature_pivots_put_each_piece_back_where_it_was_drawn(self):
        b = armatures.Builder("Armature_Test", (20, 40))
        b.bone("arm", "root", (30, 10))
        piece = Canvas(64, 64)
        piece.rect(26, 8, 10, 4, (9, 9, 9, 255))  # drawn at x 26..35, y 8..11
        b.piece("arm", piece, "arm")
        b.slot("arm", "arm", "arm")
        b.anim("Idle", 1.0)
        files = b.files()
        atlas = json.loads(files["assets/armatures/Armature_Test/atlas.json"])
        skeleton = json.loads(files["assets/armatures/Armature_Test/Armature_Test.json"])
        region = atlas["regions"][0]
        arm = next(x for x in skeleton["bones"] if x["name"] == "arm")
        ppu = description.PIXELS_PER_UNIT
        # The region's pivot sits on the bone, so its left edge is pivotX * width left of the bone.
        left = 20 + arm["x"] * ppu - region["pivotX"] * region["width"]
        bottom = 40 - arm["y"] * ppu + region["pivotY"] * region["height"]  # frame rows grow downward
        self.assertAlmostEqual(left, 26)
        self.assertAlmostEqual(bottom, 12)
        self.assertEqual((region["width"], region["height"]), (10, 4))


REPO = os.path.normpath(os.path.join(HERE, "..", ".."))


def read_picture(path):
    with open(path, "rb") as f:
        w, h, px = png.read(f.read())
    c = Canvas(w, h)
    c.px = [p if p[3] else None for p in px]
    return c


def rest_bounds(folder, name):
    """Where the armature's slots draw at rest, in pixels of the frame its root stands in: the box
    (x0, y0, x1, y1) relative to the root, y down (bones carry no turn at rest)."""
    with open(os.path.join(folder, name, name + ".json")) as f:
        skeleton = json.load(f)
    with open(os.path.join(folder, name, "atlas.json")) as f:
        atlas = json.load(f)
    ppu = atlas["pixelsPerUnit"]
    regions = {r["name"]: r for r in atlas["regions"]}
    at = {}
    for b in skeleton["bones"]:
        x, y = b.get("x", 0), b.get("y", 0)
        if b.get("parent"):
            px, py = at[b["parent"]]
            x, y = x + px, y + py
        at[b["name"]] = (x, y)
    boxes = []
    for slot in skeleton["slots"]:
        if not slot.get("attachment"):
            continue
        r = regions[slot["attachment"]]
        bx, by = at[slot["bone"]]
        left = bx * ppu - r["pivotX"] * r["width"]
        top = -by * ppu - (1 - r["pivotY"]) * r["height"]
        boxes.append((left, top, left + r["width"], top + r["height"]))
    return (min(b[0] for b in boxes), min(b[1] for b in boxes), max(b[2] for b in boxes), max(b[3] for b in boxes))


class ShippedArmatureTest(unittest.TestCase):
    def test_pieces_with_a_pixel_sheet_stand_where_the_sheet_draws_them(self):
        # An armature at rest and the first idle frame of the same piece's sheet cover the same box
        # around the point that stands on the item's position (a misplaced part shows here).
        units = os.path.join(REPO, "assets", "sprites", "units")
        folder = os.path.join(REPO, "assets", "armatures")
        compared = 0
        for name in sorted(os.listdir(folder)):
            key = name[len("Armature_"):]
            sheet = os.path.join(units, "Pixel_%s.json" % key)
            if not name.startswith("Armature_") or not os.path.exists(sheet):
                continue
            with self.subTest(armature=name):
                with open(sheet) as f:
                    doc = json.load(f)
                frame = doc["frames"][0]["frame"]
                pivot = doc["meta"]["pivot"]
                picture = read_picture(os.path.join(units, doc["meta"]["enemyImage"]))
                x0, y0, x1, y1 = picture.crop(frame["x"], frame["y"], frame["w"], frame["h"]).bounds()
                want = (x0 - pivot["x"], y0 - pivot["y"], x1 + 1 - pivot["x"], y1 + 1 - pivot["y"])
                got = rest_bounds(folder, name)
                for g, w in zip(got, want):
                    self.assertLessEqual(abs(g - w), 3, "rest box %r, sheet box %r" % (got, want))
                compared += 1
        self.assertGreaterEqual(compared, 10, "the bosses, trucks, nest, gunner and field gun")


class CheckTest(unittest.TestCase):
    def test_missing_changed_and_stray_files_are_reported(self):
        files = {"assets/sprites/ui/a.png": b"one", "assets/sprites/ui/b.png": b"two"}
        with tempfile.TemporaryDirectory() as root:
            generate.write(root, files)
            self.assertEqual(generate.differences(root, files), [])
            with open(os.path.join(root, "assets/sprites/ui/a.png"), "wb") as f:
                f.write(b"changed")
            os.remove(os.path.join(root, "assets/sprites/ui/b.png"))
            with open(os.path.join(root, "assets/sprites/ui/c.png"), "wb") as f:
                f.write(b"stray")
            self.assertEqual(generate.differences(root, files), [
                "assets/sprites/ui/a.png differs from what the generator draws",
                "assets/sprites/ui/b.png is missing",
                "assets/sprites/ui/c.png is not made by the generator"])
            generate.write(root, files)
            self.assertEqual(generate.differences(root, files), [], "writing again mends all three")

    def test_folders_of_others_are_left_alone(self):
        with tempfile.TemporaryDirectory() as root:
            sample = os.path.join(root, "assets/armatures/sample/sample.json")
            os.makedirs(os.path.dirname(sample))
            with open(sample, "w") as f:
                f.write("{}")
            generate.write(root, {"assets/armatures/Armature_X/atlas.png": b"x"})
            self.assertTrue(os.path.exists(sample))


if __name__ == "__main__":
    unittest.main()
