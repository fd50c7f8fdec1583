#!/usr/bin/env bash
# Builds the Debian package for a Release build folder and checks it as a
# user gets it: installed with dpkg -i (as root; else unpacked with dpkg -x
# into a folder), the program on PATH with its version, a batch run, the man
# page and the bash completion in place; removed with dpkg -r, leaving none
# of them; and lintian (-I --pedantic) reporting no errors and no hardening
# tag; the page in /usr/share/talewright/web, built first with
# scripts/build-web.sh (emscripten). The package's program is built apart, in BUILD_FOLDER/debian, from
# the same sources with the distribution's flags (dpkg-buildflags,
# hardening=+all: -DTALEWRIGHT_DEBIAN_FLAGS=ON); the .deb lands in
# BUILD_FOLDER.
# Usage: scripts/check-package.sh BUILD_FOLDER
set -euo pipefail
build=$(cd "${1:?usage: scripts/check-package.sh BUILD_FOLDER}" && pwd)

fail() {
  echo "check-package: $*" >&2
  exit 1
}

grep -q '^CMAKE_BUILD_TYPE:.*=Release$' "$build/CMakeCache.txt" || fail "$build is not a Release build"
source_dir=$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$build/CMakeCache.txt")
maintainer=$(sed -n 's/^TALEWRIGHT_MAINTAINER:STRING=//p' "$build/CMakeCache.txt")
[ -d "$source_dir" ] || fail "no source folder named in $build/CMakeCache.txt"
package_build="$build/debian"
# The page the package carries, built from the same sources.
"$source_dir/scripts/build-web.sh" >"$build/web-build.log" 2>&1 ||
  { cat "$build/web-build.log" >&2; fail "the page's build failed"; }
rm -f "$build"/talewright_*.deb "$package_build"/talewright_*.deb
{
  cmake -S "$source_dir" -B "$package_build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTALEWRIGHT_TESTS=OFF \
    -DTALEWRIGHT_DEBIAN_FLAGS=ON ${maintainer:+"-DTALEWRIGHT_MAINTAINER=$maintainer"} \
    -DTALEWRIGHT_WEB_SITE="$source_dir/build-web/site" &&
    cmake --build "$package_build"
} >"$build/package-build.log" 2>&1 || { cat "$build/package-build.log" >&2; fail "the package's build failed"; }
# The version as the sources have it now, which the package build read.
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:[A-Z]*=//p' "$package_build/CMakeCache.txt")
[ -n "$version" ] || fail "no project version in $package_build/CMakeCache.txt"
deb_name="talewright_${version}_$(dpkg --print-architecture).deb"
deb="$build/$deb_name"
(cd "$package_build" && cpack -G DEB >/dev/null 2>"$build/cpack.log") || { cat "$build/cpack.log" >&2; fail "cpack failed"; }
[ -f "$package_build/$deb_name" ] || fail "cpack made no $package_build/$deb_name"
mv "$package_build/$deb_name" "$deb"
echo "built $deb_name with the distribution's hardening flags"

# A program that ends up on PATH, its man page, its completion and the page.
check_installed() {
  local program=$1 man_page=$2 completion=$3 web=$4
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
  for f in index.html page.js talewright.css talewright.js talewright.wasm favicon.svg; do
    [ -f "$web/$f" ] || fail "the page lacks $web/$f"
    cmp -s "$web/$f" "$source_dir/build-web/site/$f" || fail "$web/$f is not the built page's"
  done
}

if [ "$(id -u)" -eq 0 ]; then
  trap 'dpkg -r talewright >/dev/null 2>&1 || true' EXIT
  dpkg -i "$deb" >/dev/null
  [ "$(command -v talewright)" = /usr/bin/talewright ] || fail "talewright is not on PATH as /usr/bin/talewright"
  [ "$(man -w talewright)" = /usr/share/man/man1/talewright.1.gz ] || fail "man finds '$(man -w talewright)'"
  check_installed talewright /usr/share/man/man1/talewright.1.gz \
    /usr/share/bash-completion/completions/talewright /usr/share/talewright/web
  # The user's README and NEWS, not the developers' CONTRIBUTING.md.
  for doc in README.md NEWS; do
    [ -f "/usr/share/doc/talewright/$doc" ] || fail "no /usr/share/doc/talewright/$doc"
  done
  [ ! -e /usr/share/doc/talewright/CONTRIBUTING.md ] || fail "the package carries CONTRIBUTING.md"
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
    "$root/usr/share/bash-completion/completions/talewright" "$root/usr/share/talewright/web"
  echo "unpacked with dpkg -x (not root, so not installed) and used"
fi

status=0
report=$(lintian --fail-on error -I --pedantic "$deb" 2>&1) || status=$?
report=$(grep -v '^running with root privileges' <<<"$report" || true)
[ -z "$report" ] || echo "$report"
[ "$status" -eq 0 ] || fail "lintian reports errors"
# A tag such as hardening-no-bindnow or hardening-no-fortify-functions: the
# program was built without the flags the package's build must have.
if grep -q ': hardening-' <<<"$report"; then
  fail "lintian finds the program built without hardening: $(grep -o 'hardening-[a-z-]*' <<<"$report" | sort -u | tr '\n' ' ')"
fi
echo "lintian: no errors, no hardening tag"
