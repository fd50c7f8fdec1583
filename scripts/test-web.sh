#!/usr/bin/env bash
# The page's tests: tests/web/page.test.mjs in headless Chromium (Debian's
# chromium, driven by playwright-core from npm) over a local static server,
# against the native program. Builds the site (scripts/build-web.sh) and the
# native program (build/, unless TALEWRIGHT names one) when they are not
# there, and installs what the tests need (scripts/setup-debian.sh web-test,
# npm ci in tests/web).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup-debian.sh web-test

if [ -z "${TALEWRIGHT:-}" ]; then
  scripts/setup-debian.sh build
  cmake -S . -B build -G Ninja -DTALEWRIGHT_TESTS=OFF >/dev/null
  cmake --build build >/dev/null
  export TALEWRIGHT="$PWD/build/talewright"
fi
scripts/build-web.sh --node
(cd tests/web && npm ci --no-audit --no-fund --loglevel=error)

node --test --test-reporter=spec tests/web/page.test.mjs
echo "== the WebAssembly core's speed against the native program's =="
# A figure, not a verdict: timings on a loaded machine vary.
node bench/web_speed.mjs "$TALEWRIGHT" || echo "note: the WebAssembly core ran below 0.3x native here"
