#!/usr/bin/env bash
# Runs a command inside a private D-Bus session with an unlocked GNOME keyring, so the tests
# meet a real Secret Service. The keyring lives in a temporary folder removed afterwards.
set -euo pipefail
if [ -z "${GRIDLARK_IN_SECRET_SESSION:-}" ]; then
  export GRIDLARK_IN_SECRET_SESSION=1
  exec dbus-run-session -- "$0" "$@"
fi
keyring_home=$(mktemp -d)
trap 'rm -rf "$keyring_home"' EXIT
export XDG_DATA_HOME="$keyring_home" GRIDLARK_REQUIRE_SECRET_SERVICE=1
printf 'gridlark-tests' | gnome-keyring-daemon --unlock --components=secrets >/dev/null 2>&1
"$@"
