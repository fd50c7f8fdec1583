#!/usr/bin/env python3
"""Levels asked for on the command line: reached by drawing again what was
left to chance, whatever the seed, or refused in one line that names the
highest level possible for what was fixed."""
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from cli_support import PROGRAM, failures, report  # noqa: E402

# Reached: the arguments, then the sheet lines that must be there.
REACHED = [
    (["--class", "FIGHTER", "--race", "ELF", "--level", "6"], ["CLASS:FIGHTER", "RACE:ELF", "LEVEL:6"]),
    (["--class", "FIGHTER", "--race", "ELF", "--level", "7"], ["CLASS:FIGHTER", "RACE:ELF", "LEVEL:7"]),
    (["--level", "15"], ["LEVEL:15"]),
    (["--class", "ILLUSIONIST", "--race", "GNOME", "--level", "7"], ["CLASS:ILLUSIONIST", "RACE:GNOME", "LEVEL:7"]),
    (["--classes", "FIGHTER/MAGIC-USER", "--race", "ELF", "--level", "7/11"],
     ["CLASS:FIGHTER/MAGIC-USER", "RACE:ELF", "LEVEL:7/11"]),
    (["--classes", "MAGIC-USER/FIGHTER", "--level", "8/8"], ["CLASS:FIGHTER/MAGIC-USER", "RACE:HALF-ELF", "LEVEL:8/8"]),
]

# Refused: the arguments and the one line on standard error.
REFUSED = [
    (["--class", "FIGHTER", "--race", "ELF", "--level", "8"], "an ELF FIGHTER may have a level from 1 to 7, not 8"),
    (["--class", "FIGHTER", "--race", "ELF", "--sex", "FEMALE", "--level", "6"],
     "a FEMALE ELF FIGHTER may have a level from 1 to 5, not 6"),
    (["--class", "FIGHTER", "--race", "ELF", "--scores", "16,10,10,10,10,10", "--level", "6"],
     "an ELF FIGHTER may have a level from 1 to 5, not 6"),
    (["--level", "21"], "a character may have a level from 1 to 20, not 21"),
    (["--classes", "FIGHTER/THIEF", "--level", "10/20"],
     "a FIGHTER/THIEF of FIGHTER level 10 may have a THIEF level from 1 to 7, not 20"),
    (["--classes", "FIGHTER/MAGIC-USER", "--level", "8/11"],
     "a FIGHTER/MAGIC-USER of FIGHTER level 8 may have a MAGIC-USER level from 1 to 8, not 11"),
]

for args, lines in REACHED:
    for seed in ("1", "2", "3"):
        r = subprocess.run([PROGRAM, "character"] + args + ["--count", "5", "--seed", seed], capture_output=True)
        out = r.stdout.decode()
        if r.returncode != 0:
            failures.append(f"{args} seed {seed}: status {r.returncode}, {r.stderr.decode()!r}")
            continue
        sheets = out.split("\f\n")
        for line in lines:
            have = sum(1 for sheet in sheets if line in sheet.splitlines())
            if have != 5:
                failures.append(f"{args} seed {seed}: {line!r} on {have} of 5 sheets")

for args, line in REFUSED:
    r = subprocess.run([PROGRAM, "character"] + args + ["--seed", "1"], capture_output=True)
    err = r.stderr.decode()
    if r.returncode != 2 or err != f"talewright: {line}\n" or r.stdout:
        failures.append(f"{args}: status {r.returncode}, stderr {err!r}, {len(r.stdout)} bytes out")

report()
