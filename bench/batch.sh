#!/usr/bin/env bash
# Batch throughput of one talewright program, single-threaded: results per
# second and output MB/s for each kind, best of a few runs of 100,000 results
# to /dev/null, the start-up taken off. Usage: bench/batch.sh PROGRAM [RUNS]
# (BENCH_RAW=1: tab-separated kind, results/s, MB/s)
set -euo pipefail
program=$1
runs=${2:-5}
n=100000
export LC_ALL=C.UTF-8  # the UTF-8 output a terminal user gets

now() { date +%s%N; }

# Best wall time of `runs` runs of the job with --count $1, in nanoseconds.
best_of() {
  local count=$1 best="" t start
  shift
  for _ in $(seq "$runs"); do
    start=$(now)
    "$program" "$@" --count "$count" --seed 1 >/dev/null
    t=$(( $(now) - start ))
    if [ -z "$best" ] || [ "$t" -lt "$best" ]; then best=$t; fi
  done
  echo "$best"
}

# The start-up (loading the program, one result) is timed apart and taken
# off, so that a kind whose 100,000 results take milliseconds is measured by
# its results, not by the program's loading.
for job in "roll 3D6" "hoard A" "hoard A,H,V" "character" "gems 10 --detailed" "magic potions 100"; do
  # shellcheck disable=SC2086
  bytes=$("$program" $job --count $n --seed 1 | wc -c)
  # shellcheck disable=SC2086
  many=$(best_of $n $job)
  # shellcheck disable=SC2086
  one=$(best_of 1 $job)
  awk -v job="$job" -v n=$n -v ns=$(( many - one )) -v bytes="$bytes" -v raw="${BENCH_RAW:-}" 'BEGIN {
    s = ns / 1e9
    if (raw != "") printf "%s\t%.0f\t%.1f\n", job, (n - 1) / s, bytes / s / 1e6
    else printf "%-20s %12.0f results/s %9.1f MB/s\n", job, (n - 1) / s, bytes / s / 1e6
  }'
done
