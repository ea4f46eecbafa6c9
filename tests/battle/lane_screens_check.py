#!/usr/bin/env python3
"""Plays mission 4 headless with a script and checks where the lane's pictures land on the screen.

Usage: lane_screens_check.py LANEWAR [OUTPUT_FOLDER]

At 1920x1080 (300 screen pixels a world unit) the battle opens with the camera gliding until the lane's
left limit (world x 0) reaches the left edge of the screen, so world x maps to screen x = 300 * x. The
truck stands at x 0.7 and mission 4's trenches at 4.4 and 14.2. A drag from x 900 to x 400 pans the
lane (the mission loading window shows for the first two seconds): the press point anchors the drag, the first move past 0.2 world units re-anchors it, so the last
move (250 pixels) is the pan. Released, the lane glides on until it stops at the right limit (18.6),
which then stands just beyond the right edge. At 1280x720 the same lane span shows, at 200 pixels a unit.

The screenshots are kept in OUTPUT_FOLDER when one is given, so they can be looked at."""
import os
import struct
import subprocess
import sys
import tempfile
import zlib

TRENCH_INSIDE = (64, 56, 48)
TRUCK_GREEN = (76, 90, 46)
TOLERANCE = 8


def read_png(path):
    data = open(path, "rb").read()
    pos, idat = 8, b""
    while pos < len(data):
        (length,) = struct.unpack(">I", data[pos:pos + 4])
        kind, chunk = data[pos + 4:pos + 8], data[pos + 8:pos + 8 + length]
        pos += 12 + length
        if kind == b"IHDR":
            width, height, _, colour = struct.unpack(">IIBB", chunk[:10])
        elif kind == b"IDAT":
            idat += chunk
    raw = zlib.decompress(idat)
    bpp = {2: 3, 6: 4}[colour]
    stride, rows, prev, i = width * bpp, [], bytearray(width * bpp), 0
    for _ in range(height):
        kind, line = raw[i], bytearray(raw[i + 1:i + 1 + stride])
        i += 1 + stride
        for x in range(stride):
            a = line[x - bpp] if x >= bpp else 0
            b, c = prev[x], prev[x - bpp] if x >= bpp else 0
            if kind == 1:
                line[x] = (line[x] + a) & 255
            elif kind == 2:
                line[x] = (line[x] + b) & 255
            elif kind == 3:
                line[x] = (line[x] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[x] = (line[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(line)
        prev = line
    return width, height, bpp, rows


def runs(path, row_fraction, colour, min_length, merge=0):
    """Centres of the runs of `colour` at least `min_length` pixels long in the row at that height; runs
    less than `merge` pixels apart count as one (a trench's ladder splits its floor in two)."""
    width, height, bpp, rows = read_png(path)
    row = rows[int(row_fraction * height)]
    spans, start = [], None
    for x in range(width + 1):
        inside = x < width and tuple(row[x * bpp:x * bpp + 3]) == colour
        if inside and start is None:
            start = x
        if not inside and start is not None:
            if spans and start - spans[-1][1] <= merge:
                spans[-1][1] = x - 1
            else:
                spans.append([start, x - 1])
            start = None
    return [(a + b) / 2 for a, b in spans if b - a + 1 >= min_length]


def run(exe, folder, width, height, script):
    path = os.path.join(folder, f"script_{width}.txt")
    with open(path, "w", encoding="utf-8") as out:
        out.write(script)
    env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy")
    data = tempfile.mkdtemp(prefix="lanewar-lane-")
    result = subprocess.run([exe, "--headless", "--width", str(width), "--height", str(height), "--seed", "7",
                             "--data-dir", data, "--battle", "4", "--script", path, "--draw-screenshots-only"],
                            capture_output=True, text=True, env=env, timeout=300)
    bad = [line for line in (result.stdout + result.stderr).splitlines()
           if line.startswith(("[error]", "[exception]", "[assert]"))]
    return [f"{width}x{height}: exit code {result.returncode}"] * (result.returncode != 0) + bad


def expect(failures, what, found, wanted):
    if len(found) != len(wanted) or any(abs(f - w) > TOLERANCE for f, w in zip(found, wanted)):
        failures.append(f"{what}: found at {found}, expected at {wanted}")


def main():
    exe = sys.argv[1]
    folder = sys.argv[2] if len(sys.argv) > 2 else tempfile.mkdtemp(prefix="lanewar-lane-shots-")
    os.makedirs(folder, exist_ok=True)
    shot = lambda name: os.path.join(folder, name)
    failures = run(exe, folder, 1920, 1080, "\n".join([
        f"240 screenshot {shot('rest_1920.png')}",
        "250 down 900 540", "251 move 890 540", "252 move 650 540", "253 move 400 540",
        f"253 screenshot {shot('drag_1920.png')}",
        "254 up 400 540",
        f"530 screenshot {shot('glide_end_1920.png')}",
        f"550 screenshot {shot('clamped_1920.png')}",
        "551 quit", ""]))
    failures += run(exe, folder, 1280, 720, f"240 screenshot {shot('rest_1280.png')}\n241 quit\n")
    if not failures:
        for size, scale in ((1920, 300), (1280, 200)):
            rest = shot(f"rest_{size}.png")
            expect(failures, f"trenches at rest, {size}", runs(rest, 0.75, TRENCH_INSIDE, scale // 10, scale // 10),
                   [4.4 * scale])
            # The truck's 96-pixel frame stands centred on x 0.7; its green body lies within it.
            truck = runs(rest, 0.7037, TRUCK_GREEN, scale // 3, scale // 10)
            if len(truck) != 1 or abs(truck[0] - 0.7 * scale) > 0.48 * scale:
                failures.append(f"truck at rest, {size}: green body at {truck}, expected within 0.48 of {0.7 * scale}")
        expect(failures, "trenches while dragged", runs(shot("drag_1920.png"), 0.75, TRENCH_INSIDE, 30, 30),
               [4.4 * 300 - 250])
        # At the right limit: the soft edge eases the camera back (10 world units a second, 50 pixels a
        # frame) until the limit (18.6) has left the screen, so it stops within 50 pixels beyond the right
        # edge, and x maps to 1920 + d - 300 * (18.6 - x) with 0 <= d < 50. The two screenshots, 20
        # frames apart, show the glide stopped.
        ends = [runs(shot(name), 0.75, TRENCH_INSIDE, 30, 30) for name in ("glide_end_1920.png", "clamped_1920.png")]
        edge = 1920 - 300 * (18.6 - 14.2)
        if len(ends[1]) != 1 or not edge - 1 <= ends[1][0] < edge + 50 + 1:
            failures.append(f"trench at the right limit: found at {ends[1]}, expected from {edge} to {edge + 50}")
        if ends[0] != ends[1]:
            failures.append(f"the glide had not stopped: trench at {ends[0]}, then at {ends[1]}")
    for failure in failures:
        print(failure)
    print("screenshots in", folder)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
