#!/usr/bin/env bash
# Builds TALEWRIGHT #2 and starts it in this terminal, or, with arguments, runs
# the batch command they give (./run.sh roll '10*3D6'); the build's own output
# goes to standard error, so that standard output carries the results alone.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup-debian.sh build >&2
cmake -S . -B build -G Ninja -DTALEWRIGHT_TESTS=OFF >/dev/null
cmake --build build >&2
exec ./build/talewright "$@"
