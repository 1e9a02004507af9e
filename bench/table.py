#!/usr/bin/env python3
"""Turns Google Benchmark CSV output into rows of the benchmark table.

A benchmark named BM_X_Floor is the floor of BM_X: the pair becomes one row with a ratio;
any other benchmark is a row of its own. CPU time is reported, which a busy machine disturbs
less than wall time.
"""
import csv
import sys

times = {}
for row in csv.DictReader(sys.stdin):
    if row.get("cpu_time"):
        times[row["name"]] = (float(row["cpu_time"]), row["time_unit"])
for name, (value, unit) in times.items():
    if name.endswith("_Floor"):
        continue
    floor = times.get(name + "_Floor")
    label = name.removeprefix("BM_")
    if floor:
        print(f"| {label} | {value:.2f} {unit} | {floor[0]:.2f} {floor[1]} | {value / floor[0]:.2f}x |")
    else:
        print(f"| {label} | {value:.2f} {unit} | | |")
