#!/usr/bin/env python3
"""Draws the game's pictures from the description in artgen/description.py and writes them under
assets/ (sprite sheets, effects, backdrops, stage pieces, weather, interface pictures, armatures).

    python3 tools/art/generate.py              write every picture
    python3 tools/art/generate.py --check      draw everything again in memory and compare it with the
                                               committed files byte for byte; exit 1 on a difference
    python3 tools/art/generate.py --out DIR    write into DIR instead of the work tree
    python3 tools/art/generate.py --contact DIR
                                               also write DIR/contact_sheet.png (every unit in every
                                               state, both sides, and every icon) and
                                               DIR/preview_BG_<n>.png (each backdrop with units on it)

The output is deterministic: the same description always gives the same bytes.
"""

import argparse
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.dont_write_bytecode = True  # leave no byte-code caches in the work tree

from artgen import output  # noqa: E402

REPO = os.path.normpath(os.path.join(HERE, "..", ".."))


def owned_files(root):
    """Every file under the folders the generator owns, relative to root."""
    found = set()
    for folder in output.OWNED:
        base = os.path.join(root, folder)
        for dirpath, _dirs, names in os.walk(base):
            for n in names:
                found.add(os.path.relpath(os.path.join(dirpath, n), root).replace(os.sep, "/"))
    for folder, prefix in output.OWNED_PREFIXES:
        base = os.path.join(root, folder)
        if not os.path.isdir(base):
            continue
        for sub in os.listdir(base):
            if sub.startswith(prefix):
                for dirpath, _dirs, names in os.walk(os.path.join(base, sub)):
                    for n in names:
                        found.add(os.path.relpath(os.path.join(dirpath, n), root).replace(os.sep, "/"))
    return found


def write(root, files):
    for stale in sorted(owned_files(root) - set(files)):
        os.remove(os.path.join(root, stale))
    for path, data in sorted(files.items()):
        full = os.path.join(root, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        old = None
        if os.path.exists(full):
            with open(full, "rb") as f:
                old = f.read()
        if old != data:
            with open(full, "wb") as f:
                f.write(data)


def differences(root, files):
    """Problems that make the committed pictures differ from a fresh drawing."""
    problems = []
    for path, data in sorted(files.items()):
        full = os.path.join(root, path)
        if not os.path.exists(full):
            problems.append("%s is missing" % path)
            continue
        with open(full, "rb") as f:
            if f.read() != data:
                problems.append("%s differs from what the generator draws" % path)
    for stale in sorted(owned_files(root) - set(files)):
        problems.append("%s is not made by the generator" % stale)
    return problems


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="compare the committed pictures with a fresh drawing")
    parser.add_argument("--out", default=None, help="write into this folder instead of the work tree")
    parser.add_argument("--repo", default=REPO, help="the work tree (default: this one)")
    parser.add_argument("--contact", default=None, help="also write the contact sheet and previews here")
    parser.add_argument("--jobs", type=int, default=min(4, os.cpu_count() or 1),
                        help="worker processes (the output is the same for any number)")
    args = parser.parse_args(argv)
    res = output.build(jobs=args.jobs)
    if args.contact:
        from artgen import contact
        os.makedirs(args.contact, exist_ok=True)
        for name, data in contact.pictures(res).items():
            with open(os.path.join(args.contact, name), "wb") as f:
                f.write(data)
        print("wrote the contact sheet and previews to %s" % args.contact)
    if args.check:
        problems = differences(args.repo, res.files)
        for p in problems:
            print("art check: " + p)
        if problems:
            print("art check: %d problem(s); run python3 tools/art/generate.py" % len(problems))
            return 1
        print("art check: %d files, all as drawn" % len(res.files))
        return 0
    root = args.out or args.repo
    write(root, res.files)
    total = sum(len(d) for d in res.files.values())
    print("wrote %d files, %d bytes" % (len(res.files), total))
    return 0


if __name__ == "__main__":
    sys.exit(main())
