#!/usr/bin/env python3
"""Checks that each source folder includes only the folders below it.

Each folder of src/ names the folders whose headers it may include; a file
may include headers of its own folder and of those. Run with the source
directory; exits 1 and names every include that points up or sideways.

The rules (draws, data, and the generators of characters, treasure and
dice) include nothing of the screen, the session, the files or the
platform: they build alone as the library talewright_rules. The renderers
read the rules' records; the batch command line calls the rules and the
renderers and builds no session, console, screen or editor; the dialogs,
which ask their questions on the screen, stand above it all with the
interactive frame.
"""
import pathlib
import re
import sys

RULES = {"draws", "data", "character", "treasure", "dice"}
RENDER = RULES | {"text", "render"}
SCREEN = {"platform", "text", "draws", "console", "editor", "run"}

ALLOWED = {
    "draws": set(),
    "text": set(),
    "data": {"draws"},
    "character": {"data", "draws"},
    "treasure": {"data", "draws"},
    "dice": {"draws"},
    "render": RENDER,
    "platform": {"text"},
    "console": {"platform", "text", "draws"},
    "editor": {"console", "platform", "text", "draws"},
    "run": SCREEN,
    # The file dialogs (the catalogue, the name asked for) run in the session.
    "files": {"run"} | SCREEN,
    "output": {"files"} | SCREEN,
    "batch": RENDER | {"files", "platform"},
    "dialogs": RENDER | SCREEN | {"files", "output"},
    "app": RENDER | SCREEN | {"files", "output", "dialogs"},
}

# Only the program's entry, which chooses between the frame and the command
# line, includes both.
ENTRY = pathlib.Path("app/main.cpp")
ENTRY_ALSO = {"batch"}


def main() -> int:
    src = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ".") / "src"
    include = re.compile(r'^\s*#\s*include\s+"([a-z_]+)/')
    system = re.compile(r'^\s*#\s*include\s+<((?:n?cursesw?|term|termios|unistd|fcntl|sys/)[^>]*)>')
    faults = []
    for path in sorted(src.rglob("*")):
        if path.suffix not in (".h", ".cpp"):
            continue
        relative = path.relative_to(src)
        folder = relative.parts[0]
        if folder not in ALLOWED:
            faults.append(f"{path}: folder {folder} has no place")
            continue
        allowed = ALLOWED[folder] | (ENTRY_ALSO if relative == ENTRY else set())
        for number, line in enumerate(path.read_text(errors="replace").splitlines(), 1):
            if folder in RULES and (s := system.match(line)):
                faults.append(f"{path}:{number}: the rules may not include <{s.group(1)}>")
            m = include.match(line)
            if not m or m.group(1) == folder:
                continue
            if m.group(1) not in allowed:
                faults.append(f"{path}:{number}: {folder} may not include {m.group(1)}")
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
