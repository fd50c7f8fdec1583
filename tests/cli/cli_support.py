"""What the command-line tests share: the program under test (the script's
first argument), a run of it, the failures noted on the way and the closing
report. A script imports it after putting its own folder on sys.path."""
import os
import subprocess
import sys

PROGRAM = os.path.abspath(sys.argv[1])
failures = []


def check(what, condition, detail=""):
    """Notes `what` with `detail` as a failure unless `condition` holds."""
    if not condition:
        failures.append(f"{what}: {detail}")


def run(args, **kw):
    """The program with `args`, its standard output and error taken as bytes."""
    return subprocess.run([PROGRAM, *args], capture_output=True, **kw)


def report(passed="ok", shown=None):
    """Prints the failures (the first `shown` of them, or all) and exits with
    status 1; without failures prints `passed`."""
    if failures:
        print("\n".join(failures[:shown]))
        sys.exit(1)
    print(passed)
