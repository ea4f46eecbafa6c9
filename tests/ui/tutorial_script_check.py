#!/usr/bin/env python3
"""The first mission's tutorial played through the executable by an input script, from a fresh data
folder, at 1280 x 720:

- a new player goes from start-up straight into mission 1 ("Mission_1" is the first analytics event);
- a script that taps, over and over, where the tutorial's controls stand (the panels' OK buttons, the
  soldier and grenade cards, the trench buttons, a point on the lane for the grenade; any tap ends the
  tap-anywhere steps) plays it to the victory; the game logs the frame at which the result window opens;
- a second run with the same taps up to that frame takes the result's OK and the collection into the
  main menu; its analytics file holds the tutorial's nine events in their order, after "Mission_1", and
  the progress file the first win;
- the next start, from that folder, opens the main menu: a tap on the battle button (and its one-time
  hint) starts mission 2, not mission 1, and no tutorial event is sent again; the hint's flag is kept.

    python3 tests/ui/tutorial_script_check.py BUILD/lanewar
"""

import json
import os
import re
import shutil
import sqlite3
import subprocess
import sys
import tempfile

WIDTH, HEIGHT = 1280, 720
SCALE = WIDTH / 1920
SEED = 5
RESULT = re.compile(r"result window: (victory|defeat) at frame (\d+)")
EVENTS = ["SINGLE_TUTORIAL_WELCOME_MESSAGE", "NEW_TUTORIAL_CLICK_FIRST_TROOPS",
          "NEW_TUTORIAL_CLICK_AFTER_SECOND_DIALOGUE", "NEW_TUTORIAL_CLICK_AFTER_SWIPE_DIALOGUE",
          "SINGLE_TUTORIAL_FIRST_TROOP_MARCH", "SINGLE_TUTORIAL_MORTAR_CLICK", "SINGLE_TUTORIAL_SECOND_TROOP_MARCH",
          "SINGLE_TUTORIAL_THIRD_TROOP_MARCH", "SINGLE_TUTORIAL_END_SCREEN_OK"]
# Canvas points (1920 x 1080, origin bottom-left) where the tutorial's controls stand: the OK buttons of
# the small and the large panels, the soldier's and the grenade's cards, the trench buttons over trench 0
# (camera near the player's end), over trench 1 (at the left edge once the camera looks at the enemy) and
# trench 2, and a point on the lane just ahead of the second trench for the grenade.
HOT_POINTS = [(960, 410), (878, 106), (960, 390), (1020, 280), (1042, 106), (1150, 380), (37, 280),
              (1350, 280)]
TAP_FROM, TAP_EVERY, PROBE_FRAMES = 120, 5, 60 * 400
RESULT_OK = (960, 200)
BANNER_FRAMES = 5 * 60
BATTLE_BUTTON = (960, 109)


def point(canvas):
    return f"{canvas[0] * SCALE:.1f} {canvas[1] * SCALE:.1f}"


def taps(until):
    return [f"{f} tap {point(HOT_POINTS[(f // TAP_EVERY) % len(HOT_POINTS)])}"
            for f in range(TAP_FROM, until, TAP_EVERY)]


def run(exe, data, lines, frames, folder, tag):
    script = os.path.join(folder, f"{tag}.txt")
    with open(script, "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")
    env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy")
    done = subprocess.run([exe, "--headless", "--draw-screenshots-only", "--seed", str(SEED), "--data-dir", data,
                           "--width", str(WIDTH), "--height", str(HEIGHT), "--script", script,
                           "--frames", str(frames)], capture_output=True, text=True, env=env, timeout=600)
    return done.returncode, done.stdout + done.stderr


def problems(code, output, name):
    found = [f"{name}: exit code {code}"] if code != 0 else []
    found += [f"{name} logged: {line}" for line in output.splitlines()
              if line.startswith(("[error]", "[exception]", "[assert]"))]
    return found


def events(data):
    path = os.path.join(data, "analytics.jsonl")
    if not os.path.exists(path):
        return []
    with open(path, encoding="utf-8") as f:
        return [json.loads(line).get("event") for line in f if line.strip()]


def pref(data, key):
    with sqlite3.connect(os.path.join(data, "prefs.sqlite")) as db:
        row = db.execute('SELECT "int" FROM prefs WHERE "key" = ?', (key,)).fetchone()
    return row[0] if row else None


def main():
    exe = sys.argv[1]
    failures = []
    output = ""
    with tempfile.TemporaryDirectory() as tmp:
        folder = os.path.join(tmp, "shots")
        os.makedirs(folder)

        # The probe: the taps alone, until the result window opens.
        probe = os.path.join(tmp, "probe")
        code, output = run(exe, probe, taps(PROBE_FRAMES), PROBE_FRAMES, folder, "probe")
        failures += problems(code, output, "probe")
        match = RESULT.search(output)
        if not match or match.group(1) != "victory":
            failures.append(f"the tapped tutorial did not end in a victory ({match.group(0) if match else 'no result'})")
        else:
            at = int(match.group(2))
            data = os.path.join(tmp, "data")
            lines = taps(at) + [f"{at + BANNER_FRAMES} screenshot {folder}/result.png",
                                f"{at + BANNER_FRAMES + 10} tap {point(RESULT_OK)}",
                                f"{at + BANNER_FRAMES + 400} screenshot {folder}/menu.png"]
            code, output = run(exe, data, lines, at + BANNER_FRAMES + 402, folder, "tutorial")
            failures += problems(code, output, "tutorial")
            logged = events(data)
            if not logged or logged[0] != "Mission_1":
                failures.append(f"the first analytics event is {logged[:1]}, not Mission_1")
            tutorial = [e for e in logged if e in EVENTS]
            if tutorial != EVENTS:
                failures.append(f"the tutorial's events: {tutorial}")
            if pref(data, "location_1_wins") != 1:
                failures.append(f"after the tutorial the first location's wins are {pref(data, 'location_1_wins')}")
            for name in ("result", "menu"):
                if not os.path.exists(f"{folder}/{name}.png"):
                    failures.append(f"no screenshot {name}")

            # The next start: the main menu, whose battle button starts mission 2.
            before = len(logged)
            lines = [f"90 screenshot {folder}/next-start.png", f"120 tap {point(BATTLE_BUTTON)}"]
            code, output = run(exe, data, lines, 300, folder, "next")
            failures += problems(code, output, "next start")
            later = events(data)[before:]
            if "Mission_2" not in later or "Mission_1" in later:
                failures.append(f"the next start's events: {later}")
            if any(e in EVENTS for e in later):
                failures.append("the next start sent tutorial events again")
            if pref(data, "tutorial_tooltip_mission_play_button") != 1:
                failures.append("the battle button's hint was not kept as seen")
            if not os.path.exists(f"{folder}/next-start.png"):
                failures.append("no screenshot next-start")

        keep = os.environ.get("LANEWAR_TUTORIAL_SHOTS")
        if keep:
            shutil.rmtree(keep, ignore_errors=True)
            shutil.copytree(folder, keep)

    for failure in failures:
        print("FAIL:", failure)
    if failures:
        print("--- output of the last run ---")
        print(output[-4000:])
        return 1
    print("the tutorial played by script to the main menu; the next start opened the menu")
    return 0


if __name__ == "__main__":
    sys.exit(main())
