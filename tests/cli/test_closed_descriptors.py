#!/usr/bin/env python3
"""The built program started by a shell with standard input, output or error
closed (0<&-, 1>&-, 2>&-, or all three) while it saves results: the files it
saves hold the results and nothing else, none of the files it opens takes a
standard descriptor's number, and a result written to a closed standard
output is reported as the failed write it is."""
import os
import re
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from cli_support import PROGRAM, check, failures, report  # noqa: E402
ARGS = ["hoard", "A", "--count", "3", "--seed", "1"]
OPENED = re.compile(r'^\d+\s+(?:open|openat|creat)\((?:AT_FDCWD, )?"([^"]*)".*\)\s+=\s+(\d+)', re.M)


def files_of(folder):
    out = {}
    for name in sorted(os.listdir(folder)):
        with open(os.path.join(folder, name), "rb") as f:
            out[name] = f.read()
    return out


def closed_run(closing, folder, trace=None):
    """Runs the program from a shell that closes `closing` first; with
    `trace`, under strace writing the files it opens there."""
    command = ["/bin/sh", "-c", f'exec "$0" "$@" {closing}', PROGRAM] + ARGS + ["--save", folder]
    env = dict(os.environ)
    if trace:
        command = ["strace", "-f", "-qq", "-o", trace, "-e", "trace=open,openat,creat"] + command
        # A sanitizer build's leak check cannot run under ptrace.
        env["ASAN_OPTIONS"] = ":".join(filter(None, [env.get("ASAN_OPTIONS", ""), "detect_leaks=0"]))
    return subprocess.run(command, stdin=subprocess.DEVNULL, capture_output=True, env=env)


with tempfile.TemporaryDirectory() as top:
    alone = os.path.join(top, "alone")
    os.mkdir(alone)
    reference = subprocess.run([PROGRAM] + ARGS + ["--save", alone], stdin=subprocess.DEVNULL, capture_output=True)
    check("a run with every descriptor open", reference.returncode == 0, repr(reference.stderr))
    saved = files_of(alone)
    check("three results saved", sorted(saved) == ["HOARD1.TRS", "HOARD2.TRS", "HOARD3.TRS"], str(sorted(saved)))

    # Can strace follow the program here (ptrace may be refused)?
    traced = shutil.which("strace") is not None and subprocess.run(
        ["strace", "-qq", "-o", os.devnull, "true"], capture_output=True).returncode == 0
    if not traced:
        print("note: without strace the descriptors of the files opened are not looked at")

    # closing, what the run gives: status, standard output, whether standard
    # error says that the results could not be written, and how many results
    # are saved: with standard output closed the first result's write fails,
    # and the run ends before the second is saved.
    cases = [
        ("0<&-", 0, reference.stdout, False, 3),
        ("1>&-", 1, b"", True, 1),
        ("2>&-", 0, reference.stdout, False, 3),
        ("0<&- 1>&- 2>&-", 1, b"", False, 1),
    ]
    for number, (closing, status, stdout, reports, saves) in enumerate(cases):
        folder = os.path.join(top, f"closed{number}")
        os.mkdir(folder)
        trace = os.path.join(top, os.path.basename(folder) + ".trace") if traced else None
        r = closed_run(closing, folder, trace)
        where = f"started with {closing}"
        check(f"{where}: status", r.returncode == status, f"{r.returncode}, stderr {r.stderr!r}")
        check(f"{where}: standard output", r.stdout == stdout, repr(r.stdout[:200]))
        expected = {name: saved[name] for name in sorted(saved)[:saves]}
        check(f"{where}: the files saved hold only the results", files_of(folder) == expected,
              str({n: len(b) for n, b in files_of(folder).items()}))
        check(f"{where}: no temporary file left", not [n for n in os.listdir(folder) if n.startswith(".")],
              str(os.listdir(folder)))
        if "2>&-" not in closing:
            if reports:
                check(f"{where}: the failed write is reported",
                      r.stderr == b"talewright: cannot write the results: Bad file descriptor\n", repr(r.stderr))
            else:
                check(f"{where}: nothing on standard error", r.stderr == b"", repr(r.stderr))
        if trace:
            with open(trace) as f:
                opened = [(path, int(fd)) for path, fd in OPENED.findall(f.read()) if path.startswith(folder)]
            check(f"{where}: the temporary files were seen opened",
                  sum(1 for path, _ in opened if "/.talewright-" in path) == saves, str(opened))
            low = [(path, fd) for path, fd in opened if fd <= 2]
            check(f"{where}: no file opened as a standard descriptor", not low, str(low))

report()
