#!/usr/bin/env python3
"""The built program from a shell: batch runs in pipes, to a full disk, and
with no arguments still the interactive program."""
import os
import re
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from cli_support import PROGRAM, check, failures, report, run  # noqa: E402


# A closed pipe ends the run quietly, as it ends any shell tool: the status
# SIGPIPE gives, nothing on standard error but the seed line, which comes
# before the first result so that the pipe cannot lose it, in text and in
# JSON, and from the shell's own pipeline.
for fmt in ["text", "json"]:
    p = subprocess.Popen([PROGRAM, "roll", "255*1D6", "--count", "2000", "--format", fmt],
                         stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    p.stdout.readline()
    p.stdout.close()
    err = p.stderr.read().decode()
    status = p.wait()
    check(f"closed pipe status ({fmt})", status in (0, 141), f"status {status}, stderr {err!r}")
    check(f"closed pipe says nothing but the seed ({fmt})", re.fullmatch(r"seed [0-9]+\n", err) is not None, repr(err))
sh = subprocess.run(f"{PROGRAM} hoard A --count 100000 | head -1; echo \"${{PIPESTATUS[0]}}\"",
                    shell=True, executable="/bin/bash", capture_output=True, text=True)
check("head -1 of a long run keeps its seed", sh.stdout.splitlines()[-1] in ("0", "141")
      and re.fullmatch(r"seed [0-9]+\n", sh.stderr) is not None, repr((sh.stdout[-20:], sh.stderr)))

# The shell's own pipeline with grep, as a referee would use it.
sh = subprocess.run(f"{PROGRAM} gems 10 --detailed --count 20 --seed 4 | grep -c 'TOTAL VALUE'",
                    shell=True, capture_output=True, text=True)
check("pipe into grep", sh.stdout.strip() == "20", repr(sh.stdout))

# A full disk is still a failure, reported, in either format.
for fmt in ["text", "json"]:
    with open("/dev/full", "wb") as full:
        r = subprocess.run([PROGRAM, "gems", "10", "--seed", "1", "--format", fmt], stdout=full, stderr=subprocess.PIPE)
    check(f"full disk status ({fmt})", r.returncode == 1, str(r.returncode))
    check(f"full disk message ({fmt})", r.stderr == b"talewright: cannot write the results: No space left on device\n",
          repr(r.stderr))
with open("/dev/full", "wb") as full:
    r = subprocess.run([PROGRAM, "--help"], stdout=full, stderr=subprocess.PIPE)
check("help to a full disk", r.returncode == 1 and b"No space left" in r.stderr, repr((r.returncode, r.stderr)))

# The short forms, and --quiet.
for short, long in [("-h", "--help"), ("-V", "--version")]:
    a, b = run([short]), run([long])
    check(f"{short} is {long}", a.returncode == 0 and a.stdout == b.stdout and a.stdout != b"", repr(a.stderr))
q = run(["roll", "3D6", "-q"])
check("-q leaves out the seed", q.returncode == 0 and q.stderr == b"" and q.stdout != b"", repr(q.stderr))
q = run(["--quiet", "roll", "3D6"])
check("--quiet before the command", q.returncode == 0 and q.stderr == b"", repr(q.stderr))

# The same seed on the command line gives the same bytes from two processes.
a = run(["jewellery", "20", "--detailed", "--seed", "77"])
b = run(["jewellery", "20", "--detailed", "--seed", "77"])
check("same seed, same bytes", a.stdout == b.stdout and a.returncode == 0, repr(a.stderr))

# Without a seed, standard error names the one used and it repeats the run.
c = run(["roll", "10*1D100"])
seed = c.stderr.decode().strip()
check("seed reported", seed.startswith("seed "), repr(seed))
if seed.startswith("seed "):
    d = run(["roll", "10*1D100", "--seed", seed.split()[1]])
    check("reported seed repeats", c.stdout == d.stdout)

# A stop signal ends a long run between two results: status 128 + the
# signal, every file kept whole, no temporary file left behind.
import signal
import time
with tempfile.TemporaryDirectory() as keep:
    p = subprocess.Popen([PROGRAM, "hoard", "A,H,V", "--count", "100000", "--seed", "3", "--save", keep],
                         stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    deadline = time.time() + 10
    while time.time() < deadline and len(os.listdir(keep)) < 5:
        time.sleep(0.01)
    p.send_signal(signal.SIGTERM)
    status = p.wait(timeout=10)
    check("stop signal status", status == 128 + signal.SIGTERM, str(status))
    names = os.listdir(keep)
    check("files kept before the stop", len(names) >= 5, str(len(names)))
    check("no temporary file", not any(n.startswith(".") for n in names), str([n for n in names if n.startswith(".")]))
    check("every file whole", all(os.path.getsize(os.path.join(keep, n)) == 4096 for n in names))

# A folder whose name holds a line feed is saved into as named; a message
# that names a bad one stays one line, the line feed shown as '?'.
with tempfile.TemporaryDirectory() as top:
    odd = os.path.join(top, "a\nb")
    os.mkdir(odd)
    r = run(["gems", "1", "--detailed", "--seed", "1", "--save", odd])
    check("save into a folder named with a line feed", r.returncode == 0 and os.listdir(odd) == ["GEMS1.TRS"],
          repr(r.stderr))
    # A file where the folder would go: it is not made, and is named.
    open(os.path.join(top, "x\ny"), "w").close()
    r = run(["gems", "1", "--detailed", "--seed", "1", "--save", os.path.join(top, "x\ny")])
    check("a message naming a line feed stays one line",
          r.returncode == 1 and r.stderr.count(b"\n") == 1 and b"x?y" in r.stderr, repr(r.stderr))

# Bad arguments: usage on standard error, status 2.
e = run(["gems", "many"])
check("usage status", e.returncode == 2, str(e.returncode))
check("usage line", b"usage: talewright" in e.stderr, repr(e.stderr))

# The man page describes what --help lists.
SOURCE = os.environ.get("TALEWRIGHT_SOURCE_DIR", os.path.join(os.path.dirname(__file__), "..", ".."))
man = os.path.join(SOURCE, "talewright.1")
check("the man page is there", os.path.exists(man), man)
if os.path.exists(man):
    page = open(man).read()
    helptext = run(["--help"]).stdout.decode() + "JSON OUTPUT"
    for word in ["roll", "gems", "jewellery", "magic", "hoard", "character", "--count", "--seed",
                 "--supplement", "--save", "--name", "--force", "--detailed", "--help", "--version",
                 "--class", "--classes", "--race", "--subrace", "--sex", "--scores", "--accept", "--level",
                 "--alignment", "--format", "--quiet", "-q", "-h", "-V", "JSON OUTPUT"]:
        if word in helptext:
            check(f"man page has {word}", word.replace("-", "\\-") in page or word in page)

report()
