#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, when missing.
# Usage: scripts/setup-debian.sh [build|test|ci]
#   ci: the tests' packages, and clang with its libFuzzer runtime for the
#   fuzzers (and llvm for their coverage, scripts/fuzz_coverage.sh) and
#   strace for the write counts of the real-terminal tests; dpkg-dev and
#   file for CPack's Debian package, lintian to check it; and web-test's.
#   web: what scripts/build-web.sh needs for the page: emscripten (em++,
#   Debian's 3.1.6) and node-acorn, which its optimiser loads at -O2;
#   Node.js, which runs emscripten's tools, when no node is on PATH.
#   web-test: web's, and Chromium for the page's tests in a headless
#   browser, python3-jsonschema for the schemas of its JSON download, npm
#   (when none is on PATH) for playwright-core, which drives Chromium.
set -euo pipefail

packages=(g++ cmake ninja-build pkg-config libncurses-dev libcli11-dev nlohmann-json3-dev)
web_packages=(emscripten node-acorn)
command -v node >/dev/null 2>&1 || web_packages+=(nodejs)
web_test_packages=("${web_packages[@]}" chromium python3 python3-jsonschema)
command -v npm >/dev/null 2>&1 || web_test_packages+=(npm)
case "${1:-build}" in
  build) ;;
  test) packages+=(libgtest-dev tmux python3 python3-jsonschema) ;;
  ci) packages+=(libgtest-dev tmux python3 python3-jsonschema clang libclang-rt-14-dev llvm strace dpkg-dev file lintian
                 "${web_test_packages[@]}") ;;
  web) packages+=("${web_packages[@]}") ;;
  web-test) packages+=("${web_test_packages[@]}") ;;
  *) echo "usage: scripts/setup-debian.sh [build|test|ci|web|web-test]" >&2; exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing missing Debian packages: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  apt_get=(apt-get)
elif command -v sudo >/dev/null 2>&1; then
  apt_get=(sudo apt-get)
else
  echo "error: these packages are missing and I cannot install them without root: ${missing[*]}" >&2
  echo "       install them with: apt-get install ${missing[*]}" >&2
  exit 1
fi
if ! { "${apt_get[@]}" update -qq && DEBIAN_FRONTEND=noninteractive "${apt_get[@]}" install -y -qq "${missing[@]}"; }; then
  echo "error: could not install ${missing[*]} (no network or no package source?)" >&2
  exit 1
fi
