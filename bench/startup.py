#!/usr/bin/env python3
"""Start-up time and peak memory of the program against a bare Qt window.

Each run starts the process on the offscreen platform and times it until it prints "shown"
(its main window has been shown by the event loop); peak memory is the child's maximum
resident set size. The two programs run interleaved, and the medians are compared.
"""
import os
import statistics
import subprocess
import sys
import time


def run_once(command):
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen", QUORBIND_EXIT_WHEN_SHOWN="1")
    start = time.perf_counter()
    child = subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, env=env)
    line = child.stdout.readline()
    elapsed = time.perf_counter() - start
    _, status, usage = os.wait4(child.pid, 0)
    if line.strip() != b"shown" or status != 0:
        sys.exit(f"{command[0]} did not report a shown window (status {status})")
    return elapsed * 1000.0, usage.ru_maxrss / 1024.0


def main():
    program, floor = sys.argv[1], sys.argv[2]
    runs = int(sys.argv[3]) if len(sys.argv) > 3 else 15
    results = {program: [], floor: []}
    run_once([program]), run_once([floor])  # warm the file cache
    for _ in range(runs):
        for command in (program, floor):
            results[command].append(run_once([command]))
    for label, index, unit in (("start-up to shown window", 0, "ms"), ("peak memory", 1, "MiB")):
        ours = statistics.median(r[index] for r in results[program])
        base = statistics.median(r[index] for r in results[floor])
        print(f"| {label} (median of {runs}) | {ours:.1f} {unit} | {base:.1f} {unit} | {ours / base:.2f}x |")


if __name__ == "__main__":
    main()
