#!/usr/bin/env python3
"""Saves under concurrency, from a shell: two batch runs saving the same
names into one folder at once, and a run killed outright in the middle of a
save."""
import os
import signal
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from cli_support import PROGRAM, check, failures, report  # noqa: E402
COUNT = 8
ROUNDS = 30


def args(seed, folder, force=False):
    a = [PROGRAM, "gems", "10", "--detailed", "--count", str(COUNT), "--seed", str(seed), "--save", folder]
    return a + ["--force"] if force else a


def files_of(folder):
    out = {}
    for name in os.listdir(folder):
        with open(os.path.join(folder, name), "rb") as f:
            out[name] = f.read()
    return out


def results_printed(stdout):
    # Each result after the first starts after a line holding a form feed.
    return 0 if not stdout else stdout.count(b"\f\n") + 1


with tempfile.TemporaryDirectory() as top:
    # What each run would save alone.
    seeds = (11, 22)
    reference = {}
    for seed in seeds:
        folder = os.path.join(top, f"alone{seed}")
        os.mkdir(folder)
        r = subprocess.run(args(seed, folder), capture_output=True)
        check("a run alone saves", r.returncode == 0, repr(r.stderr))
        reference[seed] = files_of(folder)
    names = sorted(reference[seeds[0]])
    check("every result saved", len(names) == COUNT, str(names))
    differing = [n for n in names if reference[seeds[0]][n] != reference[seeds[1]].get(n)]
    check("the two seeds give other files", len(differing) == COUNT, str(differing))

    # Without --force: each name is won by exactly one run, the other says
    # so and stops, and no file that a run saved is replaced by the other.
    for round_no in range(ROUNDS):
        folder = os.path.join(top, f"race{round_no}")
        os.mkdir(folder)
        runs = [subprocess.Popen(args(seed, folder), stdout=subprocess.PIPE, stderr=subprocess.PIPE)
                for seed in seeds]
        outs = [p.communicate(timeout=60) for p in runs]
        statuses = [p.returncode for p in runs]
        where = f"round {round_no}"
        saved = files_of(folder)
        check(f"{where}: every name saved", sorted(saved) == names, str(sorted(saved)))
        check(f"{where}: one run wins", sorted(statuses) == [0, 1], f"{statuses} {[e for _, e in outs]}")
        claims = {}
        for seed, (out, err), status in zip(seeds, outs, statuses):
            printed = results_printed(out)
            if status == 1:
                check(f"{where}: the loser says why", b"exists; --force replaces it" in err, repr(err))
                check(f"{where}: the loser stops at its first refusal", printed < COUNT, str(printed))
            # The results a run printed are the ones it saved, in order.
            for i in range(printed):
                name = f"GEMS{i + 1}.TRS"
                claims.setdefault(name, []).append(seed)
        for name in names:
            owners = claims.get(name, [])
            check(f"{where}: {name} claimed once", len(owners) == 1, str(owners))
            if len(owners) == 1:
                check(f"{where}: {name} is its winner's, never replaced",
                      saved.get(name) == reference[owners[0]][name])
        leftovers = [n for n in os.listdir(folder) if n.startswith(".")]
        check(f"{where}: no temporary file", not leftovers, str(leftovers))

    # With --force both runs finish and every file is whole: one run's or
    # the other's.
    for round_no in range(5):
        folder = os.path.join(top, f"force{round_no}")
        os.mkdir(folder)
        runs = [subprocess.Popen(args(seed, folder, force=True), stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
                for seed in seeds]
        errs = [p.communicate(timeout=60)[1] for p in runs]
        check(f"force {round_no}: both finish", [p.returncode for p in runs] == [0, 0], repr(errs))
        saved = files_of(folder)
        check(f"force {round_no}: every name saved", sorted(saved) == names, str(sorted(saved)))
        for name, data in saved.items():
            check(f"force {round_no}: {name} whole", data in (reference[seeds[0]].get(name), reference[seeds[1]].get(name)))

    # A run killed outright while a temporary file of its save is there:
    # the next save into that folder removes it, and nothing else.
    folder = os.path.join(top, "killed")
    os.mkdir(folder)
    with open(os.path.join(folder, "NOTES.TXT"), "w") as f:
        f.write("the referee's own\n")
    caught = None
    give_up = time.time() + 60
    for attempt in range(200):
        if time.time() > give_up:
            break
        p = subprocess.Popen([PROGRAM, "gems", "10", "--detailed", "--count", "100000", "--seed", str(attempt),
                              "--force", "--save", folder], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        deadline = min(time.time() + 10, give_up)
        while time.time() < deadline and p.poll() is None:
            temps = [n for n in os.listdir(folder) if n.startswith(".talewright-")]
            if temps:
                p.send_signal(signal.SIGSTOP)
                if any(n.startswith(".talewright-") for n in os.listdir(folder)):
                    caught = p.pid
                p.kill()
                break
        if p.poll() is None:
            p.kill()
        p.wait()
        if caught is not None:
            break
    check("a run killed mid-save", caught is not None, "never caught with a temporary file")
    if caught is not None:
        left = [n for n in os.listdir(folder) if n.startswith(".talewright-")]
        check("the killed run left its temporary", left == [f".talewright-{caught}-0.tmp"], str(left))
        r = subprocess.run([PROGRAM, "gems", "1", "--detailed", "--name", "AFTER", "--seed", "1", "--save", folder],
                           capture_output=True)
        check("the next save", r.returncode == 0, repr(r.stderr))
        after = os.listdir(folder)
        check("no temporary left after the next save", not [n for n in after if n.startswith(".")], str(after))
        check("the next save is there", "AFTER.TRS" in after, str(after))
        check("other files kept", "NOTES.TXT" in after, str(after))

report()
