#!/usr/bin/env python3
"""Makes every sound of the game from its recipe and writes them as WAV files.

    python3 tools/sound/synth.py                 # writes assets/sounds/*.wav
    python3 tools/sound/synth.py --out DIR       # writes into DIR instead
    python3 tools/sound/synth.py --check         # makes them in a temporary folder and compares them
                                                 # with assets/sounds; exit 1 when any differs
    python3 tools/sound/synth.py --only NAME ... # makes only the sounds named

Effects are mono and music stereo, 16-bit PCM at 22050 Hz. Each sound has its own random generator
seeded from its name, so the output depends on nothing but this tool's code: two runs give the same
bytes. Levels are set per kind of sound (see LOUDNESS) so that the game's own volumes decide how
loud each plays.

Standard library only.
"""

import argparse
import filecmp
import os
import random
import sys
import tempfile
import zlib
from concurrent.futures import ProcessPoolExecutor

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.dont_write_bytecode = True

import dsp  # noqa: E402
from effects import EFFECTS  # noqa: E402
from music import MUSIC  # noqa: E402

REPO = os.path.normpath(os.path.join(HERE, "..", ".."))
ASSETS = os.path.join(REPO, "assets", "sounds")
SEED = 1914

# Loudness by kind: (RMS of the loudest window, window seconds or None for the whole sound, ceiling).
LOUDNESS = {
    "hit": (0.25, 0.3, 0.89),
    "sting": (0.2, 0.3, 0.89),
    "ui": (0.2, 0.03, 0.89),
    "loop": (0.13, None, 0.89),
    "music": (0.12, None, 0.89),
}


def names():
    return sorted(list(EFFECTS) + list(MUSIC))


def kind_of(name):
    return "music" if name in MUSIC else EFFECTS[name][1]


def render(name):
    """The channels of one finished sound: [mono] for an effect, [left, right] for music."""
    rng = random.Random(zlib.crc32(name.encode("utf-8")) ^ SEED)
    target, window, ceiling = LOUDNESS[kind_of(name)]
    if name in MUSIC:
        left, right = MUSIC[name](rng)
        both = left + right
        limited = dsp.normalise_loudness(both, target, ceiling, len(both) / dsp.SAMPLE_RATE)
        return [limited[:len(left)], limited[len(left):]]
    signal = EFFECTS[name][0](rng)
    if window is None:
        window = len(signal) / dsp.SAMPLE_RATE
    return [dsp.normalise_loudness(signal, target, ceiling, window)]


def write_one(job):
    name, folder = job
    dsp.write_wav(os.path.join(folder, name + ".wav"), render(name))
    return name


def make(folder, selected=None, jobs=None):
    os.makedirs(folder, exist_ok=True)
    todo = [(n, folder) for n in (selected or names())]
    # Longest first, so the pool is not left waiting on one long sound at the end.
    todo.sort(key=lambda job: (job[0] not in MUSIC, job[0]))
    workers = jobs or min(4, os.cpu_count() or 1)
    if workers <= 1:
        return [write_one(job) for job in todo]
    with ProcessPoolExecutor(max_workers=workers) as pool:
        return list(pool.map(write_one, todo))


def compare(made, committed):
    """The differences between a folder of freshly made sounds and a folder of committed ones."""
    problems = []
    made_files = set(f for f in os.listdir(made) if f.endswith(".wav"))
    committed_files = set(f for f in os.listdir(committed) if f.endswith(".wav")) if os.path.isdir(committed) else set()
    for f in sorted(made_files - committed_files):
        problems.append(f"{f}: not committed (run tools/sound/synth.py)")
    for f in sorted(committed_files - made_files):
        problems.append(f"{f}: committed but no recipe makes it")
    for f in sorted(made_files & committed_files):
        if not filecmp.cmp(os.path.join(made, f), os.path.join(committed, f), shallow=False):
            problems.append(f"{f}: differs from what the recipe makes (run tools/sound/synth.py)")
    return problems


def check(jobs=None):
    """Makes every sound in a temporary folder and compares them with the committed ones."""
    with tempfile.TemporaryDirectory(prefix="lanewar-sounds-") as tmp:
        make(tmp, jobs=jobs)
        return compare(tmp, ASSETS)


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--out", default=ASSETS, help="folder to write into (default assets/sounds)")
    parser.add_argument("--check", action="store_true", help="compare with the committed sounds")
    parser.add_argument("--only", nargs="+", metavar="NAME", help="make only these sounds")
    parser.add_argument("--jobs", type=int, default=None, help="worker processes (default up to 4)")
    parser.add_argument("--list", action="store_true", help="print the names of every sound")
    args = parser.parse_args(argv)

    if args.list:
        print("\n".join(names()))
        return 0
    if args.check:
        problems = check(args.jobs)
        for p in problems:
            print(p, file=sys.stderr)
        return 1 if problems else 0
    unknown = [n for n in (args.only or []) if n not in EFFECTS and n not in MUSIC]
    if unknown:
        print("no recipe for: " + ", ".join(unknown), file=sys.stderr)
        return 2
    made = make(args.out, args.only, args.jobs)
    print(f"wrote {len(made)} sounds to {args.out}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
