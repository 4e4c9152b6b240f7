#!/usr/bin/env bash
# Installs what is missing, builds GridLark and starts it. Arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
scripts/build.sh
if [ -x build/src/app/gridlark ]; then
  exec build/src/app/gridlark "$@"
else
  exec build/src/app/gridlark-engine --help
fi
