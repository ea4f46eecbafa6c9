#!/usr/bin/env python3
"""Plays mission 40 headless with a script until a kill drops a money bonus in view, then taps it.

Usage: money_bonus_screens_check.py LANEWAR [OUTPUT_FOLDER]

Riflemen are sent to the first trench (taps on the rifleman's card); their kills bank courage until a
money bonus (the gold coin) lies on the lane beside a dead enemy. With seed 7:
1. a first run at 1280x720 takes a screenshot every 60 frames and finds the first one with the coin on
   the lane;
2. at 1280x720 and at 1920x1080 (where the view is the same, scaled) a run taps the coin 6 frames later,
   with screenshots just before the tap, just after it and a second later, and another run is the same
   without the tap.
Checks: the coin lies where it is tapped; right after the tap the courage counter differs from the run
without the tap (the bonus is paid), and a second later the coin is gone from the lane, while without
the tap it still lies there. The screenshots are kept in OUTPUT_FOLDER when one is given."""
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "battle"))
from lane_screens_check import read_png  # noqa: E402

TAPS = (200, 260, 400, 520, 640, 760, 900, 1100, 1300, 1500, 1700, 1900, 2100, 2300)
SCAN = range(1800, 4801, 60)
# The darkest tone of the coin's gold (the courage colours' shadow), as 8-bit values.
COIN = (150, 100, 20)
# The courage counter's number, top left, in pixels of 1280x720 from the top-left corner.
COURAGE_BOX = (60, 18, 165, 58)


def play(exe, folder, tag, width, height, lines, last):
    card = (585 * width // 1280, 70 * height // 720)
    script = os.path.join(folder, f"{tag}.txt")
    with open(script, "w", encoding="utf-8") as out:
        out.write("\n".join([f"{f} tap {card[0]} {card[1]}" for f in TAPS] + lines + [f"{last + 1} quit", ""]))
    env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy")
    data = tempfile.mkdtemp(prefix="lanewar-bonus-")
    result = subprocess.run([exe, "--headless", "--width", str(width), "--height", str(height), "--seed", "7",
                             "--data-dir", data, "--battle", "40", "--script", script, "--draw-screenshots-only"],
                            capture_output=True, text=True, env=env, timeout=300)
    bad = [line for line in (result.stdout + result.stderr).splitlines()
           if line.startswith(("[error]", "[exception]", "[assert]"))]
    return [f"{tag}: exit code {result.returncode}"] * (result.returncode != 0) + [f"{tag}: {b}" for b in bad]


def coin_pixels(path, box=None):
    """The coin's pixels on the lane (clear of the counters, the cards and the booster column), or in
    `box` (x0, y0, x1, y1)."""
    width, height, bpp, rows = read_png(path)
    x0, y0, x1, y1 = box or (int(width * 0.05), int(height * 0.45), int(width * 0.88), int(height * 0.80))
    return [(x, y) for y in range(max(0, y0), min(height, y1)) for x in range(max(0, x0), min(width, x1))
            if tuple(rows[y][x * bpp:x * bpp + 3]) == COIN]


def region(path, box):
    width, height, bpp, rows = read_png(path)
    x0, y0, x1, y1 = box
    return b"".join(bytes(rows[y][x0 * bpp:x1 * bpp]) for y in range(y0, y1))


LEAST = 120  # coin pixels on the lane at 1280x720


def scan(exe, folder):
    """(frame, x, y) of the first screenshot with the coin on the lane at 1280x720, or a failure list."""
    shot = lambda frame: os.path.join(folder, f"bonus-scan-{frame}.png")
    failures = play(exe, folder, "scan", 1280, 720, [f"{f} screenshot {shot(f)}" for f in SCAN], SCAN[-1])
    if failures:
        return failures
    for frame in SCAN:
        coin = coin_pixels(shot(frame))
        if len(coin) >= LEAST:
            return frame, sum(x for x, _ in coin) / len(coin), sum(y for _, y in coin) / len(coin)
    return [f"no money bonus lay on the lane by frame {SCAN[-1]}"]


def check(exe, folder, width, height, found, x, y):
    tag = f"{width}x{height}"
    shot = lambda name: os.path.join(folder, f"bonus-{tag}-{name}.png")
    s = width / 1280
    least = LEAST * s * s
    cx, cy = int(x * s), int(y * s)
    failures = []
    tap, before, after, later = found + 6, found + 3, found + 10, found + 70
    lines = [f"{before} screenshot {shot('before')}", f"{tap} tap {cx} {height - 1 - cy}",
             f"{after} screenshot {shot('tapped')}", f"{later} screenshot {shot('after')}"]
    control = [f"{after} screenshot {shot('untapped')}", f"{later} screenshot {shot('untapped-after')}"]
    failures += play(exe, folder, f"tap-{tag}", width, height, lines, later)
    failures += play(exe, folder, f"control-{tag}", width, height, control, later)
    if failures:
        return failures
    near = (cx - int(24 * s), cy - int(24 * s), cx + int(24 * s), cy + int(24 * s))
    counter = tuple(int(v * s) for v in COURAGE_BOX)
    if len(coin_pixels(shot("before"), near)) < least / 2:
        failures.append(f"{tag}: the coin is not under the tap at ({cx}, {cy})")
    if region(shot("tapped"), counter) == region(shot("untapped"), counter):
        failures.append(f"{tag}: the courage counter is the same with and without the tap: nothing was paid")
    if len(coin_pixels(shot("after"), near)) > least / 4:
        failures.append(f"{tag}: the coin still lies on the lane a second after the tap")
    if len(coin_pixels(shot("untapped-after"), near)) < least / 2:
        failures.append(f"{tag}: without a tap the coin should still lie there")
    print(f"{tag}: the coin lay at ({cx}, {cy}) from frame {found}; tapped at frame {tap}")
    return failures


def main():
    exe = sys.argv[1]
    folder = sys.argv[2] if len(sys.argv) > 2 else tempfile.mkdtemp(prefix="lanewar-bonus-shots-")
    os.makedirs(folder, exist_ok=True)
    found = scan(exe, folder)
    if isinstance(found, list):
        failures = found
    else:
        failures = check(exe, folder, 1280, 720, *found) + check(exe, folder, 1920, 1080, *found)
    for failure in failures:
        print(failure)
    print("screenshots in", folder)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
