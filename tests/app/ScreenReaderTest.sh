#!/usr/bin/env bash
# Runs ScreenReaderTest.py against the game (argument 1) inside an X display, a session bus and an
# accessibility bus of its own, all stopped afterwards.
set -euo pipefail
if [ -z "${GRIDLARK_IN_A11Y_SESSION:-}" ]; then
  export GRIDLARK_IN_A11Y_SESSION=1
  runtime=$(mktemp -d)
  trap 'rm -rf "$runtime"' EXIT
  export XDG_RUNTIME_DIR="$runtime"
  # A display of our own: Xvfb picks a free number and writes it once it takes connections.
  Xvfb -displayfd 1 -screen 0 1024x768x24 -nolisten tcp >"$runtime/display" 2>/dev/null &
  xvfb=$!
  trap 'kill $xvfb 2>/dev/null || true; rm -rf "$runtime"' EXIT
  for _ in $(seq 300); do [ -s "$runtime/display" ] && break; sleep 0.1; done
  display=$(tr -d '[:space:]' <"$runtime/display")
  [ -n "$display" ] || { echo "ScreenReaderTest: Xvfb did not start" >&2; exit 1; }
  export DISPLAY=":$display"
  for _ in $(seq 300); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done
  xdotool getdisplaygeometry >/dev/null || { echo "ScreenReaderTest: no client gets into $DISPLAY" >&2; exit 1; }
  # The test's own verdict, whatever the session bus says as it goes.
  dbus-run-session -- "$0" "$@" && exit 0
  exit_code=$?
  echo "ScreenReaderTest: exit status $exit_code" >&2
  exit "$exit_code"
fi
/usr/libexec/at-spi-bus-launcher --launch-immediately &
launcher=$!
trap 'kill $launcher 2>/dev/null || true' EXIT
for _ in $(seq 300); do
  gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus --method org.a11y.Bus.GetAddress >/dev/null 2>&1 && break
  sleep 0.1
done
/usr/bin/python3 "$(dirname "$0")/ScreenReaderTest.py" "$@" || { status=$?; echo "ScreenReaderTest.py: exit status $status" >&2; exit "$status"; }
