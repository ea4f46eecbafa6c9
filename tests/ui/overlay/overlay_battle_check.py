#!/usr/bin/env python3
"""Plays mission 4 headless by hand through the overlay and checks the screenshots.

Usage: overlay_battle_check.py LANEWAR [OUTPUT_FOLDER]

At each of 1280x720 and 1920x1080, two runs with the same seed: one taps the first unit button (the
rifleman, 10 courage) once the mission loading window has gone, the other does not. Sixty frames after
the tap the tapped run must show something new on the ground to the right of the truck (the rifleman
walking off) and a different courage counter, and its analytics must name the rifleman's event; the
other run's screenshot of the same frame is the reference. The overlay's canvas is laid out 1920 units
wide, so a canvas point scales by width / 1920 on screen.

The screenshots are kept in OUTPUT_FOLDER when one is given, so they can be looked at."""
import json
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "battle"))
from lane_screens_check import read_png  # noqa: E402

TAP_FRAME = 240
SHOT_FRAME = TAP_FRAME + 60
# The first card of a two-unit deck, in canvas units from the bottom-left corner: the row of 150-wide
# cards with 14 between them is centred, the cards stand 18 above the bottom edge and are 176 high.
FIRST_CARD = (960 - (2 * 150 + 14) / 2 + 75, 18 + 88)
# The courage counter: 24 from the left, 20 below the top, 230 x 76.
COURAGE_PANEL = (24, 20, 230, 76)
# Where a unit that walked off from the truck stands a second later, as fractions of the screen (the lane
# shows the same span at every size): right of the truck's middle, left of the unit cards, on the ground
# (rows counted from the top).
WALK_COLUMNS = (0.15, 0.40)
GROUND_ROWS = (0.50, 0.95)
TOLERANCE = 24


def run(exe, width, height, tap, folder, tag):
    script = os.path.join(folder, f"{tag}.txt")
    shot = os.path.join(folder, f"{tag}.png")
    scale = width / 1920
    with open(script, "w", encoding="utf-8") as f:
        if tap:
            f.write(f"{TAP_FRAME} tap {FIRST_CARD[0] * scale:.1f} {FIRST_CARD[1] * scale:.1f}\n")
        f.write(f"{SHOT_FRAME} screenshot {shot}\n")
    data = os.path.join(folder, f"{tag}-data")
    env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy")
    out = subprocess.run([exe, "--headless", "--draw-screenshots-only", "--seed", "5", "--data-dir", data,
                          "--width", str(width), "--height", str(height), "--battle", "4", "--script", script],
                         capture_output=True, text=True, env=env, timeout=300)
    events = []
    analytics = os.path.join(data, "analytics.jsonl")
    if os.path.exists(analytics):
        with open(analytics, encoding="utf-8") as lines:
            events = [json.loads(line).get("event") for line in lines if line.strip()]
    return out, shot, events


def differing(a, b, x0, x1, y0, y1):
    _, _, bpp, rows_a = a
    _, _, _, rows_b = b
    count = 0
    for y in range(y0, y1):
        ra, rb = rows_a[y], rows_b[y]
        for x in range(x0, x1):
            i = x * bpp
            if max(abs(ra[i + k] - rb[i + k]) for k in range(3)) > TOLERANCE:
                count += 1
    return count


def main():
    exe = sys.argv[1]
    keep = sys.argv[2] if len(sys.argv) > 2 else None
    failures = []
    with tempfile.TemporaryDirectory(prefix="lanewar-overlay-") as tmp:
        folder = keep or tmp
        os.makedirs(folder, exist_ok=True)
        for width, height in ((1280, 720), (1920, 1080)):
            size = f"{width}x{height}"
            tapped = run(exe, width, height, True, folder, f"tap-{size}")
            reference = run(exe, width, height, False, folder, f"reference-{size}")
            for (out, _, _), name in ((tapped, "tapped"), (reference, "reference")):
                if out.returncode != 0:
                    failures.append(f"{size} {name}: exit code {out.returncode}\n{out.stdout}{out.stderr}")
                bad = [l for l in (out.stdout + out.stderr).splitlines() if l.startswith(("[error]", "[exception]"))]
                failures += [f"{size} {name} logged: {line}" for line in bad]
            if failures:
                continue
            a, b = read_png(tapped[1]), read_png(reference[1])
            scale = width / 1920
            x0, y0, w, h = (int(v * scale) for v in COURAGE_PANEL)
            if differing(a, b, x0, x0 + w, y0, y0 + h) < 20:
                failures.append(f"{size}: the courage counter did not change after the tap")
            band = differing(a, b, int(width * WALK_COLUMNS[0]), int(width * WALK_COLUMNS[1]),
                             int(height * GROUND_ROWS[0]), int(height * GROUND_ROWS[1]))
            if band < 100:
                failures.append(f"{size}: nothing new right of the truck ({band} pixels differ)")
            if "unit_rifleman" not in tapped[2]:
                failures.append(f"{size}: no unit_rifleman event after the tap (events: {tapped[2]})")
    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
