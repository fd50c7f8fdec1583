#!/usr/bin/env python3
"""Runs of any size, made whole or split: every result of a run is made
from a state of its own, so that --index K --count N gives results K to
K+N-1 of the run byte for byte; counts past 100,000; --save making its
folder and numbering its files; a run without a working directory; and a
standard output that fails while results are saved."""
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from cli_support import PROGRAM, check, failures, report, run  # noqa: E402


KINDS = [
    ["roll", "4*3D6+1"],
    ["gems", "8"],
    ["gems", "6", "--detailed"],
    ["jewellery", "5", "--detailed"],
    ["magic", "potions", "7", "--supplement"],
    ["magic", "swords", "4"],
    ["hoard", "A,H,V"],
    ["hoard", "O"],  # often empty
    ["character"],
    ["character", "--classes", "FIGHTER/MAGIC-USER", "--supplement"],
]

# A run of 12 is its two halves joined by the separator, for every kind and
# both formats; the JSON's indexes follow the run.
for kind in KINDS:
    for fmt in ["text", "json"]:
        base = kind + ["--seed", "4242", "--format", fmt]
        whole = run(base + ["--count", "12"]).stdout
        first = run(base + ["--index", "0", "--count", "5"]).stdout
        second = run(base + ["--index", "5", "--count", "7"]).stdout
        joined = first + second if fmt == "json" else first + b"\f\n" + second
        check(f"{' '.join(kind)} ({fmt}): 12 results are the runs of 0-4 and 5-11 joined", whole == joined and whole,
              f"{len(whole)} bytes against {len(joined)}")
        alone = run(base + ["--index", "7"]).stdout
        if fmt == "json":
            check(f"{' '.join(kind)}: result 7 alone is line 8 of the run", alone == whole.splitlines(True)[7],
                  repr(alone[:80]))
            check(f"{' '.join(kind)}: result 7 alone says index 7", b'"index":7' in alone, repr(alone[:80]))

# Any index and count within the run's 4,294,967,296 results.
r = run(["roll", "1D6", "--seed", "3", "--index", "4294967295"])
check("the last result of a run", r.returncode == 0 and r.stdout.strip().isdigit(), repr((r.returncode, r.stderr)))
r = run(["roll", "1D6", "--seed", "3", "--index", "4294967295", "--count", "2"])
check("past the last result is refused", r.returncode == 2 and b"goes past the last result" in r.stderr, repr(r.stderr))
r = run(["roll", "1D2", "--count", "100001", "--seed", "1", "--format", "json"])
lines = r.stdout.splitlines()
check("a count above 100,000", r.returncode == 0 and len(lines) == 100001 and b'"index":100000' in lines[-1],
      f"{r.returncode}, {len(lines)} lines, {r.stderr!r}")
sh = subprocess.run(f'"{PROGRAM}" roll 1D2 --count 4294967295 --seed 1 | head -c 100000 | wc -c',
                    shell=True, executable="/bin/bash", capture_output=True, text=True, timeout=60)
check("the largest count streams", sh.stdout.strip() == "100000", repr((sh.stdout, sh.stderr)))

with tempfile.TemporaryDirectory() as top:
    # --save makes its folder with its parents, under the umask.
    nested = os.path.join(top, "a", "b", "party")
    r = subprocess.run([PROGRAM, "character", "--count", "3", "--seed", "5", "--save", nested],
                       capture_output=True, preexec_fn=lambda: os.umask(0o027))
    check("--save makes a nested folder", r.returncode == 0 and sorted(os.listdir(nested)) ==
          ["CHARACTER1.CHR", "CHARACTER2.CHR", "CHARACTER3.CHR"], repr((r.stderr, os.listdir(top))))
    check("the folders made take the umask", (os.stat(nested).st_mode & 0o777) == 0o750, oct(os.stat(nested).st_mode))

    # 1,500 numbered characters: every name fits 12 characters, and the
    # names sort in the order of the results.
    many = os.path.join(top, "many")
    r = run(["character", "--count", "1500", "--seed", "6", "--save", many, "-q"])
    names = sorted(os.listdir(many)) if os.path.isdir(many) else []
    check("1,500 characters saved", r.returncode == 0 and len(names) == 1500, repr((r.returncode, r.stderr[:200])))
    check("their names fit", all(len(n) <= 12 + 4 for n in names) and names[:2] == ["CHARACTE0001.CHR", "CHARACTE0002.CHR"]
          and names[-1] == "CHARACTE1500.CHR", repr(names[:2] + names[-1:]))
    with open(os.path.join(many, "CHARACTE0777.CHR"), "rb") as f:
        kept = f.read().split(b"\0", 1)[0]
    shown = run(["character", "--seed", "6", "--index", "776"]).stdout
    check("a saved file is its result", kept.rstrip(b"\n") == shown.rstrip(b"\n"), repr((kept[:40], shown[:40])))

    # A run from a working directory that was removed: what needs no
    # working directory runs, what does is refused naming the path.
    gone = os.path.join(top, "gone")
    os.mkdir(gone)
    script = f'cd "{gone}" && rmdir "{gone}" && "$0" "$@"'
    r = subprocess.run(["/bin/sh", "-c", script, PROGRAM, "roll", "1D6", "--seed", "1"], capture_output=True)
    check("a roll without a working directory", r.returncode == 0 and r.stdout.strip().isdigit(), repr(r.stderr))
    absolute = os.path.join(top, "absolute")
    os.mkdir(gone)
    r = subprocess.run(["/bin/sh", "-c", script, PROGRAM, "hoard", "A", "--seed", "1", "--save", absolute],
                       capture_output=True)
    check("an absolute --save without a working directory", r.returncode == 0 and os.listdir(absolute) == ["HOARD1.TRS"],
          repr(r.stderr))
    os.mkdir(gone)
    r = subprocess.run(["/bin/sh", "-c", script, PROGRAM, "hoard", "A", "--seed", "1", "--save", "here"],
                       capture_output=True)
    check("a relative --save without a working directory is refused, naming it",
          r.returncode == 1 and r.stderr.startswith(b"talewright: cannot save in here: the current directory cannot be found"),
          repr(r.stderr))

    # Standard output on a full device: the run ends at the first failed
    # write, and the files saved are the results shown and at most one more.
    full = os.path.join(top, "full")
    with open("/dev/full", "wb") as out:
        r = subprocess.run([PROGRAM, "hoard", "A", "--count", "2000", "--seed", "1", "--save", full], stdout=out,
                           stderr=subprocess.PIPE)
    saved = os.listdir(full) if os.path.isdir(full) else []
    check("a full standard output ends the run", r.returncode == 1 and b"No space left on device" in r.stderr,
          repr(r.stderr))
    check("no more saved than shown and one more", len(saved) <= 1, str(len(saved)))

report()
