#!/usr/bin/env python3
"""Batch speed of one talewright program against another, paired.

Usage: bench/paired.py BEFORE AFTER   (BENCH_ROUNDS: rounds, default 21)

On a shared machine the time a run takes changes from minute to minute with
the neighbours' load, and a best-of-N time of each program alone can catch
one on a quiet minute and the other on a busy one. Here every round runs the
two programs at the same moment, each on a processor of its own (the two
processors traded from round to round), so both meet the same load; the
figure is the median over the rounds of BEFORE's time over AFTER's. The time
is the processor time each one used (user and system), for 100,000 results
to /dev/null, less that of one result, paired the same way, which is the
program's start-up.
"""
import os
import statistics
import subprocess
import sys

JOBS = ["roll 3D6", "hoard A", "hoard A,H,V", "character", "gems 10 --detailed", "magic potions 100"]
RESULTS = 100000


def siblings(cpu):
    """The processors that share `cpu`'s core, itself among them."""
    try:
        with open(f"/sys/devices/system/cpu/cpu{cpu}/topology/thread_siblings_list") as f:
            text = f.read().strip()
    except OSError:
        return {cpu}
    found = set()
    for part in text.split(","):
        first, _, last = part.partition("-")
        found.update(range(int(first), int(last or first) + 1))
    return found


def cpus():
    mine = sorted(os.sched_getaffinity(0))
    if len(mine) < 2:
        return (mine[0], mine[0])
    # Two processors of different cores, far apart in number, and apart
    # from the first, which the shell and the kernel's own work favour.
    first = mine[-1]
    others = [c for c in mine if c not in siblings(first) and c != mine[0]]
    others = others or [c for c in mine if c != first]
    return (first, others[len(others) // 2])


def paired_times(programs, job, count, rounds, pair):
    times = [[] for _ in programs]
    env = dict(os.environ, LC_ALL="C.UTF-8")
    for r in range(rounds):
        running = []
        for k, program in enumerate(programs):
            cpu = pair[(k + r) % 2]
            command = [program, *job.split(), "--count", str(count), "--seed", "1"]
            child = subprocess.Popen(command, stdout=subprocess.DEVNULL, env=env,
                                     preexec_fn=lambda cpu=cpu: os.sched_setaffinity(0, {cpu}))
            running.append(child)
        for k, child in enumerate(running):
            _, status, usage = os.wait4(child.pid, 0)
            if status != 0:
                sys.exit(f"bench/paired.py: {programs[k]} {job} failed (status {status})")
            times[k].append(usage.ru_utime + usage.ru_stime)
    return times


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: bench/paired.py BEFORE AFTER")
    programs = sys.argv[1:]
    rounds = int(os.environ.get("BENCH_ROUNDS", "21"))
    pair = cpus()
    for job in JOBS:
        many = paired_times(programs, job, RESULTS, rounds, pair)
        one = paired_times(programs, job, 1, rounds, pair)
        start = [statistics.median(t) for t in one]
        ratios = [(b - start[0]) / (a - start[1]) for b, a in zip(*many)]
        ratios.sort()
        quarter = len(ratios) // 4
        print(f"{job:<20} {statistics.median(ratios):5.2f}x"
              f"   (middle half of the rounds {ratios[quarter]:.2f}x to {ratios[-1 - quarter]:.2f}x)")


if __name__ == "__main__":
    main()
