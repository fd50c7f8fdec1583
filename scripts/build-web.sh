#!/usr/bin/env bash
# Builds the page: the batch compiled to WebAssembly with Debian's emscripten
# (em++), beside web/'s HTML, CSS and JavaScript, into build-web/site/
# (index.html at its root), ready for any static file server. Installs what
# it needs through scripts/setup-debian.sh web.
#
#   --node   also build build-web/node/talewright.cjs: the same core as one
#            file (the WebAssembly inlined) for Node.js, for
#            tests/web/speed.mjs
#
# The objects and the Ninja file that makes them stay in build-web/obj, so a
# second run compiles only what changed.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup-debian.sh web

node_build=0
for arg in "$@"; do
  case "$arg" in
    --node) node_build=1 ;;
    *) echo "usage: scripts/build-web.sh [--node]" >&2; exit 2 ;;
  esac
done

# ---------------------------------------------------------------------------
# The sources the batch needs, in one place. Everything under src/ but the
# interactive program's start (src/app), and what needs ncurses or a real
# terminal. The objects go into an archive, so the link takes only those
# the batch reaches: the rules (talewright_rules), their renderers, the
# batch, and the files and platform pieces its saving and signals use.
web_sources() {
  find src -name '*.cpp' \
    ! -path 'src/app/*' \
    ! -path 'src/platform/curses_*' \
    ! -path 'src/platform/key_decoder.cpp' \
    ! -path 'src/platform/printers.cpp' \
    ! -path 'src/platform/terminal_modes.cpp' |
    LC_ALL=C sort
}
# ---------------------------------------------------------------------------
# Sources that WebAssembly's 32-bit long breaks, fixed for this build in
# copies under build-web/obj/fixed (found before src/ for headers too) by
# web/wasm/*.patch, until the sources themselves take the fix.
shopt -s nullglob
fixes=(web/wasm/*.patch)
shopt -u nullglob
# ---------------------------------------------------------------------------

version=$(sed -n 's/^project(talewright VERSION \([0-9.]*\) .*/\1/p' CMakeLists.txt)
[ -n "$version" ] || { echo "build-web: no version in CMakeLists.txt" >&2; exit 1; }

out=build-web
obj=$out/obj
site=$out/site
mkdir -p "$obj/include" "$site"
# CLI11 and nlohmann/json are header-only: their Debian headers alone, not
# the rest of /usr/include, which is the host's C library.
ln -sfn /usr/include/CLI "$obj/include/CLI"
ln -sfn /usr/include/nlohmann "$obj/include/nlohmann"

# The fixed copies, made anew from src/ and the patches each run, touched
# only when their text changed so that ninja rebuilds only what it must.
fixed=$obj/fixed
rm -rf "$obj/fixed.new"
mkdir -p "$obj/fixed.new" "$fixed"
for p in "${fixes[@]}"; do
  for f in $(sed -n 's|^+++ b/||p' "$p"); do
    mkdir -p "$obj/fixed.new/$(dirname "$f")"
    [ -f "$obj/fixed.new/$f" ] || cp "src/${f#src/}" "$obj/fixed.new/$f"
  done
  if patch -s -p1 -R --dry-run -d "$obj/fixed.new" <"$p" >/dev/null 2>&1; then
    echo "build-web: src/ has $p's fix already; delete the patch" >&2
    for f in $(sed -n 's|^+++ b/||p' "$p"); do rm -f "$obj/fixed.new/$f"; done
    continue
  fi
  patch -s -p1 -d "$obj/fixed.new" <"$p" ||
    { echo "build-web: $p no longer applies to src/: make it again from the sources as they are" >&2; exit 1; }
done
(cd "$obj/fixed.new" && find . -type f) | while read -r f; do
  mkdir -p "$fixed/$(dirname "$f")"
  cmp -s "$obj/fixed.new/$f" "$fixed/$f" || cp "$obj/fixed.new/$f" "$fixed/$f"
done
rm -rf "$obj/fixed.new"

# From -O2 on emscripten's JavaScript optimiser loads acorn from Node's path.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

# Compile at -O3 (measured against -O2 over 10,000 results: hoards 0.47x
# native to 0.66x, gems 0.38x to 0.56x, for 10 kB more), with wasm
# exceptions (the batch reports a refusal by throwing), the project's
# warnings as errors, no debug information.
cxxflags="-std=c++20 -O3 -fwasm-exceptions -DTALEWRIGHT_VERSION=\\\"$version\\\" -include $PWD/web/wasm/compat.h -I$PWD/$fixed/src -I$PWD/src -I$PWD/$obj/include \
-Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion -Werror"
linkflags="-O3 -fwasm-exceptions -sALLOW_MEMORY_GROWTH=1 -sMODULARIZE=1 -sEXPORT_NAME=createTalewright \
-sEXPORTED_FUNCTIONS=_talewright_run,_talewright_out,_talewright_out_size,_talewright_err,_talewright_err_size,_talewright_release,_malloc,_free \
-sINCOMING_MODULE_JS_API=[] -sASSERTIONS=0"

{
  echo "cxxflags = $cxxflags"
  echo "linkflags = $linkflags"
  echo "rule cxx"
  echo "  command = em++ \$cxxflags -MD -MF \$out.d -c \$in -o \$out"
  echo "  depfile = \$out.d"
  echo "  deps = gcc"
  echo "  description = em++ \$in"
  echo "rule ar"
  echo "  command = rm -f \$out && emar rcs \$out \$in"
  echo "  description = emar \$out"
  echo "rule link"
  echo "  command = em++ \$linkflags \$extra \$in -o \$main"
  echo "  description = link \$out"
  objects=()
  while read -r source; do
    o="${source%.cpp}.o"
    if [ -f "$fixed/$source" ]; then
      echo "build $o: cxx fixed/$source"
    else
      echo "build $o: cxx ../../$source"
    fi
    objects+=("$o")
  done < <(web_sources)
  echo "build web/wasm/compat.o: cxx ../../web/wasm/compat.cpp"
  objects+=(web/wasm/compat.o)
  echo "build libtalewright_web.a: ar ${objects[*]}"
  echo "build web/wasm/entry.o: cxx ../../web/wasm/entry.cpp"
  echo "build ../site/talewright.js ../site/talewright.wasm: link web/wasm/entry.o libtalewright_web.a"
  echo "  extra = -sENVIRONMENT=web -sEXPORT_ES6=1"
  echo "  main = ../site/talewright.js"
  echo "build ../node/talewright.cjs: link web/wasm/entry.o libtalewright_web.a"
  echo "  extra = -sENVIRONMENT=node -sSINGLE_FILE=1"
  echo "  main = ../node/talewright.cjs"
} >"$obj/build.ninja.new"
if ! cmp -s "$obj/build.ninja.new" "$obj/build.ninja"; then mv "$obj/build.ninja.new" "$obj/build.ninja"; else rm "$obj/build.ninja.new"; fi

targets=(../site/talewright.js)
[ "$node_build" -eq 1 ] && targets+=(../node/talewright.cjs)
mkdir -p "$out/node"
ninja -C "$obj" "${targets[@]}"

# The page's own files beside the core.
for f in web/index.html web/talewright.css web/page.js web/favicon.svg; do
  cp "$f" "$site/"
done
chmod 644 "$site"/*
echo "build-web: $site ($(du -cb "$site"/* | tail -n 1 | cut -f1) bytes)"
