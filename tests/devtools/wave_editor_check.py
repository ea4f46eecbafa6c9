#!/usr/bin/env python3
"""A development battle in editing mode, played through the development build with a script.

Usage: wave_editor_check.py LANEWAR_DEV SCREENSHOTS

The script opens the wave-graph editor from the overlay, double-clicks two nodes onto the canvas
(about 30 s and 60 s in), drags the second one to the right, saves and plays. Checks: the run is
clean; the saved graph in the preference store has the two nodes; the graph that plays is the saved
one (its timed nodes go out at their stamps); F8 opens the log console. Pictures of the editor and the
console go to SCREENSHOTS at 1280x720 and 1920x1080."""
import json
import os
import re
import sqlite3
import subprocess
import sys
import tempfile

SENT = re.compile(r"wave graph: (\d+) x item (\d+) at (-?\d+) s, sent at (-?[\d.]+) s")


def script(scale, shots, size):
    # Canvas units (1920 x 1080) to screen pixels from the bottom-left.
    def at(x, y):
        return f"{round(x * scale)} {round(y * scale)}"
    first, second = at(400, 530), at(700, 680)
    return "\n".join([
        f"210 tap {at(1460, 1022)}",  # the overlay's EDITOR button
        f"250 tap {first}", f"255 tap {first}",
        f"280 tap {second}", f"285 tap {second}",
        f"320 tap {first}",
        f"340 screenshot {shots}/editor-{size}.png",
        f"350 down {second}", f"352 move {at(720, 680)}", f"355 move {at(760, 680)}",
        f"358 move {at(780, 680)}", f"360 up {at(780, 680)}",
        f"380 tap {at(150, 80)}",  # Save
        f"390 tap {at(822, 80)}",  # Play
        "420 key F8",
        f"440 screenshot {shots}/console-{size}.png",
        "2700 quit",
    ]) + "\n"


def main():
    exe, shots = sys.argv[1], sys.argv[2]
    os.makedirs(shots, exist_ok=True)
    env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy")
    failures = []
    for width, height in ((1280, 720), (1920, 1080)):
        size = f"{width}x{height}"
        with tempfile.TemporaryDirectory(prefix="lanewar-editor-") as data:
            path = os.path.join(data, "script.txt")
            with open(path, "w", encoding="utf-8") as f:
                f.write(script(width / 1920, shots, size))
            run = subprocess.run([exe, "--headless", "--data-dir", data, "--edit-waves", "4", "--script", path,
                                  "--width", str(width), "--height", str(height), "--draw-screenshots-only"],
                                 capture_output=True, text=True, env=env, timeout=300)
            output = run.stdout + run.stderr
            if run.returncode != 0:
                failures.append(f"{size}: exit code {run.returncode}")
            failures += [f"{size}: logged: {line}" for line in output.splitlines()
                         if line.startswith(("[error]", "[exception]", "[assert]"))]
            with sqlite3.connect(os.path.join(data, "prefs.sqlite")) as db:
                row = db.execute("SELECT text FROM prefs WHERE key = 'wavegraph_4'").fetchone()
            if not row:
                failures.append(f"{size}: no saved graph")
                continue
            nodes = json.loads(row[0])["nodes"]
            stamps = [n["timestamp"] for n in nodes]
            if len(nodes) != 2 or not (28 <= stamps[0] <= 32) or not (64 <= stamps[1] <= 72):
                failures.append(f"{size}: the saved graph is {stamps}, not two nodes near 30 s and 68 s")
            sent = [(int(m.group(2)), int(m.group(3)), float(m.group(4)))
                    for m in map(SENT.search, output.splitlines()) if m]
            played = [(n["id"], n["timestamp"]) for n in nodes if n["timestamp"] * 60 < 2700 - 400]
            if [(item, stamp) for item, stamp, _ in sent] != played:
                failures.append(f"{size}: what played {sent} is not the saved graph {played}")
            for item, stamp, at in sent:
                if not stamp <= at < stamp + 0.02:
                    failures.append(f"{size}: the {stamp} s node went out at {at} s")
            for name in ("editor", "console"):
                if not os.path.exists(os.path.join(shots, f"{name}-{size}.png")):
                    failures.append(f"{size}: no {name} screenshot")
    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
