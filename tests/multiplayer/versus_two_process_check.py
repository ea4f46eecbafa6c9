#!/usr/bin/env python3
"""Two copies of the game play a local versus game on 127.0.0.1: one hosts, one joins the host it hears
(beacons to 127.255.255.255), the host's start brings both into the versus battle of mission 101, a
rifleman the client sends through a trench reaches the host as a room action with its instance id, and
the client's departure is announced to the host.

Usage: versus_two_process_check.py VERSUS_PEER
Each process is ended by its own id if it does not finish in time.
"""
import os
import queue
import socket
import subprocess
import sys
import tempfile
import threading
import time

TIMEOUT = 120


def free_udp_port():
    with socket.socket(socket.AF_INET, socket.SOCK_DGRAM) as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def reader(name, stream, lines):
    for line in stream:
        lines.put((name, line.rstrip("\n")))
    lines.put((name, None))


def main():
    peer = sys.argv[1]
    game_port = free_udp_port()
    discovery_port = free_udp_port()
    while discovery_port == game_port:
        discovery_port = free_udp_port()
    lines = queue.Queue()
    seen = {"host": [], "join": []}
    procs = {}
    with tempfile.TemporaryDirectory() as root:
        env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy")
        for role, name in (("host", "Ada"), ("join", "Cyd")):
            data = os.path.join(root, role)
            os.makedirs(data)
            procs[role] = subprocess.Popen(
                [peer, role, name, str(game_port), str(discovery_port), data],
                stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True, env=env)
            threading.Thread(target=reader, args=(role, procs[role].stdout, lines), daemon=True).start()
            if role == "host":
                time.sleep(0.5)
        ended = set()
        deadline = time.monotonic() + TIMEOUT
        try:
            while len(ended) < 2 and time.monotonic() < deadline:
                try:
                    role, line = lines.get(timeout=1)
                except queue.Empty:
                    continue
                if line is None:
                    ended.add(role)
                    continue
                print(f"{role}: {line}", flush=True)
                seen[role].append(line)
        finally:
            for role, proc in procs.items():
                if proc.poll() is None:
                    print(f"{role} did not finish in {TIMEOUT} s; ending process {proc.pid}")
                    proc.kill()
                proc.wait()
    failures = []
    for role, proc in procs.items():
        if proc.returncode != 0:
            failures.append(f"{role} exited with {proc.returncode}")
    host, join = seen["host"], seen["join"]
    for want in ("hosting", "opponent Cyd", "start", "battle 101", "left Cyd", "done"):
        if want not in host:
            failures.append(f"the host never said '{want}'")
    for want in ("found Ada", "joining", "battle 101", "leaving", "done"):
        if want not in join:
            failures.append(f"the client never said '{want}'")
    dropped = [line.split()[1] for line in join if line.startswith("dropped ")]
    rooms = [line for line in host if line.startswith("room ")]
    if not dropped:
        failures.append("the client dropped no unit")
    elif f"room openTrenchUnit 2 {dropped[0]} 0" not in rooms:
        failures.append(f"no room action for unit {dropped[0]} passing trench 0 reached the host: {rooms}")
    if "left Cyd" in host and "battle 101" in host and host.index("left Cyd") < host.index("battle 101"):
        failures.append("the departure came before the battle")
    if failures:
        print("FAILED:\n  " + "\n  ".join(failures))
        return 1
    print("both copies played the versus game")
    return 0


if __name__ == "__main__":
    sys.exit(main())
