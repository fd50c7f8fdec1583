#!/usr/bin/env bash
# What the seed corpus and the kept inputs of one fuzz target reach of the
# sources: the target is built again with clang's source-based coverage, run
# once over every kept input, and llvm-cov reports lines and branches of the
# files named.
#
#   scripts/fuzz_coverage.sh TARGET SOURCE...
#   e.g. scripts/fuzz_coverage.sh result_file src/files/host_paths.cpp
set -euo pipefail
cd "$(dirname "$0")/.."
target="${1:?usage: $0 TARGET SOURCE...}"
shift
[ "$#" -gt 0 ] || { echo "usage: $0 TARGET SOURCE..." >&2; exit 2; }

command -v clang++ >/dev/null 2>&1 || { echo "error: needs clang++ (Debian: apt-get install clang)" >&2; exit 1; }
# The LLVM tools of the same release as clang, which clang's package brings.
llvm_bin="$(dirname "$(readlink -f "$(command -v clang++)")")"
for tool in llvm-profdata llvm-cov; do
  [ -x "$llvm_bin/$tool" ] || { echo "error: no $tool beside clang in $llvm_bin" >&2; exit 1; }
done

cov_flags="-fprofile-instr-generate -fcoverage-mapping"
CXX=clang++ cmake -S . -B build-fuzz-cov -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTALEWRIGHT_FUZZ=ON -DTALEWRIGHT_TESTS=OFF -DTALEWRIGHT_WERROR=ON \
  -DCMAKE_CXX_FLAGS="$cov_flags" -DCMAKE_EXE_LINKER_FLAGS="$cov_flags" >/dev/null
cmake --build build-fuzz-cov --target "fuzz_$target" >/dev/null

work="build-fuzz-cov/work/$target"
rm -rf "$work"
mkdir -p "$work/inputs"
cp fuzz/corpus/"$target"/* "$work/inputs/"
[ -d fuzz/regressions/"$target" ] && cp fuzz/regressions/"$target"/* "$work/inputs/" 2>/dev/null || true
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}"
LLVM_PROFILE_FILE="$work/run-%p.profraw" build-fuzz-cov/fuzz/fuzz_"$target" -runs=0 "$work/inputs" \
  >"$work/run.log" 2>&1
"$llvm_bin/llvm-profdata" merge -sparse "$work"/run-*.profraw -o "$work/merged.profdata"
"$llvm_bin/llvm-cov" report build-fuzz-cov/fuzz/fuzz_"$target" -instr-profile="$work/merged.profdata" "$@"
