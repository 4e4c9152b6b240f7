#!/usr/bin/env bash
# Configures and builds GridLark in ./build: optimised, with line tables only for debug
# information (a backtrace names functions, files and lines; full debug information doubles the
# compile time of the Qt and test files).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" >/dev/null
cmake --build build -j"$(nproc)"
