#!/usr/bin/env python3
"""Plays mission 40 headless with a script: riflemen are sent to the first trench and the enemy's first
squad comes at them. Checks that the fight shows and that one seed plays it the same way twice.

Usage: fight_screens_check.py LANEWAR [OUTPUT_FOLDER]

The script taps the rifleman's card seven times in the first 15 seconds; the squad takes the first
trench, and the enemy's squad leaves its own trench and attacks it. At 1280x720 the checks are:
- two runs with seed 7 give the same screenshots byte for byte (frames 600, 1200, 2400, 3000, 3600);
- while they fight (frame 2400) health bars of both sides show, and at least one is no longer full;
- by frame 3600 a kill has changed the rage counter (rage comes only from kills).
One run at 1920x1080 takes the same pictures to look at. The screenshots are kept in OUTPUT_FOLDER
when one is given."""
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "battle"))
from lane_screens_check import read_png  # noqa: E402

FRAMES = (600, 1200, 2400, 3000, 3600)
TAPS = (200, 260, 400, 520, 640, 760, 900)
# The bars' fill colours (HealthBarPrefabCtrl's userColor and enemyColor as 8-bit values).
USER_FILL = (92, 204, 77)
ENEMY_FILL = (222, 61, 51)
# The bar's fill is 0.28 world units wide; the battle camera shows 6.4 units across.
FULL_BAR = {1280: 0.28 * 1280 / 6.4, 1920: 0.28 * 1920 / 6.4}
# The rage counter's number, top left (pixels from the top-left corner at 1280x720).
RAGE_BOX = (225, 18, 330, 58)


def run(exe, folder, tag, width, height):
    card = (585 * width // 1280, 70 * height // 720)
    lines = [f"{frame} tap {card[0]} {card[1]}" for frame in TAPS]
    lines += [f"{frame} screenshot {os.path.join(folder, f'{tag}_{frame}.png')}" for frame in FRAMES]
    script = os.path.join(folder, f"{tag}.txt")
    with open(script, "w", encoding="utf-8") as out:
        out.write("\n".join(lines + [f"{FRAMES[-1] + 1} quit", ""]))
    env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy")
    data = tempfile.mkdtemp(prefix="lanewar-fight-")
    result = subprocess.run([exe, "--headless", "--width", str(width), "--height", str(height), "--seed", "7",
                             "--data-dir", data, "--battle", "40", "--script", script, "--draw-screenshots-only"],
                            capture_output=True, text=True, env=env, timeout=300)
    bad = [line for line in (result.stdout + result.stderr).splitlines()
           if line.startswith(("[error]", "[exception]", "[assert]"))]
    return [f"{tag}: exit code {result.returncode}"] * (result.returncode != 0) + [f"{tag}: {b}" for b in bad]


def bar_runs(path, colour):
    """Lengths of the horizontal runs of `colour`, each bar counted once (its longest row)."""
    width, height, bpp, rows = read_png(path)
    runs = {}
    for y, row in enumerate(rows):
        start = None
        for x in range(width + 1):
            inside = x < width and tuple(row[x * bpp:x * bpp + 3]) == colour
            if inside and start is None:
                start = x
            if not inside and start is not None:
                key = (start, y // 8)
                runs[key] = max(runs.get(key, 0), x - start)
                start = None
    return list(runs.values())


def region(path, box):
    width, height, bpp, rows = read_png(path)
    x0, y0, x1, y1 = box
    return b"".join(bytes(rows[y][x0 * bpp:x1 * bpp]) for y in range(y0, y1))


def main():
    exe = sys.argv[1]
    folder = sys.argv[2] if len(sys.argv) > 2 else tempfile.mkdtemp(prefix="lanewar-fight-shots-")
    os.makedirs(folder, exist_ok=True)
    failures = run(exe, folder, "first", 1280, 720) + run(exe, folder, "second", 1280, 720)
    failures += run(exe, folder, "large", 1920, 1080)
    if not failures:
        shot = lambda tag, frame: os.path.join(folder, f"{tag}_{frame}.png")
        for frame in FRAMES:
            with open(shot("first", frame), "rb") as a, open(shot("second", frame), "rb") as b:
                if a.read() != b.read():
                    failures.append(f"frame {frame}: the two runs with one seed differ")
        for tag, width in (("first", 1280), ("large", 1920)):
            user, enemy = bar_runs(shot(tag, 2400), USER_FILL), bar_runs(shot(tag, 2400), ENEMY_FILL)
            if not user or not enemy:
                failures.append(f"{tag}, frame 2400: health bars of both sides should show "
                                f"(player's {user}, enemy's {enemy})")
            elif min(user + enemy) > FULL_BAR[width] - 2:
                failures.append(f"{tag}, frame 2400: every bar is full ({user}, {enemy})")
        if region(shot("first", 1200), RAGE_BOX) == region(shot("first", 3600), RAGE_BOX):
            failures.append("the rage counter did not change between frames 1200 and 3600: no kill was credited")
    for failure in failures:
        print(failure)
    print("screenshots in", folder)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
