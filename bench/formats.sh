#!/usr/bin/env bash
# Results per second of --format text and --format json side by side, in one
# run, for every kind of result. Usage: bench/formats.sh [build-dir]
set -euo pipefail
cd "$(dirname "$0")"
program="$(cd .. && realpath "${1:-build}")/talewright"
[ -x "$program" ] || { echo "no $program: build first" >&2; exit 1; }

# shellcheck source=timing.sh
. ./timing.sh

printf '%-28s %12s %12s %7s\n' "results/s" "text" "json" "json/text"
for job in "roll 10*3D6" "gems 100 --detailed" "gems 1000" "magic potions 100" "magic swords 25" "hoard A,H,V" "character"; do
  n=20000
  # shellcheck disable=SC2086
  t=$(best "$program" $job --count $n --seed 1 --format text)
  # shellcheck disable=SC2086
  j=$(best "$program" $job --count $n --seed 1 --format json)
  printf '%-28s %12s %12s %7s\n' "$job" "$(rate $n "$t")" "$(rate $n "$j")" "$(echo "scale=2; $t / $j" | bc -l)"
done
