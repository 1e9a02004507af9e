#!/usr/bin/env python3
"""Whole-process time of "quorbind check FILE" on a small script against a bare Qt Core program.

Both run with no display at all (DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM unset), read the
same small file and exit; each run is timed from start to exit. The two programs run
interleaved, and the medians are compared.
"""
import os
import statistics
import subprocess
import sys
import tempfile
import time

SCRIPT = b'unbindall\r\nbind "w" "+forward"\r\nbind "MOUSE1" "+attack"\r\nsensitivity "2.5"\r\n' \
         b'alias +bhop "+jump"\r\nalias -bhop "-jump"\r\nbind "SPACE" "+bhop"\r\n'


def run_once(command):
    env = {k: v for k, v in os.environ.items()
           if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
    start = time.perf_counter()
    child = subprocess.run(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, env=env)
    elapsed = time.perf_counter() - start
    if child.returncode not in (0, 1):
        sys.exit(f"{command[0]} failed (status {child.returncode})")
    return elapsed * 1000.0


def main():
    program, floor = sys.argv[1], sys.argv[2]
    runs = int(sys.argv[3]) if len(sys.argv) > 3 else 25
    with tempfile.NamedTemporaryFile(suffix=".cfg", delete=False) as script:
        script.write(SCRIPT)
    try:
        commands = {"ours": [program, "check", script.name], "floor": [floor, script.name]}
        results = {"ours": [], "floor": []}
        for command in commands.values():
            run_once(command)  # warm the file cache
        for _ in range(runs):
            for label, command in commands.items():
                results[label].append(run_once(command))
    finally:
        os.unlink(script.name)
    ours = statistics.median(results["ours"])
    base = statistics.median(results["floor"])
    print(f"| quorbind check, one small file, whole process (median of {runs}) "
          f"| {ours:.1f} ms | {base:.1f} ms | {ours / base:.2f}x |")


if __name__ == "__main__":
    main()
