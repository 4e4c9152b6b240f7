#!/usr/bin/env bash
# Installs the Debian packages GridLark needs to build, run and test, skipping those present.
set -euo pipefail

PACKAGES=(
  cmake g++ make pkgconf ccache
  libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev qtkeychain-qt6-dev libsecret-1-0
  qt6-tools-dev qt6-l10n-tools   # the interface's translation: lupdate, lrelease and their CMake functions
  qt6-translations-l10n   # Qt's own texts (question buttons, the file dialog) in Japanese
  dbus-daemon gnome-keyring
  libopencv-dev libpng-dev libturbojpeg0-dev
  fonts-dejavu-core fonts-liberation2 fonts-noto-cjk fonts-vlgothic
  poppler-utils
  sgt-puzzles ghostscript fonts-urw-base35   # Scangrid's tests: another program's print-outs, fonts it never learnt
  # The fonts whose digits Scangrid learns (SCANGRID_TRAINING_FONTS in src/scangrid/CMakeLists.txt)
  fonts-noto-core fonts-ipafont-gothic fonts-ipafont-mincho fonts-sawarabi-gothic fonts-sawarabi-mincho
  fonts-cantarell fonts-roboto-unhinted fonts-open-sans fonts-lato fonts-crosextra-carlito fonts-crosextra-caladea
  fonts-inter fonts-cabin fonts-comfortaa fonts-quicksand fonts-dosis fonts-league-spartan fonts-manrope fonts-b612
  fonts-go fonts-paratype fonts-linuxlibertine fonts-stix fonts-sil-gentium fonts-ebgaramond
  fonts-inconsolata fonts-hack fonts-firacode fonts-jetbrains-mono fonts-anonymous-pro fonts-mononoki
  fonts-croscore fonts-clear-sans fonts-karla fonts-oldstandard fonts-sil-charis fonts-sil-andika fonts-junicode
  fonts-lindenhill fonts-play fonts-fantasque-sans fonts-hermit fonts-league-mono fonts-jura fonts-beteckna
  fonts-comic-neue fonts-averia-sans-gwf fonts-averia-serif-gwf fonts-junction fonts-monoid
  xvfb xauth
  at-spi2-core python3-pyatspi xdotool libglib2.0-bin   # the screen-reader test: the game over AT-SPI
  clang libclang-rt-dev llvm
  libboost-dev libcpp-httplib-dev libqt6sql6-sqlite libqt6sql6-psql postgresql
  tinyproxy
  dpkg-dev lintian appstream desktop-file-utils   # the Debian package and its checks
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
