#!/usr/bin/env bash
# Seconds that `--save` takes for 1,000, 10,000 and 40,000 results into an
# empty folder, and the time per result of each: saving reads the folder once
# per run, so the time per result stays the same as the folder fills.
# Usage: bench/save_bench.sh [build-dir] [counts...]; the folder is made
# under $TMPDIR (/tmp by default): TMPDIR=/dev/shm leaves out the disk.
set -euo pipefail
cd "$(dirname "$0")/.."
program="$(realpath "${1:-build}")/talewright"
[ -x "$program" ] || { echo "no $program: build first" >&2; exit 1; }
shift || true
counts=("${@:-1000 10000 40000}")
# shellcheck disable=SC2206
counts=(${counts[*]})

work=$(mktemp -d "${TMPDIR:-/tmp}/talewright-save-bench.XXXXXX")
trap 'rm -rf "$work"' EXIT

printf "%8s %10s %14s\n" results seconds "ms per result"
for n in "${counts[@]}"; do
  rm -rf "$work/folder"
  mkdir "$work/folder"
  start=$(date +%s.%N)
  "$program" gems 1 --detailed --count "$n" --seed 1 --save "$work/folder" >/dev/null
  end=$(date +%s.%N)
  saved=$(find "$work/folder" -name '*.TRS' | wc -l)
  [ "$saved" -eq "$n" ] || { echo "only $saved of $n saved" >&2; exit 1; }
  seconds=$(echo "$end - $start" | bc -l)
  printf '%8d %10.2f %14.4f\n' "$n" "$seconds" "$(echo "$seconds * 1000 / $n" | bc -l)"
done
