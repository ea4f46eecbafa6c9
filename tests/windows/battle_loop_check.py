#!/usr/bin/env python3
"""Plays mission 4 from start to reward in the game itself, headless, drawing only its screenshot
frames, and checks the saved progress.

Usage: battle_loop_check.py LANEWAR ASSETS [OUTPUT_FOLDER]

The profile has won missions 1 to 3 of the first location, so mission 4 is the next one. Three runs,
each from a copy of that profile and with the same seed:

- victory: the first unit button (the rifleman) is tapped every second, and every ten seconds the
  trench buttons over trench 0 and, at the right edge, over trench 1 (off screen) send the riflemen
  on; the game logs the frame at which the result window opens ("result window: victory at frame
  N"); a second run with the same taps up to that frame takes the result screenshot once its banner
  has gone, taps OK, and takes the collection and the main menu. The location's wins in the
  preference store are then 4 and the coins rose by the coins the result window showed (the mission's
  first-win coin reward, scaled by the game's reward multiplier); the result stored the booster pack
  that mission 5 unlocks (658) as the booster tutorial due.
- defeat: from the progress the victory left, with that booster tutorial marked as seen (its dialog
  would pause the battle until tapped), mission 5 with no input (in missions 1 to 4 the enemy never
  leaves trench 0, so only a later mission can be lost by waiting); the result window opens as a
  defeat and the wins stay 4.
- drag: with rage from the riflemen's kills, the grenade's button arms it and a drag over the lane
  shows the range circle about the front unit (the lane lightens under it) and the green drop marker
  under the finger, mid-drag; the release clears both.
- pause: Escape pauses; two screenshots 60 frames apart are the same picture; Escape resumes and the
  lane moves on; with the fuel emptied, the pause window's retry shows "Not enough Fuel!" (the
  screenshot changes where the message window stands) and the battle stays paused.

The screenshots are kept in OUTPUT_FOLDER when one is given, so they can be looked at."""
import json
import os
import re
import shutil
import sqlite3
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "battle"))
from lane_screens_check import read_png  # noqa: E402

WIDTH, HEIGHT = 1280, 720
SCALE = WIDTH / 1920
SEED = 5
MISSION = 4
RESULT = re.compile(r"result window: (victory|defeat) at frame (\d+), coins shown (\d+)")
# Canvas points (1920 x 1080, origin bottom-left): the first of the deck's two unit cards, the result
# window's OK button, the pause window's retry button.
FIRST_CARD = (960 - (2 * 150 + 14) / 2 + 75, 18 + 88)
# The trench buttons: over trench 0 (world x 4.4, on screen), and clamped to the right edge over trench 1.
TRENCH_BUTTONS = ((1312, 280), (1880, 280))
# The deck's second card: the grenade, a drag-and-drop weapon with a range from the front unit.
SECOND_CARD = (FIRST_CARD[0] + 150 + 14, FIRST_CARD[1])
OK_BUTTON = (960, 90 + 110)
RETRY_BUTTON = (900, 188 + 270)
TAP_FROM, TAP_EVERY, TAPS_UNTIL = 240, 60, 60 * 240
BANNER_FRAMES = 4 * 60


def point(canvas):
    return f"{canvas[0] * SCALE:.1f} {canvas[1] * SCALE:.1f}"


def run(exe, data, script_lines, frames, folder, tag, mission=MISSION):
    script = os.path.join(folder, f"{tag}.txt")
    with open(script, "w", encoding="utf-8") as f:
        f.write("\n".join(script_lines) + "\n")
    env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy")
    done = subprocess.run([exe, "--headless", "--draw-screenshots-only", "--seed", str(SEED), "--data-dir", data,
                           "--width", str(WIDTH), "--height", str(HEIGHT), "--battle", str(mission),
                           "--script", script, "--frames", str(frames)],
                          capture_output=True, text=True, env=env, timeout=600)
    return done.returncode, done.stdout + done.stderr


def pref(data, key, column="int"):
    with sqlite3.connect(os.path.join(data, "prefs.sqlite")) as db:
        row = db.execute(f'SELECT "{column}" FROM prefs WHERE "key" = ?', (key,)).fetchone()
    return row[0] if row else None


def set_pref(data, key, value):
    with sqlite3.connect(os.path.join(data, "prefs.sqlite")) as db:
        db.execute('INSERT OR REPLACE INTO prefs ("key", "type", "int", "real", "text") VALUES (?, 1, ?, NULL, NULL)',
                   (key, value))


def mission_coins(assets, mission):
    with open(os.path.join(assets, "config", "game_data.json"), encoding="utf-8") as f:
        config = json.load(f)
    name = f"CAMPAIGN_{mission:02d}"

    def find(node):
        if isinstance(node, dict):
            if node.get("name") == name and "data" in node:
                return node
            node = list(node.values())
        if isinstance(node, list):
            for child in node:
                found = find(child)
                if found:
                    return found
        return None

    record = find(config)
    rewards = record["data"]["C"].get("r", []) if record else []
    return sum(entry.get("148", 0) for entry in rewards)


def differing(path_a, path_b, box=None):
    _, _, bpp, a = read_png(path_a)
    _, _, _, b = read_png(path_b)
    x0, y0, x1, y1 = box or (0, 0, WIDTH, HEIGHT)
    count = 0
    for y in range(y0, y1):
        ra, rb = a[y], b[y]
        for x in range(x0, x1):
            i = x * bpp
            if max(abs(ra[i + k] - rb[i + k]) for k in range(3)) > 24:
                count += 1
    return count


def greens(path):
    """Pixels of pure drop-marker green."""
    _, _, bpp, rows = read_png(path)
    return sum(1 for row in rows for x in range(0, len(row), bpp) if row[x] < 40 and row[x + 1] > 220 and row[x + 2] < 40)


def lighter(path_a, path_b):
    """Pixels of the lower half that are lighter in b than in a."""
    _, h, bpp, a = read_png(path_a)
    _, _, _, b = read_png(path_b)
    count = 0
    for y in range(h // 2, h, 2):
        for x in range(0, len(a[y]), bpp * 2):
            if sum(b[y][x:x + 3]) > sum(a[y][x:x + 3]) + 15:
                count += 1
    return count


def problems(code, output, name):
    found = [f"{name}: exit code {code}"] if code != 0 else []
    found += [f"{name} logged: {line}" for line in output.splitlines()
              if line.startswith(("[error]", "[exception]", "[assert]"))]
    return found


def result_frame(output):
    match = RESULT.search(output)
    return (match.group(1), int(match.group(2))) if match else (None, None)


def coins_shown(output):
    match = RESULT.search(output)
    return int(match.group(3)) if match else None


def main():
    exe, assets = sys.argv[1], sys.argv[2]
    keep = sys.argv[3] if len(sys.argv) > 3 else None
    failures = []
    with tempfile.TemporaryDirectory(prefix="lanewar-loop-") as tmp:
        folder = keep or tmp
        os.makedirs(folder, exist_ok=True)
        profile = os.path.join(tmp, "profile")
        env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy")
        subprocess.run([exe, "--headless", "--data-dir", profile, "--frames", "2"], capture_output=True, env=env,
                       timeout=120)
        set_pref(profile, "location_1_wins", MISSION - 1)

        def fresh(tag):
            data = os.path.join(tmp, tag)
            shutil.copytree(profile, data)
            return data

        # ---- victory ----
        taps = [f"{f} tap {point(FIRST_CARD)}" for f in range(TAP_FROM, TAPS_UNTIL, TAP_EVERY)]
        for i, button in enumerate(TRENCH_BUTTONS):
            taps += [f"{f} tap {point(button)}" for f in range(1800 + 300 * i, TAPS_UNTIL, 600)]
        taps.sort(key=lambda line: int(line.split()[0]))
        probe = fresh("probe")
        code, output = run(exe, probe, taps, TAPS_UNTIL + 60, folder, "probe")
        failures += problems(code, output, "victory probe")
        outcome, at = result_frame(output)
        if outcome != "victory":
            failures.append(f"tapping the first unit button did not win mission {MISSION} ({outcome} at {at})")
        else:
            data = fresh("victory")
            coins_before = pref(data, "coin_count")
            shot = at + BANNER_FRAMES
            lines = [t for t in taps if int(t.split()[0]) < at]
            lines += [f"{shot} screenshot {folder}/victory-result.png", f"{shot + 10} tap {point(OK_BUTTON)}",
                      f"{shot + 40} screenshot {folder}/victory-collect.png",
                      f"{shot + 300} screenshot {folder}/victory-menu.png"]
            code, output = run(exe, data, lines, shot + 302, folder, "victory")
            failures += problems(code, output, "victory")
            if result_frame(output) != ("victory", at):
                failures.append(f"the second victory run ended otherwise: {result_frame(output)}, not at {at}")
            wins = pref(data, "location_1_wins")
            if wins != MISSION:
                failures.append(f"after the victory the location's wins are {wins}, not {MISSION}")
            reward = coins_shown(output)
            if not reward or reward < mission_coins(assets, MISSION):
                failures.append(f"the result window showed {reward} coins, less than mission {MISSION}'s reward")
            coins_after = pref(data, "coin_count")
            if coins_before is None or coins_after is None or coins_after - coins_before != reward:
                failures.append(f"coins went from {coins_before} to {coins_after}, not up by the {reward} shown")
            for name in ("victory-result", "victory-collect", "victory-menu"):
                if not os.path.exists(f"{folder}/{name}.png"):
                    failures.append(f"no screenshot {name}")
            if not failures and differing(f"{folder}/victory-result.png", f"{folder}/victory-menu.png") < 1000:
                failures.append("the main menu after OK looks like the result window")

        # ---- defeat ----
        won = os.path.join(tmp, "victory")
        if os.path.isdir(won):
            if pref(won, "booster_tutorial_needed") != 658:
                failures.append("the victory did not store pack 658 as the booster tutorial due")
            set_pref(won, "booster_tutorial_needed", -1)
            data = os.path.join(tmp, "defeat")
            shutil.copytree(won, data)
            code, output = run(exe, data, [], 60 * 330, folder, "defeat-probe", mission=MISSION + 1)
            failures += problems(code, output, "defeat")
            outcome, at = result_frame(output)
            if outcome != "defeat":
                failures.append(f"with no input mission {MISSION + 1} did not end in a defeat ({outcome} at {at})")
            else:
                shot = os.path.join(tmp, "defeat-shot")
                shutil.copytree(won, shot)
                code, output = run(exe, shot, [f"{at + 120} screenshot {folder}/defeat-result.png"], at + 122, folder,
                                   "defeat", mission=MISSION + 1)
                failures += problems(code, output, "defeat screenshot")
                if not os.path.exists(f"{folder}/defeat-result.png"):
                    failures.append("no screenshot defeat-result")
            if pref(data, "location_1_wins") != MISSION:
                failures.append("a defeat changed the location's wins")

        # ---- drag and drop ----
        data = fresh("drag")
        f = 6600
        lines = [t for t in (f"{g} tap {point(FIRST_CARD)}" for g in range(TAP_FROM, f - 60, TAP_EVERY))]
        lines += [f"{f - 20} screenshot {folder}/drag-before.png", f"{f} tap {point(SECOND_CARD)}",
                  f"{f + 20} down 1000 230", f"{f + 26} move 1020 234", f"{f + 32} move 1050 240",
                  f"{f + 36} screenshot {folder}/drag-mid.png", f"{f + 50} up 1050 240",
                  f"{f + 80} screenshot {folder}/drag-after.png"]
        code, output = run(exe, data, lines, f + 82, folder, "drag")
        failures += problems(code, output, "drag")
        shots = [f"{folder}/drag-{n}.png" for n in ("before", "mid", "after")]
        if all(os.path.exists(s) for s in shots):
            if greens(shots[1]) < 500:
                failures.append("no green drop marker under the finger mid-drag")
            if greens(shots[2]) > 50:
                failures.append("the drop marker stayed after the release")
            if lighter(shots[0], shots[1]) < 20000:
                failures.append("no range circle lightens the lane mid-drag")
        else:
            failures.append("the drag run took no screenshots")

        # ---- pause ----
        data = fresh("pause")
        set_pref(data, "fuel_count", 0)
        # The fuel production clock starts now (a profile without one counts as full), so the tank stays
        # empty for the run.
        with sqlite3.connect(os.path.join(data, "prefs.sqlite")) as db:
            db.execute('INSERT OR REPLACE INTO prefs ("key", "type", "int", "real", "text") VALUES (?, 3, NULL, NULL, ?)',
                       ("fuel_production_start_time", time.strftime("%Y-%m-%d %H:%M:%S", time.localtime())))
        p = 600
        lines = [f"{TAP_FROM} tap {point(FIRST_CARD)}", f"{p} key Escape",
                 f"{p + 30} screenshot {folder}/pause-a.png", f"{p + 90} screenshot {folder}/pause-b.png",
                 f"{p + 100} tap {point(RETRY_BUTTON)}", f"{p + 130} screenshot {folder}/pause-retry.png",
                 f"{p + 400} key Escape", f"{p + 410} key Escape",
                 f"{p + 470} screenshot {folder}/pause-resumed.png"]
        code, output = run(exe, data, lines, p + 472, folder, "pause")
        failures += problems(code, output, "pause")
        shots = [f"{folder}/pause-{n}.png" for n in ("a", "b", "retry", "resumed")]
        if all(os.path.exists(s) for s in shots):
            if differing(shots[0], shots[1]):
                failures.append("two screenshots 60 frames apart in the pause window differ")
            if differing(shots[1], shots[2]) < 500:
                failures.append("retry short of fuel showed nothing")
            if output.count("playing from wave config") != 1:
                failures.append("retry short of fuel restarted the mission")
            if pref(data, "fuel_count") != 0:
                failures.append(f"the fuel is {pref(data, 'fuel_count')} after a retry short of fuel, not 0")
            if differing(shots[1], shots[3]) < 500:
                failures.append("resuming did not move the battle on")
        else:
            failures.append("the pause run took no screenshots")

    for failure in failures:
        print(failure)
    if failures:
        print("--- output of the last run ---")
        print(output[-6000:])
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
