#!/usr/bin/env bash
# Builds TALEWRIGHT #2 and starts it in this terminal.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup-debian.sh build
cmake -S . -B build -G Ninja -DTALEWRIGHT_TESTS=OFF >/dev/null
cmake --build build
exec ./build/talewright
