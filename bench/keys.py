#!/usr/bin/env python3
"""Instructions per key in a real terminal: talewright's result editor and
nano on the same text, the same 200-key edit mix (arrows, typing, Backspace,
End over a list of detailed gems), each program run under valgrind's
callgrind in tmux and counted only while the keys are handled.

Usage: bench/keys.py TALEWRIGHT [TALEWRIGHT ...]   (nano is measured too)
Prints one line per program: instructions per key; then, where strace runs,
the bytes each talewright writes to the terminal per key of the same mix."""
import os
import random
import re
import shutil
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "tests", "tmux"))
import harness  # noqa: E402

KEYS = 200
GEMS = 40
PAUSE = 0.05  # between keys, so that each key is a frame of its own


def key_mix():
    """The same 200 keys for every program."""
    rnd = random.Random(27)
    mix = []
    while len(mix) < KEYS:
        r = rnd.random()
        if r < 0.35:
            mix.append(rnd.choice(["Up", "Down", "Left", "Right"]))
        elif r < 0.75:
            mix.append(("type", rnd.choice("ABCDEFGHIJKLMNOPQRSTUVWXYZ 0123456789")))
        elif r < 0.9:
            mix.append("BSpace")
        else:
            mix.append("End")
    return mix


def counted(session, program_name, settle):
    """Zeroes the counters of the program in `session`, sends the mix, and
    returns the instructions the keys cost."""
    pid = None
    deadline = time.time() + 30
    while pid is None and time.time() < deadline:
        out = subprocess.run(["pgrep", "-f", "callgrind-out-file=.*" + program_name], capture_output=True, text=True)
        pids = [int(p) for p in out.stdout.split()]
        pid = pids[0] if pids else None
        time.sleep(0.2)
    if pid is None:
        raise harness.Failure("no callgrind process for " + program_name)
    time.sleep(settle)
    subprocess.run(["callgrind_control", "--zero", str(pid)], capture_output=True, check=True)
    send_mix(session)
    time.sleep(settle)
    out = subprocess.run(["callgrind_control", "--dump", str(pid)], capture_output=True, text=True, check=True)
    time.sleep(1.0)
    return pid


def total_of_last_dump(out_prefix):
    # A dump on request is the output file's name with its number after it.
    dumps = sorted((f for f in os.listdir(os.path.dirname(out_prefix))
                    if f.startswith(os.path.basename(out_prefix)) and re.search(r"\.\d+\.\d+$", f)),
                   key=lambda f: int(f.rsplit(".", 1)[1]))
    if not dumps:
        raise harness.Failure("no callgrind dump for " + out_prefix)
    with open(os.path.join(os.path.dirname(out_prefix), dumps[-1])) as f:
        for line in f:
            if line.startswith("summary:") or line.startswith("totals:"):
                return int(line.split()[1])
    raise harness.Failure("no totals in " + dumps[-1])


def valgrind_launcher(work, name, command):
    out_prefix = os.path.join(work, "callgrind." + name)
    launcher = os.path.join(work, name + ".sh")
    with open(launcher, "w") as f:
        f.write("#!/bin/sh\nexec valgrind --tool=callgrind --callgrind-out-file=%s.%%p %s\n" % (out_prefix, command))
    os.chmod(launcher, 0o755)
    return launcher, out_prefix


def talewright_per_key(program):
    work = tempfile.mkdtemp(prefix="tw-keys-")
    keep = os.environ.get("BENCH_KEEP_PROFILE")  # a folder to copy the profile into
    try:
        launcher, prefix = valgrind_launcher(work, "talewright", os.path.abspath(program))
        s = harness.Session(launcher, cwd=work)
        try:
            harness.to_main_menu(s)
            s.keys("u")  # the supplement off or on changes nothing in the gems; the seed is the clock's
            harness.gems_in_editor(s, GEMS)
            gems_text = "\n".join(l.rstrip() for l in s.screen()[:20])
            counted(s, "talewright", 2.0)
            ir = total_of_last_dump(prefix)
            if keep:
                for f in os.listdir(work):
                    if f.startswith("callgrind."):
                        shutil.copy(os.path.join(work, f), keep)
        finally:
            s.close()
        return ir / KEYS, gems_text
    finally:
        shutil.rmtree(work, ignore_errors=True)


def nano_per_key(text):
    work = tempfile.mkdtemp(prefix="tw-keys-")
    try:
        path = os.path.join(work, "GEMS.TXT")
        with open(path, "w") as f:
            f.write(text + "\n")
        nano = shutil.which("nano")
        launcher, prefix = valgrind_launcher(work, "nano", "%s --ignorercfile %s" % (nano, path))
        s = harness.Session(launcher, cwd=work)
        try:
            s.wait_anywhere("GEMS.TXT", timeout=30)
            counted(s, "nano", 2.0)
            ir = total_of_last_dump(prefix)
        finally:
            s.close()
        return ir / KEYS
    finally:
        shutil.rmtree(work, ignore_errors=True)


def written(trace):
    """Bytes written to the terminal so far, by the strace log."""
    total = 0
    with open(trace) as f:
        for line in f:
            m = re.match(r"write\(1, .*\)\s*= (\d+)", line)
            if m:
                total += int(m.group(1))
    return total


def send_mix(session):
    for k in key_mix():
        if isinstance(k, tuple):
            session.type(k[1])
        else:
            session.keys(k)
        time.sleep(PAUSE)


def talewright_bytes_per_key(program):
    """The terminal output the same mix costs, under strace instead."""
    work = tempfile.mkdtemp(prefix="tw-keys-")
    try:
        trace = os.path.join(work, "trace")
        launcher = os.path.join(work, "traced.sh")
        with open(launcher, "w") as f:
            f.write("#!/bin/sh\nexec strace -qq -e trace=write -s 0 -o %s %s\n" % (trace, os.path.abspath(program)))
        os.chmod(launcher, 0o755)
        s = harness.Session(launcher, cwd=work)
        try:
            harness.to_main_menu(s)
            harness.gems_in_editor(s, GEMS)
            time.sleep(1.0)
            before = written(trace)
            send_mix(s)
            time.sleep(1.0)
            return (written(trace) - before) / KEYS
        finally:
            s.close()
    finally:
        shutil.rmtree(work, ignore_errors=True)


def main():
    for tool in ["valgrind", "callgrind_control", "tmux", "nano"]:
        if shutil.which(tool) is None:
            sys.exit("bench/keys.py needs %s (apt-get install valgrind tmux nano)" % tool)
    text = None
    for program in sys.argv[1:]:
        per_key, text = talewright_per_key(program)
        print("%-40s %10.0f instructions per key" % (program, per_key), flush=True)
    if shutil.which("strace"):
        for program in sys.argv[1:]:
            print("%-40s %10.1f bytes per key" % (program, talewright_bytes_per_key(program)), flush=True)
    per_key = nano_per_key(text or "GEMS")
    print("%-40s %10.0f instructions per key" % ("nano", per_key))


if __name__ == "__main__":
    main()
