#!/usr/bin/env bash
# Installs the Debian packages GridLark needs to build, run and test, skipping those present.
set -euo pipefail

PACKAGES=(
  cmake g++ make pkgconf ccache
  libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev qtkeychain-qt6-dev libsecret-1-0
  dbus-daemon gnome-keyring
  libopencv-dev libpng-dev libturbojpeg0-dev
  fonts-dejavu-core fonts-liberation2 fonts-noto-cjk fonts-vlgothic
  poppler-utils
  sgt-puzzles ghostscript fonts-urw-base35   # Scangrid's tests: another program's print-outs, fonts it never learnt
  xvfb xauth
  clang libclang-rt-dev llvm
  libboost-dev libcpp-httplib-dev libqt6sql6-sqlite libqt6sql6-psql postgresql
  tinyproxy
)

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
echo "Installing: ${missing[*]}"
$SUDO apt-get update -q
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
