#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ with clang in ./build-asan (scripts/asan-build.sh, the
# build the sanitizer run of the tests uses too) and runs each one for a bounded time from its
# seed corpus. Skipped (with a note) when clang is not installed.
#   scripts/fuzz.sh [SECONDS [TARGET...]]    SECONDS per target, 25 by default;
#                                            TARGET e.g. grid_string (all by default)
# New inputs found go to a temporary folder; a failing input is kept in build-asan/artifacts.
set -euo pipefail
cd "$(dirname "$0")/.."
if ! command -v clang++ >/dev/null; then
  echo "fuzz: clang++ is not installed; the fuzz targets are skipped"
  exit 0
fi
seconds=${1:-25}
[ $# -gt 0 ] && shift
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(grid_string grid_text scratch_data scramble saved_game server_request datagram published_games)

scripts/asan-build.sh fuzz_targets

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/scripts/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p build-asan/artifacts
for target in "${targets[@]}"; do
  mkdir -p "$work/$target"
  if ! build-asan/fuzz/fuzz_"$target" "$work/$target" fuzz/corpus/"$target" -max_total_time="$seconds" \
      -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
      -artifact_prefix="build-asan/artifacts/$target-" >"$work/$target.log" 2>&1; then
    tail -60 "$work/$target.log"
    echo "fuzz_$target FAILED; the input is in build-asan/artifacts/ (run the target on it to see again)"
    exit 1
  fi
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/$target.log")
  echo "fuzz_$target: ${runs:-?} runs in ${seconds} s, no failure"
done
