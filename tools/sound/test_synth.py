#!/usr/bin/env python3
"""Tests of the sound synthesiser: two runs give the same bytes, and those are the committed files;
every file has the format and level its kind calls for; loops join without a click.

    python3 tools/sound/test_synth.py
"""

import array
import filecmp
import math
import os
import sys
import tempfile
import unittest
import wave

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.dont_write_bytecode = True

import dsp  # noqa: E402
import synth  # noqa: E402


def read_wav(path):
    """(channels, rate, sample width, samples as floats interleaved)."""
    with wave.open(path, "rb") as f:
        channels, width, rate, frames = f.getnchannels(), f.getsampwidth(), f.getframerate(), f.getnframes()
        data = array.array("h", f.readframes(frames))
    if sys.byteorder == "big":
        data.byteswap()
    return channels, rate, width, [v / 32768.0 for v in data]


def db(level):
    return 20.0 * math.log10(level) if level > 0 else -120.0


class Synthesis(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.TemporaryDirectory(prefix="lanewar-sound-test-")
        cls.first = os.path.join(cls.tmp.name, "first")
        cls.second = os.path.join(cls.tmp.name, "second")
        synth.make(cls.first)
        synth.make(cls.second)
        cls.files = sorted(os.listdir(cls.first))
        cls.sounds = {f[:-4]: read_wav(os.path.join(cls.first, f)) for f in cls.files}

    @classmethod
    def tearDownClass(cls):
        cls.tmp.cleanup()

    def test_two_runs_write_the_same_bytes_and_those_are_committed(self):
        self.assertEqual(sorted(os.listdir(self.second)), self.files)
        self.assertEqual(len(self.files), len(synth.names()))
        for f in self.files:
            with self.subTest(f):
                self.assertTrue(filecmp.cmp(os.path.join(self.first, f), os.path.join(self.second, f), shallow=False))
                committed = os.path.join(synth.ASSETS, f)
                self.assertTrue(os.path.exists(committed), f + " is not committed")
                self.assertTrue(filecmp.cmp(os.path.join(self.first, f), committed, shallow=False),
                                f + " differs from the committed file: run tools/sound/synth.py")
        extra = sorted(set(f for f in os.listdir(synth.ASSETS) if f.endswith(".wav")) - set(self.files))
        self.assertEqual(extra, [], "committed sounds no recipe makes")

    def test_effects_are_mono_and_music_is_stereo_at_one_rate(self):
        for name, (channels, rate, width, _) in self.sounds.items():
            with self.subTest(name):
                self.assertEqual(rate, dsp.SAMPLE_RATE)
                self.assertEqual(width, 2)
                self.assertEqual(channels, 2 if name in synth.MUSIC else 1)

    def test_each_kind_plays_at_its_level_without_clipping(self):
        for name, (channels, _, _, samples) in self.sounds.items():
            with self.subTest(name):
                target, window, ceiling = synth.LOUDNESS[synth.kind_of(name)]
                seconds = window if window is not None else len(samples) / channels / dsp.SAMPLE_RATE
                level = dsp.loudest_window_rms(samples, seconds * channels)
                # The limiter may round the loudest peaks off, so a sound can end a little quieter.
                self.assertLess(abs(db(level) - db(target)), 2.0, f"{db(level):.1f} dB for {db(target):.1f} dB")
                self.assertLessEqual(dsp.peak(samples), ceiling + 1e-4)

    def test_loops_join_without_a_click_and_one_shots_start_and_end_quietly(self):
        for name, (channels, _, _, samples) in self.sounds.items():
            looping = name in synth.MUSIC or synth.kind_of(name) == "loop"
            for c in range(channels):
                with self.subTest(name, channel=c):
                    x = samples[c::channels]
                    steps = sorted(abs(b - a) for a, b in zip(x, x[1:]))
                    typical = steps[int(len(steps) * 0.999)]
                    if looping:
                        self.assertLessEqual(abs(x[0] - x[-1]), max(typical, 0.01))
                    else:
                        self.assertLess(abs(x[0]), 0.02)
                        self.assertLess(abs(x[-1]), 0.02)

    def test_the_battle_loops_share_their_length_so_they_stay_in_time(self):
        lengths = {name: len(self.sounds[name][3]) for name in synth.MUSIC}
        self.assertEqual(lengths["gameplay_bgm"], lengths["gameplay_bgm_intense"])
        bar_samples = dsp.samples(4 * 60.0 / 96.0) * 2  # stereo
        for name, n in lengths.items():
            with self.subTest(name):
                self.assertEqual(n % bar_samples, 0, "not whole bars")

    def test_the_check_reports_a_changed_or_missing_file(self):
        problems = synth.compare(self.first, synth.ASSETS)
        self.assertEqual(problems, [])
        with tempfile.TemporaryDirectory() as changed:
            for f in self.files[:3]:
                with open(os.path.join(self.first, f), "rb") as src, open(os.path.join(changed, f), "wb") as dst:
                    dst.write(src.read())
            with open(os.path.join(changed, self.files[0]), "r+b") as f:
                f.seek(-1, os.SEEK_END)
                f.write(b"\x01")
            problems = synth.compare(self.first, changed)
        self.assertTrue(any(p.startswith(self.files[0] + ": differs") for p in problems), problems)
        self.assertTrue(any(p.startswith(self.files[3] + ": not committed") for p in problems), problems)


if __name__ == "__main__":
    unittest.main()
