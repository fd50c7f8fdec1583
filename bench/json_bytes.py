#!/usr/bin/env python3
"""Bytes a second of --format json against --format text, for each kind.

Usage: bench/json_bytes.py PROGRAM [PROGRAM...]   (BENCH_RUNS: runs, default 5)

Each program writes RESULTS results of each kind to a file in both formats;
the figure is the JSON's bytes over its processor time, over the text's
bytes over its processor time, each the best of the runs.
"""
import os
import resource
import subprocess
import sys
import tempfile

JOBS = ["character", "hoard A,H,V", "magic potions 100"]
RESULTS = 50000


def cpu_time(argv, out_path):
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    with open(out_path, "wb") as out:
        subprocess.run(argv, stdout=out, check=True)
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    return (after.ru_utime - before.ru_utime) + (after.ru_stime - before.ru_stime)


def main():
    runs = int(os.environ.get("BENCH_RUNS", "5"))
    with tempfile.TemporaryDirectory() as scratch:
        out_path = os.path.join(scratch, "out")
        print(f"{'kind':20} {'program':40} {'text MB/s':>10} {'json MB/s':>10} {'json/text':>9}")
        for job in JOBS:
            for program in sys.argv[1:]:
                rates = {}
                for fmt in ("text", "json"):
                    argv = [program, *job.split(), "--count", str(RESULTS), "--seed", "1", "--format", fmt]
                    best = min(cpu_time(argv, out_path) for _ in range(runs))
                    rates[fmt] = os.path.getsize(out_path) / best / 1e6
                print(f"{job:20} {program[-40:]:40} {rates['text']:10.1f} {rates['json']:10.1f} "
                      f"{rates['json'] / rates['text']:9.2f}")


if __name__ == "__main__":
    main()
