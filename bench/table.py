#!/usr/bin/env python3
"""Turns Google Benchmark CSV output into rows of the benchmark table.

A benchmark named BM_X_Floor is the floor of BM_X (with the same arguments): the pair becomes
one row with a ratio; any other benchmark is a row of its own. CPU time is reported, which a
busy machine disturbs less than wall time. A benchmark run several times reports the median
of its runs, so that one stall of a shared machine does not decide its figure.
"""
import csv
import sys

AGGREGATES = ("_mean", "_stddev", "_cv")


def split(name):
    """BM_X/iterations:10/repeats:5 -> ("X", "/iterations:10/repeats:5")."""
    base, slash, arguments = name.partition("/")
    return base.removeprefix("BM_"), slash + arguments


times = {}
for row in csv.DictReader(sys.stdin):
    name = row["name"]
    if not row.get("cpu_time") or name.endswith(AGGREGATES):
        continue
    median = name.endswith("_median")
    name = name.removesuffix("_median")
    times[split(name)] = (float(row["cpu_time"]), row["time_unit"], median)

for (base, arguments), (value, unit, median) in times.items():
    if base.endswith("_Floor"):
        continue
    label = base + arguments + (" (median)" if median else "")
    floor = times.get((base + "_Floor", arguments))
    if floor:
        print(f"| {label} | {value:.2f} {unit} | {floor[0]:.2f} {floor[1]} | {value / floor[0]:.2f}x |")
    else:
        print(f"| {label} | {value:.2f} {unit} | | |")
