#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, when missing.
# Usage: scripts/setup-debian.sh [build|test|ci]
#   ci: the tests' packages, and clang with its libFuzzer runtime for the
#   fuzzers (and llvm for their coverage, scripts/fuzz_coverage.sh) and
#   strace for the write counts of the real-terminal tests; dpkg-dev and
#   file for CPack's Debian package, lintian to check it.
set -euo pipefail

packages=(g++ cmake ninja-build pkg-config libncurses-dev libcli11-dev nlohmann-json3-dev)
case "${1:-build}" in
  test) packages+=(libgtest-dev tmux python3 python3-jsonschema) ;;
  ci) packages+=(libgtest-dev tmux python3 python3-jsonschema clang libclang-rt-14-dev llvm strace dpkg-dev file lintian) ;;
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
