#!/usr/bin/env bash
# Runs StartupBench.py in an X display and a session bus of its own (Xvfb, no window manager);
# with NO_SESSION_BUS=1, without any session bus, as on a bare X session.
#   bench/startup/run-startup-bench.sh build/src/app/gridlark [--rounds N] [--baseline OTHER]
# Needs python3-xlib; GNOME Sudoku (gnome-sudoku) and Solo (sgt-puzzles) are timed when installed.
set -euo pipefail
runtime=$(mktemp -d)
Xvfb -displayfd 1 -screen 0 1280x1024x24 -nolisten tcp >"$runtime/display" 2>/dev/null &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true; rm -rf "$runtime"' EXIT
for _ in $(seq 300); do [ -s "$runtime/display" ] && break; sleep 0.1; done
export DISPLAY=":$(tr -d '[:space:]' <"$runtime/display")" XDG_RUNTIME_DIR="$runtime"
if [ -n "${NO_SESSION_BUS:-}" ]; then
  env -u DBUS_SESSION_BUS_ADDRESS /usr/bin/python3 "$(dirname "$0")/StartupBench.py" "$@"
else
  dbus-run-session -- /usr/bin/python3 "$(dirname "$0")/StartupBench.py" "$@"
fi
