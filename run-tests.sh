#!/usr/bin/env bash
# Installs what is missing, builds GridLark and runs every test, then each fuzz target for a
# short while (when clang is installed).
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
scripts/build.sh
export QT_QPA_PLATFORM=offscreen
# The tests meet a real Secret Service: a private D-Bus session with an unlocked keyring.
scripts/with-secret-service.sh ctest --test-dir build --output-on-failure -j"$(nproc)"
scripts/fuzz.sh "${GRIDLARK_FUZZ_SECONDS:-25}"
