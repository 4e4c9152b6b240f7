#!/usr/bin/env bash
# Builds GridLark with AddressSanitizer and UndefinedBehaviorSanitizer in ./build-asan (see
# scripts/asan-build.sh) and runs every test there. Any finding ends its test with a failure;
# leaks of the libraries below us that we cannot free are listed, with reasons, in
# scripts/lsan.supp.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
# Set before building too: the test discovery runs the test programs.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1
export LSAN_OPTIONS=suppressions=$root/scripts/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export QT_QPA_PLATFORM=offscreen
scripts/asan-build.sh
scripts/with-secret-service.sh ctest --test-dir build-asan --output-on-failure -j"$(nproc)"
