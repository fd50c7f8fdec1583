#!/usr/bin/env bash
# Builds the Debian package from a Release build folder and checks it as a
# user gets it: installed with dpkg -i (as root; else unpacked with dpkg -x
# into a folder), the program on PATH with its version, a batch run, the man
# page and the bash completion in place; removed with dpkg -r, leaving none
# of them; and lintian reporting no errors.
# Usage: scripts/check-package.sh BUILD_FOLDER
set -euo pipefail
build=$(cd "${1:?usage: scripts/check-package.sh BUILD_FOLDER}" && pwd)

fail() {
  echo "check-package: $*" >&2
  exit 1
}

grep -q '^CMAKE_BUILD_TYPE:.*=Release$' "$build/CMakeCache.txt" || fail "$build is not a Release build"
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:[A-Z]*=//p' "$build/CMakeCache.txt")
[ -n "$version" ] || fail "no project version in $build/CMakeCache.txt"
deb="$build/talewright_${version}_$(dpkg --print-architecture).deb"
rm -f "$deb"
(cd "$build" && cpack -G DEB >/dev/null 2>"$build/cpack.log") || { cat "$build/cpack.log" >&2; fail "cpack failed"; }
[ -f "$deb" ] || fail "cpack made no $deb"
echo "built $(basename "$deb")"

# A program that ends up on PATH, its man page and its completion.
check_installed() {
  local program=$1 man_page=$2 completion=$3
  local first
  first=$("$program" --version | head -n 1)
  [ "$first" = "talewright (TALEWRIGHT #2) $version" ] || fail "--version says '$first'"
  "$program" roll '10*3D6' --seed 1 | grep -q '^TOTAL - ' || fail "the batch command gave no total"
  [ -f "$man_page" ] || fail "no man page $man_page"
  gzip -dc "$man_page" | head -n 1 | grep -qF "\"TALEWRIGHT #2 $version\"" || fail "the man page's header lacks $version"
  [ -f "$completion" ] || fail "no completion $completion"
  local words
  words=$(bash -c 'source "$1"; COMP_WORDS=(talewright magic s); COMP_CWORD=2; _talewright; echo "${COMPREPLY[*]}"' \
          _ "$completion")
  [ "$words" = "scrolls swords" ] || fail "the completion offers '$words' for 'talewright magic s'"
}

if [ "$(id -u)" -eq 0 ]; then
  trap 'dpkg -r talewright >/dev/null 2>&1 || true' EXIT
  dpkg -i "$deb" >/dev/null
  [ "$(command -v talewright)" = /usr/bin/talewright ] || fail "talewright is not on PATH as /usr/bin/talewright"
  [ "$(man -w talewright)" = /usr/share/man/man1/talewright.1.gz ] || fail "man finds '$(man -w talewright)'"
  check_installed talewright /usr/share/man/man1/talewright.1.gz \
    /usr/share/bash-completion/completions/talewright
  mapfile -t installed < <(dpkg -L talewright | grep -v -e '^/usr$' -e '^/usr/share$' -e '^/usr/bin$' \
                             -e '^/usr/games$' -e '^/usr/share/man' -e '^/usr/share/doc$' \
                             -e '^/usr/share/bash-completion')
  dpkg -r talewright >/dev/null
  trap - EXIT
  for path in "${installed[@]}" /usr/bin/talewright /usr/share/man/man1/talewright.1.gz \
              /usr/share/bash-completion/completions/talewright; do
    [ ! -e "$path" ] && [ ! -L "$path" ] || fail "dpkg -r left $path"
  done
  echo "installed with dpkg -i, used, removed with dpkg -r"
else
  root=$(mktemp -d)
  trap 'rm -rf "$root"' EXIT
  dpkg -x "$deb" "$root"
  check_installed "$root/usr/bin/talewright" "$root/usr/share/man/man1/talewright.1.gz" \
    "$root/usr/share/bash-completion/completions/talewright"
  echo "unpacked with dpkg -x (not root, so not installed) and used"
fi

status=0
report=$(lintian --fail-on error "$deb" 2>&1) || status=$?
grep -v '^running with root privileges' <<<"$report" || true
[ "$status" -eq 0 ] || fail "lintian reports errors"
echo "lintian: no errors"
