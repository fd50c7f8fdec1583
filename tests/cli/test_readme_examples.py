#!/usr/bin/env python3
"""The README's batch examples run as written: each block fenced as
```sh example is run by bash (errexit, pipefail) in an empty temporary
folder, with `talewright` on the PATH as the built program, and must end
with status 0 and write nothing on standard error but the seed line."""
import os
import re
import subprocess
import sys
import tempfile

SOURCE = os.environ.get("TALEWRIGHT_SOURCE_DIR", os.path.join(os.path.dirname(__file__), "..", ".."))
README = os.path.join(SOURCE, "README.md")
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from cli_support import PROGRAM, failures, report  # noqa: E402

blocks = re.findall(r"^```sh example\n(.*?)^```$", open(README).read(), re.M | re.S)
if len(blocks) < 3:
    print(f"README.md has {len(blocks)} blocks fenced as ```sh example; the examples are gone")
    sys.exit(1)


ran = 0
with tempfile.TemporaryDirectory(prefix="tw-bin-") as bin_dir:
    os.symlink(PROGRAM, os.path.join(bin_dir, "talewright"))
    env = dict(os.environ, PATH=bin_dir + os.pathsep + os.environ.get("PATH", ""))
    for block in blocks:
        first = block.splitlines()[0]
        with tempfile.TemporaryDirectory(prefix="tw-example-") as work:
            r = subprocess.run(["bash", "-e", "-o", "pipefail", "-c", block], cwd=work, env=env,
                               capture_output=True, text=True, timeout=60)
        stray = [line for line in r.stderr.splitlines() if not re.fullmatch(r"seed [0-9]+", line)]
        if r.returncode != 0 or stray:
            failures.append(f"example {first!r}: status {r.returncode}, stderr {r.stderr!r}")
        ran += 1

# The pictures of results are what their commands make.
pictures = re.findall(r"\(`(talewright [^`]+)`\):\n\n```\n(.*?)```", open(README).read(), re.S)
if len(pictures) < 2:
    failures.append(f"README.md shows {len(pictures)} results with their commands; the pictures are gone")
for command, picture in pictures:
    made = subprocess.run([PROGRAM, *command.split()[1:]], capture_output=True, text=True).stdout
    if made != picture:
        failures.append(f"the picture of {command!r} is not what it makes")

report(f"{ran} examples ran, {len(pictures)} pictures hold")
