#!/usr/bin/env python3
"""Plays a campaign mission from its wave graph in the game itself, headless and with no input, and
checks what the enemy sent and how the battle ended.

Usage: wave_battle_check.py LANEWAR ASSETS [MISSION] [SECONDS]

The profile has won every mission of the first location before MISSION, so MISSION is the next one
to win and a defeat in it counts. Every timed node of the mission's wave graph whose stamp lies
before the defeat must go out within one frame of its stamp (the console's "wave graph:" lines say
when), in the graph's order; left alone, the player loses: the run logs Mission_fail_MISSION and the
preference store's defeat count ("retry_count") rises from 0 to 1."""
import json
import os
import re
import sqlite3
import subprocess
import sys
import tempfile

FPS = 60
SENT = re.compile(r"wave graph: (\d+) x item (\d+) at (-?\d+) s, sent at (-?[\d.]+) s")


def run(exe, data, *args, timeout=300):
    env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy")
    done = subprocess.run([exe, "--headless", "--data-dir", data, "--width", "320", "--height", "180", *args],
                          capture_output=True, text=True, env=env, timeout=timeout)
    return done.returncode, done.stdout + done.stderr


def pref(db_path, key):
    with sqlite3.connect(db_path) as db:
        row = db.execute('SELECT "int" FROM prefs WHERE "key" = ?', (key,)).fetchone()
    return row[0] if row else None


def main():
    exe, assets = sys.argv[1], sys.argv[2]
    mission = int(sys.argv[3]) if len(sys.argv) > 3 else 12
    seconds = int(sys.argv[4]) if len(sys.argv) > 4 else 240
    with open(os.path.join(assets, "_wave_config", f"{mission}.txt"), encoding="utf-8") as f:
        nodes = json.load(f)["nodes"]
    timed = [n for n in nodes if n["timestamp"] > 0 and not n["isreinforcementitem"] and not n["isrepeatitem"]]

    failures = []
    with tempfile.TemporaryDirectory(prefix="lanewar-waves-") as data:
        code, output = run(exe, data, "--frames", "2")
        prefs = os.path.join(data, "prefs.sqlite")
        if code != 0 or not os.path.exists(prefs):
            print(f"the first start failed (exit {code})\n{output}")
            return 1
        with sqlite3.connect(prefs) as db:
            db.execute('INSERT OR REPLACE INTO prefs ("key", "type", "int", "real", "text") VALUES (?, 1, ?, NULL, NULL)',
                       ("location_1_wins", mission - 1))

        code, output = run(exe, data, "--battle", str(mission), "--frames", str(seconds * FPS))
        if code != 0:
            failures.append(f"exit code {code}")
        failures += [f"logged: {line}" for line in output.splitlines()
                     if line.startswith(("[error]", "[exception]", "[assert]"))]

        events = []
        analytics = os.path.join(data, "analytics.jsonl")
        if os.path.exists(analytics):
            with open(analytics, encoding="utf-8") as lines:
                events = [json.loads(line).get("event") for line in lines if line.strip()]
        if f"Mission_fail_{mission}" not in events:
            failures.append(f"no defeat: no Mission_fail_{mission} in analytics.jsonl ({events})")
        defeats = pref(prefs, "retry_count")
        if defeats != 1:
            failures.append(f"the defeat count is {defeats}, not 1")

        sent = [tuple(float(v) if i == 3 else int(v) for i, v in enumerate(m.groups()))
                for m in map(SENT.search, output.splitlines()) if m]
        last = max((s[3] for s in sent), default=0.0)
        # A repeat node starts the graph over with later stamps; the order is checked over the first pass
        # (the player's truck holds the enemy up, so a battle may outlast it).
        repeats = [n["timestamp"] for n in nodes if n["isrepeatitem"] and n["timestamp"] > 0]
        first_pass_end = min(repeats, default=float("inf"))
        expected = [(n["count"], n["id"], n["timestamp"]) for n in timed
                    if n["timestamp"] <= last and n["timestamp"] < first_pass_end]
        if not expected:
            failures.append(f"no timed node went out before the defeat (sent: {sent})")
        got = [(count, item, stamp) for count, item, stamp, at in sent if at < first_pass_end]
        if got != expected:
            failures.append(f"the graph's timed nodes went out as {got}, not as {expected}")
        for count, item, stamp, at in sent:
            if not stamp <= at < stamp + 1.0 / FPS + 1e-3:
                failures.append(f"item {item} of the {stamp} s node went out at {at} s, not within a frame")

    for failure in failures:
        print(failure)
    if failures:
        print("--- output of the run ---")
        print(output[-8000:])
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
