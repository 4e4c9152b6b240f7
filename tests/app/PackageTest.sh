#!/usr/bin/env bash
# The Debian package of a finished build: made by CPack, unpacked into a throw-away root, its
# files, dependencies and papers checked, its programs run from there, and lintian's verdict.
#   PackageTest.sh BUILD_DIR VERSION
set -euo pipefail
build=$1 version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cpack --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log"; fail "cpack"; }
deb=$(ls "$work"/out/*.deb)
[ "$(dpkg-deb -f "$deb" Package) $(dpkg-deb -f "$deb" Version)" = "gridlark $version" ] || fail "control: $(dpkg-deb -f "$deb")"
depends=$(dpkg-deb -f "$deb" Depends)
for lib in libqt6widgets6 libqt6network6 libqt6sql6 libc6 libopencv qt6-qpa-plugins libqt6sql6-sqlite; do
  grep -q "$lib" <<<"$depends" || fail "Depends lacks $lib: $depends"
done

root=$work/root
dpkg-deb -x "$deb" "$root"
for file in usr/games/gridlark usr/bin/gridlark-server usr/bin/Scangrid \
    usr/lib/gridlark/gridlark usr/lib/gridlark/DailySudoku/Scangrid \
    usr/share/applications/gridlark.desktop usr/share/mime/packages/gridlark.xml \
    usr/share/icons/hicolor/scalable/apps/gridlark.svg \
    usr/share/metainfo/io.github.gridlark.GridLark.metainfo.xml \
    usr/share/man/man6/gridlark.6.gz usr/share/man/man1/gridlark-server.1.gz usr/share/man/man1/Scangrid.1.gz \
    usr/lib/systemd/system/gridlark-server.service \
    usr/share/doc/gridlark/copyright usr/share/doc/gridlark/changelog.gz; do
  [ -e "$root/$file" ] || fail "missing /$file"
done
[ -L "$root/usr/games/gridlark" ] || fail "/usr/games/gridlark is no link to the program folder"
# The game finds its converter in DailySudoku/ beside its own file, links resolved.
[ "$(readlink -f "$root/usr/games/gridlark")" = "$root/usr/lib/gridlark/gridlark" ] || fail "gridlark link"
for page in man6/gridlark.6 man1/gridlark-server.1 man1/Scangrid.1; do
  zcat "$root/usr/share/man/$page.gz" | grep -q "GridLark $version" || fail "$page lacks the version"
done
grep -q '^ExecStart=/usr/bin/gridlark-server --db /var/lib/gridlark/' "$root/usr/lib/systemd/system/gridlark-server.service" ||
  fail "the unit's database"
grep -q '^ProtectSystem=strict' "$root/usr/lib/systemd/system/gridlark-server.service" || fail "ProtectSystem"
[ ! -e "$root/etc/systemd" ] || fail "the unit is enabled by the package"

# The programs run from the unpacked root, without a display.
[ "$(env -u DISPLAY "$root/usr/games/gridlark" --version)" = "gridlark $version" ] || fail "gridlark --version"
env -u DISPLAY "$root/usr/games/gridlark" --help | grep -q -- "--print-pdf" || fail "gridlark --help"
"$root/usr/bin/gridlark-server" --help | grep -q -- "--listen" || fail "gridlark-server --help"
[ "$("$root/usr/bin/gridlark-server" --version)" = "gridlark-server $version" ] || fail "gridlark-server --version"
set +e
"$root/usr/bin/Scangrid" >/dev/null 2>"$work/scangrid.err"
status=$?
set -e
[ $status -eq 2 ] && grep -q "Usage: Scangrid" "$work/scangrid.err" || fail "Scangrid without arguments: $status"

appstreamcli validate --no-net "$root/usr/share/metainfo/io.github.gridlark.GridLark.metainfo.xml" ||
  fail "appstreamcli validate"
desktop-file-validate "$root/usr/share/applications/gridlark.desktop" || fail "desktop-file-validate"
# lintian's errors fail the test; its warnings are listed in the README with their reasons.
lintian --fail-on error "$deb" || fail "lintian"
echo "package $(basename "$deb") checked"
