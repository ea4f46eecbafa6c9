#!/usr/bin/env python3
"""Generates the game's content files under assets/ from the description in gamedata/.

    python3 tools/content/generate.py            write every file
    python3 tools/content/generate.py --check    validate the committed files; exit 1 on a problem

The output is deterministic: the same description always gives the same bytes.
"""

import argparse
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.dont_write_bytecode = True  # leave no byte-code caches in the work tree

from gamedata import check, output  # noqa: E402

REPO = os.path.normpath(os.path.join(HERE, "..", ".."))


def write_all(repo):
    files = output.all_files()
    wave_dir = os.path.join(repo, output.WAVE_DIR)
    os.makedirs(wave_dir, exist_ok=True)
    wanted = {os.path.basename(p) for p in files if p.startswith(output.WAVE_DIR + "/")}
    for name in sorted(os.listdir(wave_dir)):
        if name.endswith(".txt") and name not in wanted:
            os.remove(os.path.join(wave_dir, name))
    for path, text in sorted(files.items()):
        full = os.path.join(repo, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w", encoding="utf-8", newline="\n") as f:
            f.write(text)
    return files


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="validate the committed files")
    parser.add_argument("--repo", default=REPO, help="the work tree (default: this one)")
    args = parser.parse_args(argv)
    if args.check:
        problems = check.run(args.repo)
        for p in problems:
            print("content check: " + p)
        if problems:
            print("content check: %d problem(s)" % len(problems))
            return 1
        print("content check: all good")
        return 0
    files = write_all(args.repo)
    print("wrote %d files" % len(files))
    return 0


if __name__ == "__main__":
    sys.exit(main())
