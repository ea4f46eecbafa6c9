#!/usr/bin/env python3
"""Starts the game headless straight into a battle and checks what the run left behind.

Usage: battle_start_check.py LANEWAR [MISSION] [FRAMES]

The run must exit 0 and log no error or exception line; the mission event must be in the data
folder's analytics.jsonl; and the preference file must hold the login time stamp."""
import json
import os
import sqlite3
import subprocess
import sys
import tempfile


def main():
    exe = sys.argv[1]
    mission = sys.argv[2] if len(sys.argv) > 2 else "4"
    frames = sys.argv[3] if len(sys.argv) > 3 else "300"
    env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy")
    failures = []
    with tempfile.TemporaryDirectory(prefix="lanewar-battle-") as data:
        run = subprocess.run([exe, "--headless", "--data-dir", data, "--battle", mission, "--frames", frames],
                             capture_output=True, text=True, env=env, timeout=300)
        output = run.stdout + run.stderr
        if run.returncode != 0:
            failures.append(f"exit code {run.returncode}")
        bad = [line for line in output.splitlines() if line.startswith(("[error]", "[exception]", "[assert]"))]
        failures += [f"logged: {line}" for line in bad]

        events = []
        analytics = os.path.join(data, "analytics.jsonl")
        if os.path.exists(analytics):
            with open(analytics, encoding="utf-8") as lines:
                events = [json.loads(line).get("event") for line in lines if line.strip()]
        if f"Mission_{mission}" not in events:
            failures.append(f"no Mission_{mission} event in analytics.jsonl (events: {events})")

        prefs = os.path.join(data, "prefs.sqlite")
        stamp = None
        if os.path.exists(prefs):
            with sqlite3.connect(prefs) as db:
                row = db.execute("SELECT text FROM prefs WHERE key = 'last_login_time_stamp'").fetchone()
                stamp = row[0] if row else None
        if not stamp:
            failures.append("no login time stamp in prefs.sqlite")

    for failure in failures:
        print(failure)
    if failures:
        print("--- output of the run ---")
        print(output)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
