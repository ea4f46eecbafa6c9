#!/usr/bin/env python3
"""Checks that the lower layers of the game include only their own folder and the folders below it.

Usage: check_includes.py SRC_DIR

Every quoted include of a file under SRC_DIR/<area>/ for the areas listed below must name one of the
folders that area may see ("engine/...", "common/...", ...). Exits 1 and names each offending line
when one does not, or when an include climbs out of its folder ("../").
"""

import pathlib
import re
import sys

# What each area may include; the layers below it and itself.
ALLOWED = {
    "engine": {"engine"},
    "common": {"engine", "common"},
    "data": {"engine", "common", "data"},
    "store": {"engine", "common", "data", "store"},
}

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')


def offences(src):
    for area, allowed in ALLOWED.items():
        for path in sorted((src / area).rglob("*")):
            if path.suffix not in (".hpp", ".cpp", ".h", ".inl"):
                continue
            for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
                match = INCLUDE.match(line)
                if not match:
                    continue
                target = match.group(1)
                folder = target.split("/", 1)[0] if "/" in target else None
                if target.startswith("../") or (folder is not None and folder not in allowed):
                    yield f"{path.relative_to(src)}:{number}: {area}/ may not include \"{target}\""


def main():
    if len(sys.argv) != 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    src = pathlib.Path(sys.argv[1])
    found = list(offences(src))
    for offence in found:
        print(offence)
    if found:
        print(f"{len(found)} include(s) reach a layer above")
        return 1
    print("every include of " + ", ".join(ALLOWED) + " stays in its layer or below")
    return 0


if __name__ == "__main__":
    sys.exit(main())
