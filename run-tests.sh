#!/usr/bin/env bash
# Installs what is missing, builds GridLark and runs every test; then every test again in a
# build with AddressSanitizer and UndefinedBehaviorSanitizer, and each fuzz target for a short
# while (when clang is installed). Each stage says how long it took.
set -euo pipefail
cd "$(dirname "$0")"
stage() {
  local name=$1 start=$SECONDS
  shift
  "$@"
  echo "== $name: $((SECONDS - start)) s"
}
stage "install" scripts/install-deps.sh
stage "build" scripts/build.sh
export QT_QPA_PLATFORM=offscreen
# The tests meet a real Secret Service: a private D-Bus session with an unlocked keyring.
stage "tests" scripts/with-secret-service.sh ctest --test-dir build --output-on-failure -j"$(nproc)"
# GRIDLARK_SANITIZE_TESTS=0 leaves the sanitizer run out, for a quick run on your own machine.
if [ "${GRIDLARK_SANITIZE_TESTS:-1}" != 0 ]; then stage "sanitizer build and tests" scripts/sanitize-tests.sh; fi
stage "fuzz" scripts/fuzz.sh "${GRIDLARK_FUZZ_SECONDS:-25}"
echo "== all: $SECONDS s"
