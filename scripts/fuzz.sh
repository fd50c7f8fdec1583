#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (ASan + UBSan) and runs each one for
# a bounded time over a copy of its seed corpus. A finding fails the run; its
# input is left in build-fuzz/findings/<target>/ to be kept, once fixed, in
# fuzz/regressions/<target>/ where the ordinary tests replay it.
#
#   FUZZ_SECONDS   seconds per target (default 60)
#   FUZZ_TARGETS   targets to run (default: every fuzz/*.cpp)
#   FUZZ_JOBS      fuzzing processes per target (default 1)
#   FUZZ_SCRATCH   where the working corpora and the targets' sandboxes go
#                  (default /dev/shm where it can be written, else build-fuzz):
#                  the fuzzer writes and rereads its corpus for every job and
#                  the targets save, fsync and delete files for every input,
#                  which a memory file system does at no cost to the disk
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${FUZZ_SECONDS:-60}"
jobs="${FUZZ_JOBS:-1}"
targets="${FUZZ_TARGETS:-$(for f in fuzz/*.cpp; do basename "$f" .cpp; done)}"

if ! command -v clang++ >/dev/null 2>&1; then
  echo "error: fuzzing needs clang++ with its libFuzzer runtime (Debian: apt-get install clang)" >&2
  exit 1
fi

CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTALEWRIGHT_FUZZ=ON -DTALEWRIGHT_TESTS=OFF -DTALEWRIGHT_WERROR=ON >/dev/null
cmake --build build-fuzz --target $(for t in $targets; do printf 'fuzz_%s ' "$t"; done)

export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"

scratch="${FUZZ_SCRATCH:-}"
if [ -z "$scratch" ]; then
  if [ -d /dev/shm ] && [ -w /dev/shm ]; then scratch=/dev/shm; else scratch=build-fuzz; fi
fi
scratch="$(mktemp -d "$scratch/talewright-fuzz.XXXXXX")"
trap 'rm -rf "$scratch"' EXIT
export TMPDIR="$scratch"

failed=0
summary=""
for t in $targets; do
  work="$scratch/work/$t"
  findings="build-fuzz/findings/$t"
  rm -rf "$work"
  mkdir -p "$work" "$findings"
  cp fuzz/corpus/"$t"/* "$work"/
  [ -d fuzz/regressions/"$t" ] && cp fuzz/regressions/"$t"/* "$work"/ 2>/dev/null || true
  log="build-fuzz/fuzz-$t.log"
  echo "== fuzz $t for ${seconds}s =="
  # -timeout: one input running this long is a hang; -rss_limit_mb bounds memory.
  args=(-max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 -max_len=8192
        -print_final_stats=1 -artifact_prefix="$findings/")
  [ "$jobs" -gt 1 ] && args+=(-fork="$jobs")
  status=0
  build-fuzz/fuzz/fuzz_"$t" "${args[@]}" "$work" >"$log" 2>&1 || status=$?
  # Executions: the final stats of a single process, or the last status
  # line of a fork run.
  runs=$(grep -E '^stat::number_of_executed_units:' "$log" | tail -1 | awk '{print $2}' || true)
  [ -n "$runs" ] || runs=$(grep -E '^#[0-9]+' "$log" | tail -1 | sed -E 's/^#([0-9]+).*/\1/' || true)
  if [ "$status" -ne 0 ]; then
    failed=1
    echo "FINDING in $t (exit $status):"
    grep -E 'ERROR|SUMMARY|^[a-z_]+: ' "$log" | head -5
    ls "$findings"
  fi
  summary+="$(printf '%-12s %12s executions  %s' "$t" "${runs:-?}" "$([ "$status" -eq 0 ] && echo ok || echo FINDING)")"$'\n'
done
printf '%s' "$summary"
exit "$failed"
