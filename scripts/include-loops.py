#!/usr/bin/env python3
"""Finds include loops between the rooms of the source tree.

Usage: scripts/include-loops.py [--root SRC] [FOLDER...]

A room is a header with its source file (name.h and name.cpp side by side). Room A leads to
room B when a file of A includes B's header. A loop is a set of rooms that lead to one another,
however indirectly (a strongly connected component of more than one room): none of them can be
understood, built or moved without the others. Only the rooms in the FOLDERs given (default:
all of SRC) are looked at; includes of rooms elsewhere are left out. Each loop is printed with
the includes that close it; the exit status is 1 when there is any.

SRC is the folder that #include "folder/name.h" is taken relative to (default: src beside this
script's folder). The build's test checks the core's and the command line's folders; add
src/ui to check the window's.
"""

from __future__ import annotations

import argparse
import pathlib
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def rooms_in(src: pathlib.Path, folders: list[pathlib.Path]) -> dict[str, list[pathlib.Path]]:
    """Room name (path under SRC without its suffix) -> its files."""
    rooms: dict[str, list[pathlib.Path]] = {}
    for folder in folders:
        for path in sorted(folder.rglob("*")):
            if path.suffix in (".h", ".cpp") and path.is_file():
                name = path.relative_to(src).with_suffix("").as_posix()
                rooms.setdefault(name, []).append(path)
    return rooms


def includes_of(src: pathlib.Path, path: pathlib.Path) -> list[tuple[int, str]]:
    """(line, room) for each quoted include of `path` that names a file of the tree."""
    found = []
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        match = INCLUDE.match(line)
        if not match:
            continue
        name = match.group(1)
        for candidate in (src / name, path.parent / name):
            if candidate.is_file():
                found.append((number, candidate.resolve().relative_to(src).with_suffix("").as_posix()))
                break
    return found


def strongly_connected(graph: dict[str, set[str]]) -> list[list[str]]:
    """Tarjan's algorithm, without recursion."""
    index: dict[str, int] = {}
    low: dict[str, int] = {}
    on_stack: set[str] = set()
    stack: list[str] = []
    components = []
    counter = 0
    for start in sorted(graph):
        if start in index:
            continue
        work = [(start, iter(sorted(graph[start])))]
        index[start] = low[start] = counter
        counter += 1
        stack.append(start)
        on_stack.add(start)
        while work:
            node, targets = work[-1]
            advanced = False
            for target in targets:
                if target not in index:
                    index[target] = low[target] = counter
                    counter += 1
                    stack.append(target)
                    on_stack.add(target)
                    work.append((target, iter(sorted(graph[target]))))
                    advanced = True
                    break
                if target in on_stack:
                    low[node] = min(low[node], index[target])
            if advanced:
                continue
            work.pop()
            if work:
                parent = work[-1][0]
                low[parent] = min(low[parent], low[node])
            if low[node] == index[node]:
                component = []
                while True:
                    member = stack.pop()
                    on_stack.discard(member)
                    component.append(member)
                    if member == node:
                        break
                components.append(sorted(component))
    return components


def main() -> int:
    here = pathlib.Path(__file__).resolve().parent.parent
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", type=pathlib.Path, default=here / "src",
                        help="the folder includes are taken relative to (default: src)")
    parser.add_argument("folders", nargs="*", type=pathlib.Path,
                        help="the folders to check (default: all of the root)")
    arguments = parser.parse_args()
    src = arguments.root.resolve()
    folders = [folder.resolve() for folder in arguments.folders] or [src]
    for folder in folders:
        if not folder.is_dir() or not folder.is_relative_to(src):
            print(f"include-loops: {folder} is no folder under {src}", file=sys.stderr)
            return 2

    rooms = rooms_in(src, folders)
    graph: dict[str, set[str]] = {room: set() for room in rooms}
    # (from, to) -> where the include stands, to show how a loop closes.
    where: dict[tuple[str, str], str] = {}
    for room, files in rooms.items():
        for path in files:
            for number, target in includes_of(src, path):
                if target != room and target in graph:
                    graph[room].add(target)
                    where.setdefault((room, target), f"{path.relative_to(src)}:{number}")

    loops = [component for component in strongly_connected(graph) if len(component) > 1]
    for number, loop in enumerate(loops, 1):
        print(f"include loop {number}: {' <-> '.join(loop)}")
        members = set(loop)
        for room in loop:
            for target in sorted(graph[room] & members):
                print(f"    {where[(room, target)]} includes {target}")
    if loops:
        print(f"include-loops: {len(loops)} loop(s)", file=sys.stderr)
        return 1
    print(f"include-loops: no loop among {len(rooms)} rooms")
    return 0


if __name__ == "__main__":
    sys.exit(main())
