#!/usr/bin/env python3
"""The bash completion (completion/talewright.bash) run by bash: what it
offers for a table of command lines, and that every word it offers for a
command's or an option's value is one the program takes."""
import os
import subprocess
import sys

SOURCE = os.environ.get("TALEWRIGHT_SOURCE_DIR", os.path.join(os.path.dirname(__file__), "..", ".."))
COMPLETION = os.path.join(SOURCE, "completion", "talewright.bash")
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from cli_support import PROGRAM, failures, report  # noqa: E402


def complete(*words):
    """COMPREPLY for a command line whose last word is being completed."""
    script = 'source "$1"; shift; COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1)); _talewright; printf "%s\\n" "${COMPREPLY[@]}"'
    r = subprocess.run(["bash", "-c", script, "_", COMPLETION, "talewright", *words],
                       capture_output=True, text=True)
    if r.returncode != 0 or r.stderr:
        failures.append(f"completing {words}: status {r.returncode}, {r.stderr!r}")
    return [w for w in r.stdout.split("\n") if w]


CASES = [
    (("",), ["roll", "gems", "jewellery", "magic", "hoard", "character", "help"]),
    (("ma",), ["magic"]),
    (("help", ""), ["roll", "gems", "jewellery", "magic", "hoard", "character"]),
    (("help", "j"), ["jewellery"]),
    (("help", "roll", ""), []),                         # help takes one command
    (("magic", "m"), ["misc-magic", "misc-weapons"]),
    (("magic", "swords", ""), []),                      # the count: nothing to offer
    (("--seed", "3", "magic", "r"), ["rings", "rods"]),  # an option's value is no command
    (("hoard", "a,h,"), ["A,H," + chr(c) for c in range(ord("A"), ord("Z") + 1)]),
    (("hoard", "A,H,v"), ["A,H,V"]),
    (("character", "--race", "half"), ["HALF-ELF", "HALFLING", "HALF-ORC"]),
    (("character", "--race", "=", "el"), ["ELF"]),       # --race=el, as bash splits it
    (("character", "--sex", "="), ["MALE", "FEMALE"]),
    (("character", "--alignment", "c"), ["CHAOTIC-GOOD", "CHAOTIC-NEUTRAL", "CHAOTIC-EVIL"]),
    (("character", "--classes", "cleric/f"), ["CLERIC/FIGHTER", "CLERIC/FIGHTER/MAGIC-USER"]),
    (("character", "--cl"), ["--class", "--classes"]),
    (("gems", "--cl"), []),                               # the character options go with character only
    (("gems", "--c"), ["--count"]),
    (("--", "-"), []),                                    # after --, no options
]
for words, expected in CASES:
    got = complete(*words)
    if got != expected:
        failures.append(f"completing {' '.join(words)!r}: {got}, not {expected}")

# Every value offered is taken: a word the program does not know is refused
# with "not '<word>'"; a choice the rules refuse for the rest of the
# character is no such refusal.
values = {
    "--class": complete("character", "--class", ""),
    "--classes": complete("character", "--classes", ""),
    "--race": complete("character", "--race", ""),
    "--subrace": complete("character", "--subrace", ""),
    "--sex": complete("character", "--sex", ""),
    "--alignment": complete("character", "--alignment", ""),
}
for option, words in values.items():
    if not words:
        failures.append(f"no words offered for {option}")
    for word in words:
        r = subprocess.run([PROGRAM, "character", option, word, "--supplement", "--seed", "1"],
                           capture_output=True, text=True)
        if f"not '{word}'" in r.stderr or r.returncode not in (0, 2):
            failures.append(f"{option} {word}: status {r.returncode}, {r.stderr.strip()!r}")
for category in complete("magic", ""):
    r = subprocess.run([PROGRAM, "magic", category, "1", "--seed", "1"], capture_output=True, text=True)
    if r.returncode != 0:
        failures.append(f"magic {category}: status {r.returncode}, {r.stderr.strip()!r}")
# A hoard takes at most 20 letters: the offered ones in two halves.
letters = [w[-1] for w in complete("hoard", "")]
for half in (letters[:13], letters[13:]):
    r = subprocess.run([PROGRAM, "hoard", ",".join(half), "--seed", "1"], capture_output=True, text=True)
    if r.returncode != 0 or not half:
        failures.append(f"hoard {','.join(half)}: status {r.returncode}, {r.stderr.strip()!r}")

report()
