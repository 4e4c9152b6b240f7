#!/usr/bin/env bash
# Builds and runs the engine benchmarks, with qqwing generating puzzles beside ours, then the
# batch PDF benchmark (10 and 99 pages of 9 puzzles at the hardest level).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
command -v qqwing >/dev/null || { [ "$(id -u)" -eq 0 ] && apt-get install -y -q qqwing || sudo apt-get install -y -q qqwing; }
scripts/build.sh
build/bench/engine_bench "$@"
exec build/bench/print_bench
