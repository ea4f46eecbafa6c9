#!/usr/bin/env python3
"""The way into a mission through the missions window, played through the executable by an input
script: forty missions in, the main menu's locations panel opens the missions window on its list of
locations, a tap on the first location shows its missions with the next one (41) picked, a tap on it
and on PLAY opens the campaign lobby, and the lobby's battle button starts mission 41 for its fuel (the
battle's start is in the analytics file; the fuel and the saved location are in the preference store).
Screenshots of each step are kept when a folder is given.

    python3 tests/windows/missions_script_test.py BUILD/lanewar [SHOTS_DIR]
"""

import json
import os
import shutil
import sqlite3
import subprocess
import sys
import tempfile
import unittest

GAME = None  # set from the command line
SHOTS = None  # where to keep the screenshots, when given

# Taps at 1280x720, origin at the bottom-left.
STEPS = [
    (60, "screenshot", "menu"),
    (70, "key escape", None),  # the deal of the day opens over the menu from 7 wins
    (90, "tap 1215 520", None),  # the menu's Locations button: the location panel
    (130, "tap 873 53", None),  # its Missions button: the missions window, locations mode
    (170, "screenshot", "locations"),
    (180, "tap 211 350", None),  # the first location
    (220, "screenshot", "missions"),
    (230, "tap 327 384", None),  # mission 41, the next one
    (250, "tap 1055 118", None),  # PLAY: more than 4 wins, so the lobby
    (290, "screenshot", "lobby"),
    (300, "tap 740 100", None),  # the lobby's battle button
    (320, "screenshot", "loading"),
    (560, "screenshot", "battle"),
]


def seed(data_dir, values):
    os.makedirs(data_dir, exist_ok=True)
    db = sqlite3.connect(os.path.join(data_dir, "prefs.sqlite"))
    db.execute('CREATE TABLE IF NOT EXISTS prefs ("key" TEXT PRIMARY KEY NOT NULL, "type" INTEGER NOT NULL, '
               '"int" INTEGER, "real" REAL, "text" TEXT) WITHOUT ROWID')
    for key, value in values.items():
        db.execute('INSERT OR REPLACE INTO prefs VALUES (?, 1, ?, NULL, NULL)', (key, value))
    db.commit()
    db.close()


def stored(data_dir, key):
    db = sqlite3.connect(os.path.join(data_dir, "prefs.sqlite"))
    row = db.execute('SELECT "int" FROM prefs WHERE "key" = ?', (key,)).fetchone()
    db.close()
    return row[0] if row else None


class MissionsWindowScript(unittest.TestCase):
    def test_menu_missions_lobby_battle(self):
        folder = tempfile.mkdtemp(prefix="lanewar-missions-")
        self.addCleanup(shutil.rmtree, folder, True)
        data = os.path.join(folder, "data")
        seed(data, {"location_1_wins": 40, "fuel_count": 20})
        shots = SHOTS or os.path.join(folder, "shots")
        os.makedirs(shots, exist_ok=True)
        script = os.path.join(folder, "play.txt")
        with open(script, "w") as f:
            for frame, command, name in STEPS:
                if command == "screenshot":
                    f.write("%d screenshot %s/missions-flow-%s.png\n" % (frame, shots, name))
                else:
                    f.write("%d %s\n" % (frame, command))
        env = dict(os.environ, SDL_AUDIODRIVER="dummy")
        done = subprocess.run([GAME, "--headless", "--draw-screenshots-only", "--seed", "5", "--data-dir", data,
                               "--script", script], env=env, capture_output=True, text=True, timeout=300)
        log = done.stdout + done.stderr
        self.assertEqual(done.returncode, 0, log)
        for frame, command, name in STEPS:
            if command == "screenshot":
                self.assertTrue(os.path.getsize(os.path.join(shots, "missions-flow-%s.png" % name)) > 0, name)
        events = []
        with open(os.path.join(data, "analytics.jsonl")) as f:
            for line in f:
                events.append(json.loads(line)["event"])
        self.assertIn("Mission_41", events, log)
        self.assertNotIn("[error]", log)
        # The lobby took the mission's fuel (2; none came back in the few seconds) and saved the location.
        self.assertEqual(stored(data, "fuel_count"), 18)
        self.assertEqual(stored(data, "selected_location"), 445)


if __name__ == "__main__":
    GAME = os.path.abspath(sys.argv.pop(1))
    if len(sys.argv) > 1 and not sys.argv[1].startswith("-"):
        SHOTS = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
