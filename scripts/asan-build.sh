#!/usr/bin/env bash
# Configures and builds ./build-asan: GridLark under AddressSanitizer and UndefinedBehaviorSanitizer
# (no recovery), without the benchmarks. With clang installed it is a clang build that also
# carries the fuzzer's coverage, so that the one build serves both the sanitizer run of the tests
# and the libFuzzer targets of fuzz/; without clang it is a g++ build without fuzz targets.
#   scripts/asan-build.sh [TARGET...]    TARGETs to build, everything by default
set -euo pipefail
cd "$(dirname "$0")/.."
if command -v clang++ >/dev/null; then
  compiler=$(command -v clang++) options=(-DGRIDLARK_FUZZ=ON) cc=clang debug=-gline-tables-only
else
  compiler=$(command -v g++) options=(-DGRIDLARK_SANITIZE=ON) cc=gcc debug=-g1
fi
# A folder configured for the other compiler (or by an older script) starts again.
if [ -f build-asan/CMakeCache.txt ] &&
   ! grep -qx "CMAKE_CXX_COMPILER:[A-Z]*=$compiler" build-asan/CMakeCache.txt; then
  rm -rf build-asan
fi
# Line tables are all that the sanitizers' reports need.
CC=$cc CXX=$compiler cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo "${options[@]}" \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 $debug -DNDEBUG" -DGRIDLARK_BUILD_BENCH=OFF >/dev/null
if [ $# -eq 0 ]; then
  cmake --build build-asan -j"$(nproc)"
else
  cmake --build build-asan -j"$(nproc)" --target "$@"
fi
