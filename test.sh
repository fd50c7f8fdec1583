#!/usr/bin/env bash
# Builds TALEWRIGHT #2 with its tests and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup-debian.sh test
cmake -S . -B build-test -G Ninja -DTALEWRIGHT_TESTS=ON -DTALEWRIGHT_WERROR=ON >/dev/null
cmake --build build-test
ctest --test-dir build-test --output-on-failure -j2
