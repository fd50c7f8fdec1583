#!/usr/bin/env bash
# Batch throughput of one or more talewright programs, single-threaded:
# results per second and output MB/s for each kind, best of a few runs of
# 100,000 results to /dev/null, the start-up taken off.
# Usage: bench/batch.sh PROGRAM [PROGRAM...]   (BENCH_RUNS: runs, default 5)
# With several programs, their runs take turns, one program after the other
# for each run, so that a machine whose load changes during the benchmark
# changes it for all of them alike.
# (BENCH_RAW=1: tab-separated kind, then results/s and MB/s per program)
set -euo pipefail
programs=("$@")
[ ${#programs[@]} -gt 0 ] || { echo "usage: bench/batch.sh PROGRAM [PROGRAM...]" >&2; exit 2; }
runs=${BENCH_RUNS:-5}
n=100000
export LC_ALL=C.UTF-8  # the UTF-8 output a terminal user gets

now() { date +%s%N; }

# best[k]: program k's best wall time in nanoseconds, over $2 runs of the job
# with --count $1.
best=()
best_of() {
  local count=$1 tries=$2 k t start
  shift 2
  best=()
  for _ in $(seq "$tries"); do
    for k in "${!programs[@]}"; do
      start=$(now)
      "${programs[$k]}" "$@" --count "$count" --seed 1 >/dev/null
      t=$(( $(now) - start ))
      if [ -z "${best[$k]:-}" ] || [ "$t" -lt "${best[$k]}" ]; then best[k]=$t; fi
    done
  done
}

# The start-up (loading the program, one result) is timed apart and taken
# off, so that a kind whose 100,000 results take milliseconds is measured by
# its results, not by the program's loading. It is short and its time wavers
# by a millisecond, as much as some kinds' whole work: it is the best of
# three times as many runs.
for job in "roll 3D6" "hoard A" "hoard A,H,V" "character" "gems 10 --detailed" "magic potions 100"; do
  if [ -n "${BENCH_RAW:-}" ]; then line="$job"; else line=$(printf '%-20s' "$job"); fi
  # shellcheck disable=SC2086
  best_of $n "$runs" $job
  many=("${best[@]}")
  # shellcheck disable=SC2086
  best_of 1 $((runs * 3)) $job
  one=("${best[@]}")
  for k in "${!programs[@]}"; do
    # shellcheck disable=SC2086
    bytes=$("${programs[$k]}" $job --count $n --seed 1 | wc -c)
    line+=$(awk -v n=$n -v ns=$(( many[k] - one[k] )) -v bytes="$bytes" -v raw="${BENCH_RAW:-}" 'BEGIN {
      s = ns / 1e9
      if (raw != "") printf "\t%.0f\t%.1f", (n - 1) / s, bytes / s / 1e6
      else printf " %12.0f results/s %7.1f MB/s", (n - 1) / s, bytes / s / 1e6
    }')
  done
  printf '%s\n' "$line"
done
