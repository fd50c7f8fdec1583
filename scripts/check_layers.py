#!/usr/bin/env python3
"""Checks that the source folders stand in floors that only point down.

Each folder of src/ has a floor; a file may include headers of its own folder
and of folders on lower floors only. Run with the source directory; exits 1
and names every include that points up or sideways.
"""
import pathlib
import re
import sys

# Top to bottom. Folders on one floor may not include each other.
# The interactive frame (app) and the command line (batch) stand on the top
# floor; only the program's entry, which chooses between them, includes both.
FLOORS = [
    ["app", "batch"],
    ["dialogs"],
    ["character", "dice"],
    ["output"],
    ["files"],
    ["run"],
    ["editor"],
    ["console"],
    ["platform"],
    ["render"],
    ["treasure"],
    ["data"],
    ["draws", "text"],
]

ENTRY = pathlib.Path("app/main.cpp")

def main() -> int:
    src = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ".") / "src"
    floor_of = {folder: depth for depth, floor in enumerate(FLOORS) for folder in floor}
    include = re.compile(r'^\s*#\s*include\s+"([a-z_]+)/')
    faults = []
    for path in sorted(src.rglob("*")):
        if path.suffix not in (".h", ".cpp"):
            continue
        folder = path.relative_to(src).parts[0]
        if folder not in floor_of:
            faults.append(f"{path}: folder {folder} has no floor")
            continue
        for number, line in enumerate(path.read_text(errors="replace").splitlines(), 1):
            m = include.match(line)
            if not m or m.group(1) == folder:
                continue
            target = m.group(1)
            if path.relative_to(src) == ENTRY and target in FLOORS[0]:
                continue
            if target not in floor_of or floor_of[target] <= floor_of[folder]:
                faults.append(f"{path}:{number}: {folder} may not include {target}")
    for fault in faults:
        print(fault)
    return 1 if faults else 0

if __name__ == "__main__":
    sys.exit(main())
