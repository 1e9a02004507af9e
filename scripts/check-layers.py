#!/usr/bin/env python3
"""Refuses an #include that reaches across the layers of the source tree.

Usage: scripts/check-layers.py [SRC]   (default: the src folder beside this script's folder)

Every file under SRC belongs to the deepest folder of the table below that holds it. A quoted
#include "folder/name.h" may name a file of its own folder or of a folder that the table lets
it include; anything else is reported with its file and line, and the exit status is 1. The
build runs this before it compiles anything (the target quorbind_layers).
"""

from __future__ import annotations

import pathlib
import re
import sys

CORE = [
    "model",
    "script",
    "builder",
    "tools",
    "console/reading",
    "console/running",
    "console/checking",
    "console/settingsreader",
    "console/startup",
]

# Folder -> the folders its files may include besides its own. Lower layers come first; a
# folder never includes one above it.
ALLOWED = {
    # The game's facts and the result type: the lowest layer.
    "model": [],
    # Script files: bytes, encodings, what a file was on disk.
    "script": ["model"],
    # The config builder and the line forms every generator writes.
    "builder": ["model"],
    # The script tools: buy aliases, cycles, chat binds, transliteration.
    "tools": ["model", "builder"],
    # How the console reads a script: commands, arguments, key names, known names.
    "console/reading": ["model", "script"],
    # How the console runs it: the simulator and what a bind does.
    "console/running": ["model", "console/reading"],
    # What the game will do differently from what the lines say: the checks and findings.
    "console/checking": ["model", "console/reading", "console/running"],
    # The game's start-up: the files a game folder runs and what each key and setting ends with.
    "console/startup": ["model", "console/reading", "console/running", "console/checking"],
    # A script read back into the form's settings.
    "console/settingsreader": ["model", "builder", "tools", "console/reading", "console/running"],
    # The sentences about the core's results, in each language.
    "wording": CORE,
    # The command line.
    "cli": CORE + ["wording"],
    # The window.
    "ui": CORE + ["wording"],
    # The window as a module loaded at run time.
    "window": ["ui"],
    # The program's entry (src/main.cpp).
    ".": ["cli", "window"],
}

# Headers made by the build, and the folders that may include them.
GENERATED = {"version.h": ["model", "cli"]}

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def folder_of(relative: pathlib.PurePosixPath) -> str | None:
    """The deepest folder of the table that holds `relative` (a path under src)."""
    parts = relative.parts[:-1]
    for depth in range(len(parts), 0, -1):
        candidate = "/".join(parts[:depth])
        if candidate in ALLOWED:
            return candidate
    return "." if not parts else None


def check(src: pathlib.Path) -> list[str]:
    problems = []
    for path in sorted(src.rglob("*")):
        if path.suffix not in (".h", ".cpp") or not path.is_file():
            continue
        relative = pathlib.PurePosixPath(path.relative_to(src).as_posix())
        own = folder_of(relative)
        if own is None:
            problems.append(f"{path}: the folder is not in the layer table")
            continue
        allowed = set(ALLOWED[own]) | {own}
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            name = match.group(1)
            if "/" not in name:
                if (path.parent / name).is_file():
                    continue
                if own in GENERATED.get(name, []):
                    continue
                problems.append(f"{path}:{number}: {own} may not include \"{name}\"")
                continue
            target = folder_of(pathlib.PurePosixPath(name))
            if target is None or not (src / name).is_file():
                problems.append(f"{path}:{number}: \"{name}\" is no file of the source tree")
            elif target not in allowed:
                problems.append(
                    f"{path}:{number}: {own} may not include {target} (\"{name}\"); "
                    f"it may include {', '.join(sorted(allowed))}"
                )
    return problems


def main() -> int:
    default = pathlib.Path(__file__).resolve().parent.parent / "src"
    src = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else default
    problems = check(src)
    for problem in problems:
        print(problem, file=sys.stderr)
    if problems:
        print(f"check-layers: {len(problems)} include(s) against the layer table", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
