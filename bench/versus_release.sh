#!/usr/bin/env bash
# This tree's program beside the previous release's, built from its commit in
# a temporary folder, on one machine in one run: batch results per second and
# MB/s per kind, and instructions per key in the result editor with nano on
# the same keys. Usage: bench/versus_release.sh [BUILD-DIR]
# (BUILD-DIR: this tree's Release build, made if missing; default build-versus)
set -euo pipefail
RELEASE=db63273  # the previous release
here="$(cd "$(dirname "$0")/.." && pwd)"
build="$(realpath -m "${1:-$here/build-versus}")"

need() {
  local missing=()
  for tool in "$@"; do command -v "$tool" >/dev/null || missing+=("$tool"); done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" = 0 ] && command -v apt-get >/dev/null; then
    apt-get install -y "${missing[@]}" >/dev/null
  else
    echo "bench/versus_release.sh needs: ${missing[*]} (apt-get install ${missing[*]})" >&2
    exit 1
  fi
}
need valgrind tmux nano strace cmake ninja python3
command -v callgrind_control >/dev/null || need valgrind

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
git -C "$here" archive "$RELEASE" | tar -x -C "$work"
cmake -S "$work" -B "$work/build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTALEWRIGHT_TESTS=OFF >/dev/null
cmake --build "$work/build" -j6 >/dev/null
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTALEWRIGHT_TESTS=OFF >/dev/null
cmake --build "$build" -j6 >/dev/null
before="$work/build/talewright"
after="$build/talewright"

echo "Batch, 100,000 results to /dev/null, best of ${BENCH_RUNS:-5} (release $RELEASE | this tree | ratio)"
# One program after the other, never both at once, taking turns run by run.
BENCH_RAW=1 "$here/bench/batch.sh" "$before" "$after" | awk -F'\t' '{
  printf "%-20s %10d/s %7.1f MB/s | %10d/s %7.1f MB/s | %5.2fx\n", $1, $2, $3, $4, $5, $4 / $2
}'

# The same kinds with the two programs run at the same moment, round by
# round, so that both meet the same load: the median of the rounds' ratios.
echo
echo "Batch, paired: release time over this tree's, median of ${BENCH_ROUNDS:-21} rounds run side by side"
python3 "$here/bench/paired.py" "$before" "$after"

# Wall time on a shared machine varies from run to run; instructions do not.
echo
echo "Batch instructions per result (callgrind: 10,000 results less one; release | this tree | ratio)"
per_result() {
  local many one
  many=$(valgrind --tool=callgrind --callgrind-out-file=/dev/null "$@" --count 10000 --seed 1 2>&1 >/dev/null |
         sed -n 's/.*Collected : \([0-9]*\).*/\1/p')
  one=$(valgrind --tool=callgrind --callgrind-out-file=/dev/null "$@" --count 1 --seed 1 2>&1 >/dev/null |
        sed -n 's/.*Collected : \([0-9]*\).*/\1/p')
  echo $(( (many - one) / 9999 ))
}
for job in "roll 3D6" "hoard A" "hoard A,H,V" "character" "gems 10 --detailed" "magic potions 100"; do
  # shellcheck disable=SC2086
  b=$(per_result "$before" $job)
  # shellcheck disable=SC2086
  a=$(per_result "$after" $job)
  awk -v job="$job" -v b="$b" -v a="$a" 'BEGIN { printf "%-20s %10d | %10d | %5.2fx\n", job, b, a, b / a }'
done

echo
echo "Instructions per key, 200-key edit mix over 40 detailed gems (callgrind)"
python3 "$here/bench/keys.py" "$before" "$after" | awk '
  / instructions per key$/ { ir[++i] = $(NF - 3) }
  / bytes per key$/ { by[++b] = $(NF - 3) }
  END {
    printf "release %s %10d   this tree %10d   nano %10d\n", "'"$RELEASE"'", ir[1], ir[2], ir[3]
    printf "against nano: release %.2fx, this tree %.2fx (at most 1.30x)\n", ir[1] / ir[3], ir[2] / ir[3]
    if (b == 2) printf "bytes to the terminal per key: release %.1f, this tree %.1f\n", by[1], by[2]
  }'
