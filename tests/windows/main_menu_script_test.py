#!/usr/bin/env python3
"""The main menu's battle button played through the executable by an input script: with a fresh
profile and with one forty missions in, a tap on the button goes (from mission 3 through the campaign
lobby's battle button) through the mission loading window into that mission's battle (the battle's start
is in the analytics file, and the screenshots show the menu, the loading window and the battle).

    python3 tests/windows/main_menu_script_test.py BUILD/lanewar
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


def seed_wins(data_dir, wins):
    """A profile with `wins` missions of the first location won, as the game stores it."""
    os.makedirs(data_dir, exist_ok=True)
    db = sqlite3.connect(os.path.join(data_dir, "prefs.sqlite"))
    db.execute('CREATE TABLE IF NOT EXISTS prefs ("key" TEXT PRIMARY KEY NOT NULL, "type" INTEGER NOT NULL, '
               '"int" INTEGER, "real" REAL, "text" TEXT) WITHOUT ROWID')
    db.execute('INSERT OR REPLACE INTO prefs VALUES (?, 1, ?, NULL, NULL)', ("location_1_wins", wins))
    db.commit()
    db.close()


class BattleButtonScript(unittest.TestCase):
    def run_script(self, wins):
        folder = tempfile.mkdtemp(prefix="lanewar-menu-")
        self.addCleanup(shutil.rmtree, folder, True)
        data = os.path.join(folder, "data")
        if wins:
            seed_wins(data, wins)
        shots = os.path.join(folder, "shots")
        os.makedirs(shots)
        script = os.path.join(folder, "tap.txt")
        with open(script, "w") as f:
            f.write("60 screenshot %s/menu.png\n" % shots)
            # From 7 wins the deal of the day opens over the menu; Escape closes it.
            f.write("70 key escape\n")
            f.write("90 tap 640 80\n")  # the battle button, bottom middle
            start = 90
            if wins + 1 > 2:
                f.write("120 screenshot %s/lobby.png\n" % shots)
                f.write("130 tap 740 100\n")  # the lobby's battle button
                start = 130
            f.write("%d screenshot %s/loading.png\n" % (start + 20, shots))
            f.write("%d screenshot %s/battle.png\n" % (start + 240, shots))
        env = dict(os.environ, SDL_AUDIODRIVER="dummy")
        done = subprocess.run([GAME, "--headless", "--draw-screenshots-only", "--seed", "5", "--data-dir", data,
                               "--script", script], env=env, capture_output=True, text=True, timeout=300)
        self.assertEqual(done.returncode, 0, done.stdout + done.stderr)
        for name in ("menu", "loading", "battle"):
            self.assertTrue(os.path.getsize(os.path.join(shots, name + ".png")) > 0, name)
        events = []
        with open(os.path.join(data, "analytics.jsonl")) as f:
            for line in f:
                events.append(json.loads(line)["event"])
        return events, done.stdout + done.stderr

    def test_fresh_profile_plays_mission_1(self):
        events, log = self.run_script(0)
        self.assertIn("Mission_1", events, log)

    def test_forty_missions_in_plays_mission_41(self):
        events, log = self.run_script(40)
        self.assertIn("Mission_41", events, log)
        self.assertNotIn("Mission_1", events)


if __name__ == "__main__":
    GAME = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
