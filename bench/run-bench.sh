#!/usr/bin/env bash
# Builds and runs the engine benchmarks, with qqwing generating puzzles beside ours.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
command -v qqwing >/dev/null || { [ "$(id -u)" -eq 0 ] && apt-get install -y -q qqwing || sudo apt-get install -y -q qqwing; }
scripts/build.sh
exec build/bench/engine_bench "$@"
