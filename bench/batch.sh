#!/usr/bin/env bash
# Batch throughput of one talewright program, single-threaded: results per
# second and output MB/s for each kind, best of a few runs of 100,000 results
# to /dev/null. Usage: bench/batch.sh PROGRAM [RUNS]
# (BENCH_RAW=1: tab-separated kind, results/s, MB/s)
set -euo pipefail
program=$1
runs=${2:-5}
n=100000
export LC_ALL=C.UTF-8  # the UTF-8 output a terminal user gets

now() { date +%s%N; }

for job in "roll 3D6" "hoard A" "hoard A,H,V" "character" "gems 10 --detailed" "magic potions 100"; do
  bytes=$("$program" $job --count $n --seed 1 | wc -c)
  best=""
  for _ in $(seq "$runs"); do
    start=$(now)
    "$program" $job --count $n --seed 1 >/dev/null
    t=$(( $(now) - start ))
    if [ -z "$best" ] || [ "$t" -lt "$best" ]; then best=$t; fi
  done
  awk -v job="$job" -v n=$n -v ns="$best" -v bytes="$bytes" -v raw="${BENCH_RAW:-}" 'BEGIN {
    s = ns / 1e9
    if (raw != "") printf "%s\t%.0f\t%.1f\n", job, n / s, bytes / s / 1e6
    else printf "%-20s %12.0f results/s %9.1f MB/s\n", job, n / s, bytes / s / 1e6
  }'
done
