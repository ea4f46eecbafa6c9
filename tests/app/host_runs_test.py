#!/usr/bin/env python3
"""Runs of the game's executable as a new user makes them: bad option values, the configuration check,
seeded scripted runs and their screenshots, drawing only the frames a script looks at, a machine
without a display, and the README's script example.

    python3 tests/app/host_runs_test.py BUILD/lanewar
"""

import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.normpath(os.path.join(HERE, "..", ".."))
GAME = None  # set from the command line

# "host: 600 frames (7 drawn) in 0.52 s, 0.87 ms a frame"
SUMMARY = re.compile(r"host: (\d+) frames \((\d+) drawn\) in ([0-9.]+) s")


def run(args, env=None, cwd=None, timeout=600):
    """Runs the game; returns (exit code, standard output, standard error)."""
    full_env = dict(os.environ)
    full_env.setdefault("SDL_AUDIODRIVER", "dummy")
    if env:
        for key, value in env.items():
            if value is None:
                full_env.pop(key, None)
            else:
                full_env[key] = value
    done = subprocess.run([GAME] + args, env=full_env, cwd=cwd, capture_output=True, text=True,
                          timeout=timeout)
    return done.returncode, done.stdout, done.stderr


class TempDir:
    def __enter__(self):
        self.path = tempfile.mkdtemp(prefix="lanewar-host-")
        return self.path

    def __exit__(self, *exc):
        shutil.rmtree(self.path, ignore_errors=True)


class BadOptionValues(unittest.TestCase):
    def test_each_names_the_option_and_the_value(self):
        cases = [
            (["--frames", "abc"], "--frames: 'abc' is not a whole number"),
            (["--frames", "-1"], "--frames: '-1'"),
            (["--width", "0"], "--width: '0' is not a width from 16 to 16384"),
            (["--height", "16385"], "--height: '16385'"),
            (["--data-dir", ""], "--data-dir: the folder name is empty"),
            (["--data-dir", GAME], "--data-dir: '%s' is a file, not a folder" % GAME),
            (["--seed", "x1"], "--seed: 'x1' is not a whole number"),
            (["--seed", "4294967296"], "--seed: '4294967296'"),
            (["--demo", "space"], "--demo: 'space' is not a demo"),
            (["--script", ""], "--script: the file name is empty"),
            (["--frames"], "--frames needs a value (N)"),
            (["--fullscreen"], "unknown option '--fullscreen'"),
            (["--draw-screenshots-only", "--headless"], "--draw-screenshots-only needs --headless and --script"),
        ]
        for args, expected in cases:
            with self.subTest(args=args):
                code, out, err = run(args)
                self.assertEqual(code, 2)
                self.assertIn("lanewar: " + expected, err)
                self.assertEqual(err.count("lanewar: "), 1, err)
                self.assertEqual(out, "")

    def test_help_lists_every_option(self):
        code, out, _ = run(["--help"])
        self.assertEqual(code, 0)
        for option in ["--headless", "--frames", "--data-dir", "--script", "--draw-screenshots-only", "--seed",
                       "--demo", "--width", "--height", "--check-config"]:
            self.assertIn("  " + option, out)


class ConfigurationCheck(unittest.TestCase):
    def shipped(self):
        with open(os.path.join(REPO, "assets", "config", "game_data.json")) as f:
            return json.load(f)

    def test_exit_codes_and_each_error_once(self):
        with TempDir() as tmp:
            malformed = self.shipped()
            for holder in malformed["groups"][0]["ROOT"]["subgroups"]:
                if "SCENE_ITEMS" in holder:
                    holder["SCENE_ITEMS"]["items"] = 5
            with open(os.path.join(tmp, "malformed.json"), "w") as f:
                json.dump(malformed, f)
            with open(os.path.join(tmp, "broken.json"), "w") as f:
                f.write('{"groups": [')
            cases = [
                (os.path.join(REPO, "assets", "config", "game_data.json"), 0, "nothing missing"),
                (os.path.join(tmp, "malformed.json"), 1, 'the group "SCENE_ITEMS" has no "items" list'),
                (os.path.join(tmp, "broken.json"), 1, "not a JSON document"),
                (os.path.join(tmp, "absent.json"), 2, "cannot be read: No such file or directory"),
            ]
            for path, expected_code, message in cases:
                with self.subTest(path=os.path.basename(path)):
                    code, out, err = run(["--check-config", path])
                    self.assertEqual(code, expected_code, out + err)
                    self.assertEqual((out + err).count(message), 1, out + err)
                    # One malformed group: the groups after it are there, not missing.
                    self.assertNotIn("missing: group", out)


class ScriptedRuns(unittest.TestCase):
    # Three minutes of frames: drawing a frame costs about a millisecond, so only a run of this length
    # shows what leaving the frames between screenshots undrawn saves, beside the start-up.
    FRAMES = 10800
    SHOTS = [30, 36, 37, 38, 10800]  # the loading screen, its last frames and the first of the main menu

    def play(self, tmp, name, seed, draw_only):
        shots = os.path.join(tmp, name)
        os.makedirs(shots)
        script = os.path.join(tmp, name + ".txt")
        with open(script, "w") as f:
            for frame in self.SHOTS:
                f.write("%d screenshot %s/%d.png\n" % (frame, shots, frame))
        args = ["--headless", "--seed", str(seed), "--script", script, "--data-dir", os.path.join(tmp, name + "-data")]
        if draw_only:
            args.append("--draw-screenshots-only")
        code, out, err = run(args)
        self.assertEqual(code, 0, err)
        summary = SUMMARY.search(err)
        self.assertIsNotNone(summary, err)
        self.assertEqual(int(summary.group(1)), self.FRAMES)
        pictures = {}
        for frame in self.SHOTS:
            with open(os.path.join(shots, "%d.png" % frame), "rb") as f:
                pictures[frame] = f.read()
        return pictures, int(summary.group(2)), float(summary.group(3))

    def test_same_seed_same_screenshots_and_drawing_only_those_is_at_least_five_times_faster(self):
        with TempDir() as tmp:
            every, drawn_every, seconds_every = self.play(tmp, "every", 7, False)
            only, drawn_only, seconds_only = self.play(tmp, "only", 7, True)
            again, _, _ = self.play(tmp, "again", 7, True)
            other, _, _ = self.play(tmp, "other", 8, True)
        for frame in self.SHOTS:
            with self.subTest(frame=frame):
                self.assertEqual(only[frame], every[frame])
                self.assertEqual(again[frame], only[frame])
        # The loading bar stands at a random value: another seed shows another picture.
        self.assertNotEqual(other[30], only[30])
        # At most the screenshot frames and the frame before each; every frame of the other run but the one
        # that keeps the loading screen up while the main menu opens.
        self.assertLessEqual(drawn_only, 2 * len(self.SHOTS))
        self.assertEqual(drawn_every, self.FRAMES - 1)
        print("every frame drawn: %.2f s, screenshot frames only: %.2f s (%.1f times faster)" %
              (seconds_every, seconds_only, seconds_every / seconds_only))
        # Under the sanitizers the game's own code runs several times slower and the drawing libraries
        # do not: the ratio then says nothing.
        if os.environ.get("LANEWAR_SANITIZED") != "1":
            self.assertGreaterEqual(seconds_every / seconds_only, 5.0)

    def test_the_readme_script_example_works_as_written(self):
        with open(os.path.join(REPO, "README.md")) as f:
            readme = f.read()
        section = readme[readme.index("### Input scripts"):]
        example = section[section.index("Example:"):section.index("The full description")]
        lines = [line[4:] for line in example.splitlines() if line.startswith("    ")]
        shell = [line for line in lines if line.startswith("mkdir") or line.startswith("build/lanewar")]
        script = [line for line in lines if re.match(r"\d+\s", line)]
        self.assertTrue(shell and script, example)
        with TempDir() as tmp:
            with open(os.path.join(tmp, "shots.txt"), "w") as f:
                f.write("\n".join(script) + "\n")
            for line in shell:
                words = line.split()
                if words[0] == "mkdir":
                    os.makedirs(os.path.join(tmp, words[-1]), exist_ok=True)
                    continue
                code, out, err = run(words[1:] + ["--data-dir", os.path.join(tmp, "data")], cwd=tmp)
                self.assertEqual(code, 0, err)
            for line in script:
                if " screenshot " in line:
                    self.assertTrue(os.path.exists(os.path.join(tmp, line.split(" screenshot ")[1].strip())), line)


class StartUpOutput(unittest.TestCase):
    def test_no_display_says_so_and_how_to_play_headless(self):
        with TempDir() as tmp:
            code, out, err = run(["--frames", "1", "--data-dir", tmp],
                                 env={"DISPLAY": None, "WAYLAND_DISPLAY": None, "SDL_VIDEODRIVER": None}, timeout=60)
        if code == 0:
            self.skipTest("a display was found without DISPLAY and WAYLAND_DISPLAY")
        self.assertEqual(code, 1)
        self.assertIn("no display", err)
        self.assertIn("--headless", err)

    def test_a_headless_start_prints_no_sound_library_lines(self):
        with TempDir() as tmp:
            code, out, err = run(["--headless", "--frames", "2", "--data-dir", tmp], env={"SDL_AUDIODRIVER": None})
        self.assertEqual(code, 0, err)
        self.assertNotIn("ALSA lib", err)


if __name__ == "__main__":
    GAME = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
