"""The window gallery as a developer runs it: every window opened once over the main menu, one
picture each, no error line, exit status 0; and a folder that cannot be made fails the run."""

import os
import re
import subprocess
import sys
import tempfile


def run(exe, folder, data):
    env = dict(os.environ, SDL_AUDIODRIVER="dummy")
    return subprocess.run([exe, "--window-gallery", folder, "--data-dir", data], capture_output=True,
                          text=True, timeout=600, env=env)


def main():
    exe = sys.argv[1]
    failures = []
    with tempfile.TemporaryDirectory() as tmp:
        folder = os.path.join(tmp, "gallery")
        result = run(exe, folder, os.path.join(tmp, "data"))
        output = result.stdout + result.stderr
        if result.returncode != 0:
            failures.append("exit status %d" % result.returncode)
        errors = [line for line in output.splitlines() if line.startswith("[error]")]
        if errors:
            failures.append("error lines: %s" % errors[:5])
        summary = re.search(r"window gallery: (\d+) pictures", output)
        pictures = sorted(os.listdir(folder)) if os.path.isdir(folder) else []
        if not summary or int(summary.group(1)) != len(pictures):
            failures.append("the summary does not match the %d pictures" % len(pictures))
        for name in ("MainMenuWindow.png", "MissionLoadingWindow.png", "ShopWindow.png", "GameOverlayWindow.png",
                     "RateAppWindowExperiment.png", "TestSuiteWindow.png", "WidgetGalleryWindow.png"):
            if name not in pictures:
                failures.append("no " + name)
        for picture in pictures:
            with open(os.path.join(folder, picture), "rb") as f:
                if f.read(8) != b"\x89PNG\r\n\x1a\n":
                    failures.append(picture + " is not a PNG")

        # A file where the folder should be: the run says so and fails.
        blocked = os.path.join(tmp, "blocked")
        with open(blocked, "w") as f:
            f.write("not a folder")
        result = run(exe, blocked, os.path.join(tmp, "data2"))
        if result.returncode == 0:
            failures.append("a gallery folder that cannot be made still exits 0")

    for failure in failures:
        print("FAIL:", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
