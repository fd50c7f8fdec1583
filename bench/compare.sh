#!/usr/bin/env bash
# Results per second of the batch generator, single-threaded, and the same
# dice work through the nearest peer a user would pick (rpg-dice-roller under
# node), side by side in one run. Usage: bench/compare.sh [build-dir]
set -euo pipefail
cd "$(dirname "$0")"
program="$(cd .. && realpath "${1:-build}")/talewright"
[ -x "$program" ] || { echo "no $program: build first" >&2; exit 1; }
if [ ! -d peer/node_modules/@dice-roller ]; then
  (cd peer && npm install --no-audit --no-fund >/dev/null)
fi

# shellcheck source=timing.sh
. ./timing.sh

n=100000
ours=$(best "$program" roll '10*3D6' --count $n --seed 1)
peer=$(best node peer/roll.js $n)
echo "dice 10*3D6:  talewright $(rate $n "$ours")/s   rpg-dice-roller $(rate $n "$peer")/s   ratio $(echo "scale=1; $peer / $ours" | bc -l)"
for job in "gems 100 --detailed" "magic potions 100" "hoard A,H,V" "character"; do
  # shellcheck disable=SC2086
  if "$program" $job --count 1 --seed 1 >/dev/null 2>&1; then
    m=20000
    # shellcheck disable=SC2086
    t=$(best "$program" $job --count $m --seed 1)
    echo "$job:  talewright $(rate $m "$t") results/s"
  fi
done
