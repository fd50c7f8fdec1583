#!/usr/bin/env python3
"""Help as users type it: 'talewright help [COMMAND]' is '--help' and
'COMMAND --help'; each command's usage names its operands as required, each
with its line in the help; option values are taken in any letter case; the
man page and the README tell of the help command."""
import json
import os
import re
import subprocess
import sys

SOURCE = os.environ.get("TALEWRIGHT_SOURCE_DIR", os.path.join(os.path.dirname(__file__), "..", ".."))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from cli_support import PROGRAM, check, failures, report  # noqa: E402


def run(*args):
    return subprocess.run([PROGRAM, *args], capture_output=True, text=True)


# The commands and the words help takes, from the declaration.
declared = {}
for line in run("--completion-words").stdout.splitlines():
    context, _, words = line.partition(":")
    declared[context] = words.split()

# help, and help COMMAND, print what --help prints, with status 0.
pairs = [(["help"], ["--help"]), (["help"], ["-h"]), (["help", "--", "roll"], ["roll", "--help"]),
         (["help", "jewelry"], ["jewellery", "--help"]), (["help", "help"], ["help", "--help"])]
pairs += [(["help", command], [command, "--help"]) for command in declared["COMMAND"]]
for typed, same_as in pairs:
    a, b = run(*typed), run(*same_as)
    check(f"{' '.join(typed)} is {' '.join(same_as)}",
          a.returncode == b.returncode == 0 and a.stdout == b.stdout and a.stdout and a.stderr == b.stderr == "",
          f"{a.returncode} {b.returncode} {a.stderr!r}")
check("help is listed among the commands", "help" in declared["commands"], declared["commands"])
check("--help lists help", re.search(r"^  help ", run("--help").stdout, re.M), run("--help").stdout)

# Refusals: one line naming the word, then the usage line; status 2.
for args, named in [(["help", "bogus"], "'bogus'"), (["help", "roll", "gems"], "'gems'")]:
    r = run(*args)
    first = r.stderr.splitlines()[0] if r.stderr else ""
    check(f"{' '.join(args)} is refused", r.returncode == 2 and r.stdout == "" and first.startswith("talewright: ")
          and named in first, repr((r.returncode, r.stderr)))

# Every command's usage: its operands bare (required), in order, before the
# options; each operand with a one-line description under Arguments.
OPERANDS = {"roll": ["EXPR"], "gems": ["N"], "jewellery": ["N"], "magic": ["CATEGORY", "N"], "hoard": ["LETTERS"],
            "character": [], "help": ["[COMMAND]"]}
check("the table has every command", set(OPERANDS) == set(declared["commands"]), declared["commands"])
for command, operands in OPERANDS.items():
    text = run(command, "--help").stdout
    usage = " ".join(["Usage: talewright", command] + operands + ["[OPTIONS]"])
    check(f"{command}'s usage", usage + "\n" in text, text)
    for operand in operands:
        name = operand.strip("[]")
        line = re.search(r"^  %s +(\S.*)$" % re.escape(name), text, re.M)
        check(f"{command}'s {name} has a description", line is not None, text)
    check(f"{command} has no Positionals label", "Positionals" not in text, text)

# A missing operand is still named by the command itself.
r = run("roll")
check("roll without EXPR", r.returncode == 2 and "'roll' needs a dice expression" in r.stderr, r.stderr)
r = run("roll", "--", "3D6", "--seed", "1")
check("an operand after --", r.returncode == 2 and "unexpected argument '--seed'" in r.stderr, r.stderr)

# Option values in any letter case.
for value in ["json", "JSON", "Json"]:
    r = run("roll", "3D6", "--seed", "1", "--format", value)
    ok = r.returncode == 0
    try:
        ok = ok and json.loads(r.stdout)["kind"] == "roll"
    except ValueError:
        ok = False
    check(f"--format {value}", ok, repr((r.returncode, r.stdout, r.stderr)))
for value in ["TEXT", "Text"]:
    r = run("roll", "3D6", "--seed", "1", f"--format={value}")
    check(f"--format={value}", r.returncode == 0 and r.stdout.strip().isdigit(), repr((r.stdout, r.stderr)))
CASES = [
    (["character", "--race", "elf", "--sex", "Female", "--class", "Fighter", "--alignment", "cg"],
     ["RACE:ELF", "SEX:FEMALE", "CLASS:FIGHTER"]),
    (["character", "--classes", "fighter/Thief", "--race", "HALFLING", "--subrace", "stout"],
     ["CLASS:FIGHTER/THIEF", "RACE:HALFLING (STOUT)"]),
    (["magic", "POTIONS", "1"], []),
    (["magic", "Misc-Weapons", "1"], []),
]
for args, lines in CASES:
    r = run(*args, "--seed", "3", "-q")
    check(f"{' '.join(args)}", r.returncode == 0 and all(l in r.stdout.splitlines() for l in lines),
          repr((r.returncode, r.stdout[:200], r.stderr)))
r = run("roll", "3D6", "--format", "XML")
check("--format XML is refused by name",
      r.returncode == 2 and r.stderr.startswith("talewright: --format takes text or json, not 'XML'"), r.stderr)

# The man page and the README tell of the help command.
for doc in ["talewright.1", "README.md"]:
    path = os.path.join(SOURCE, doc)
    check(f"{doc} is there", os.path.exists(path), path)
    if os.path.exists(path):
        page = open(path).read()
        # Roff's font macros and quotes out, spaces as one.
        plain = re.sub(r"\s+", " ", re.sub(r"^\.(B|I|BI|RI|BR|IR)\s|\"|\\f[BIRP]|`", "", page, flags=re.M))
        check(f"{doc} tells of talewright help [COMMAND]",
              re.search(r"talewright help ?\[ ?command ?\]", plain, re.I), doc)

report()
