#!/usr/bin/env bash
# The Debian package of a finished build: made by CPack, unpacked into a throw-away root, its
# files, dependencies and papers checked, its programs run from there, and lintian's verdict.
#   PackageTest.sh BUILD_DIR VERSION SOURCE_DIR
set -euo pipefail
build=$1 version=$2 source=$3
work=$(mktemp -d)
game_pid=
trap '[ -z "$game_pid" ] || kill "$game_pid" 2>/dev/null || true; rm -rf "$work"' EXIT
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
for file in usr/games/gridlark usr/bin/gridlark-server usr/bin/Scangrid usr/bin/gridlark-engine \
    usr/lib/gridlark/gridlark usr/lib/gridlark/DailySudoku/Scangrid \
    usr/share/applications/gridlark.desktop usr/share/mime/packages/gridlark.xml \
    usr/share/icons/hicolor/scalable/apps/gridlark.svg \
    usr/share/metainfo/io.github.gridlark.GridLark.metainfo.xml \
    usr/share/man/man6/gridlark.6.gz usr/share/man/man1/gridlark-server.1.gz usr/share/man/man1/Scangrid.1.gz \
    usr/share/man/man1/gridlark-engine.1.gz \
    usr/lib/systemd/system/gridlark-server.service \
    usr/share/doc/gridlark/copyright usr/share/doc/gridlark/changelog.gz \
    usr/share/doc/gridlark/manual.ja.md.gz usr/share/doc/gridlark/manual.en.md.gz; do
  [ -e "$root/$file" ] || fail "missing /$file"
done
# The player's manual is the one the game shows.
for manual in manual.ja.md manual.en.md; do
  zcat "$root/usr/share/doc/gridlark/$manual.gz" | cmp -s - "$source/docs/$manual" || fail "$manual is not docs/$manual"
done
[ -L "$root/usr/games/gridlark" ] || fail "/usr/games/gridlark is no link to the program folder"
# The game finds its converter in DailySudoku/ beside its own file, links resolved.
[ "$(readlink -f "$root/usr/games/gridlark")" = "$root/usr/lib/gridlark/gridlark" ] || fail "gridlark link"
# The engine's tool is a command of its own, found on PATH, not hidden in the program folder.
[ ! -e "$root/usr/lib/gridlark/gridlark-engine" ] || fail "gridlark-engine left in /usr/lib/gridlark"
[ "$(PATH="$root/usr/games:$root/usr/bin" command -v gridlark-engine)" = "$root/usr/bin/gridlark-engine" ] ||
  fail "gridlark-engine is not on PATH"

# The papers name the release NEWS names first: version and date.
news_date=$(sed -n 's/^GridLark \([0-9.]*\) (\([0-9-]*\))$/\1 \2/p' "$source/NEWS" | head -1)
[ "${news_date% *}" = "$version" ] || fail "NEWS names ${news_date% *} first, not $version"
news_date=${news_date#* }
for page in man6/gridlark.6 man1/gridlark-server.1 man1/Scangrid.1 man1/gridlark-engine.1; do
  zcat "$root/usr/share/man/$page.gz" >"$work/page"
  grep -q "^\.TH .* $news_date \"GridLark $version\"" "$work/page" || fail "$page lacks the version or the date of NEWS"
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$work/page" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "$page: $warnings"
done
zcat "$root/usr/share/doc/gridlark/changelog.gz" >"$work/changelog"
[ "$(dpkg-parsechangelog -l "$work/changelog" -S Version)" = "$version" ] || fail "changelog version"
[ "$(date -u -d "$(dpkg-parsechangelog -l "$work/changelog" -S Date)" +%F)" = "$news_date" ] || fail "changelog date"
metainfo=$root/usr/share/metainfo/io.github.gridlark.GridLark.metainfo.xml
grep -q "<release version=\"$version\" date=\"$news_date\">" "$metainfo" || fail "metainfo release"

# Free software under the MIT licence, said the same way in the sources, the metainfo and the
# machine-readable copyright file (DEP-5): a header, Files paragraphs each with Copyright and
# License, and a stand-alone License paragraph for every licence they name, none unused.
grep -q "^Copyright (c) 2026 the GridLark developers$" "$source/LICENSE" || fail "LICENSE"
grep -q "<project_license>MIT</project_license>" "$metainfo" || fail "metainfo project_license"
copyright=$root/usr/share/doc/gridlark/copyright
! grep -qi "all rights reserved" "$copyright" || fail "copyright: all rights reserved"
awk '
  function fail(message) { print "copyright: " message > "/dev/stderr"; bad = 1 }
  function paragraph_end() {
    if (n == 1 && !("Format" in field)) fail("no Format header")
    if (n == 1 && field["Format"] != "https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/") fail("Format " field["Format"])
    if (n > 1 && ("Files" in field) && !(("Copyright" in field) && ("License" in field))) fail("Files " field["Files"] " lacks Copyright or License")
    if (n > 1 && ("Files" in field)) {
      names = field["License"]; gsub(/ with [^ ]+ exception/, "", names); gsub(/,/, " ", names)
      count = split(names, list, / +(and|or) +/)
      for (i = 1; i <= count; i++) used[list[i]] = 1
      if (standalone_seen) fail("Files " field["Files"] " after a stand-alone License paragraph")
    } else if (n > 1) {
      if (!("License" in field) || !body) fail("paragraph " n " is neither Files nor a stand-alone License with its text")
      else { defined[field["License"]] = 1; standalone_seen = 1 }
    }
    delete field; body = 0
  }
  BEGIN { n = 0; in_paragraph = 0 }
  /^$/ { if (in_paragraph) paragraph_end(); in_paragraph = 0; next }
  /^[ \t]/ { if (!in_paragraph) fail("continuation outside a paragraph: " $0); if (key == "License") body = 1; next }
  /^[A-Za-z-]+:/ {
    if (!in_paragraph) { n++; in_paragraph = 1 }
    key = substr($0, 1, index($0, ":") - 1); value = substr($0, index($0, ":") + 1); sub(/^ +/, "", value)
    if (key in field) fail("field " key " twice in paragraph " n)
    field[key] = value; next
  }
  { fail("not a field: " $0) }
  END {
    if (in_paragraph) paragraph_end()
    for (name in used) if (!(name in defined)) fail("no License paragraph for " name)
    for (name in defined) if (!(name in used)) fail("License paragraph " name " not used")
    if (used["Expat"] != 1) fail("the Expat (MIT) licence is not named")
    exit bad
  }' "$copyright" || fail "copyright is not DEP-5"
grep -q "^Files: \*$" "$copyright" && awk '/^Files: \*$/ { getline; getline; print; exit }' "$copyright" | grep -q "^License: Expat$" ||
  fail "copyright: Files: * is not under the Expat licence"

# The launcher: names in English and Japanese, what a search finds it by, start-up notice.
desktop=$root/usr/share/applications/gridlark.desktop
for line in "Name=GridLark" "Name[ja]=升目丸" "GenericName=Sudoku" "GenericName[ja]=数独" \
    "Comment=Sudoku with a human-style solver, five levels, hints and records" "Keywords=sudoku;数独;ナンプレ;puzzle;" \
    "StartupNotify=true" "Exec=gridlark %f" "MimeType=application/x-gridlark-game;"; do
  grep -qxF "$line" "$desktop" || fail "desktop entry lacks $line"
done
grep -q "^Comment\[ja\]=." "$desktop" || fail "desktop entry lacks Comment[ja]"

# Debian's hardening in every program: read-only relocations bound at start and the stack
# protector, seen in the programs; fortified library calls, which a program shows only where
# a call's bounds are known, in every compilation of the programs' sources.
for program in usr/lib/gridlark/gridlark usr/lib/gridlark/DailySudoku/Scangrid usr/bin/gridlark-server usr/bin/gridlark-engine; do
  # (Whole outputs read into variables: grep -q leaving a pipe early would fail it.)
  segments=$(readelf -lW "$root/$program") dynamic=$(readelf -dW "$root/$program")
  symbols=$(readelf --dyn-syms -W "$root/$program")
  grep -q GNU_RELRO <<<"$segments" || fail "$program: no relro"
  grep -Eq "BIND_NOW|FLAGS.* NOW" <<<"$dynamic" || fail "$program: not bound at start"
  grep -q "__stack_chk_fail" <<<"$symbols" || fail "$program: no stack protector"
done
grep -E '"command": .* -c ('"$source|$build"')/src/' "$build/compile_commands.json" >"$work/compilations"
[ -s "$work/compilations" ] || fail "no compilation of src/ in $build/compile_commands.json"
! grep -v -e "-D_FORTIFY_SOURCE=2" "$work/compilations" | grep -m3 . || fail "compilations without fortified calls"
! grep -v -e "-fstack-protector-strong" "$work/compilations" | grep -m3 . || fail "compilations without the stack protector"

# The programs run from the unpacked root, without a display.
[ "$(env -u DISPLAY "$root/usr/games/gridlark" --version)" = "gridlark $version" ] || fail "gridlark --version"
env -u DISPLAY "$root/usr/games/gridlark" --help | grep -q -- "--print-pdf" || fail "gridlark --help"
"$root/usr/bin/gridlark-server" --help | grep -q -- "--listen" || fail "gridlark-server --help"
[ "$("$root/usr/bin/gridlark-server" --version)" = "gridlark-server $version" ] || fail "gridlark-server --version"
"$root/usr/bin/gridlark-engine" --help | grep -q "Usage: gridlark-engine" || fail "gridlark-engine --help"
set +e
"$root/usr/bin/Scangrid" >/dev/null 2>"$work/scangrid.err"
status=$?
set -e
[ $status -eq 2 ] && grep -q "Usage: Scangrid" "$work/scangrid.err" || fail "Scangrid without arguments: $status"

# Started from the package, the game leaves the launcher to the package: it removes the copy an
# earlier version wrote into the player's data folder, and writes none of its own.
home=$work/home
data=$home/.local/share
mkdir -p "$data/applications" "$home/.config"
printf '[Desktop Entry]\nType=Application\nName=升目丸\nExec="%s" %%f\nIcon=gridlark\nMimeType=application/x-gridlark-game;\n' \
  "$root/usr/lib/gridlark/gridlark" >"$data/applications/gridlark.desktop"
env -i PATH=/usr/bin:/bin HOME="$home" XDG_DATA_HOME="$data" XDG_CONFIG_HOME="$home/.config" \
  XDG_DATA_DIRS="$root/usr/share:/usr/share" XDG_RUNTIME_DIR="$work" QT_QPA_PLATFORM=offscreen \
  "$root/usr/games/gridlark" >"$work/game.log" 2>&1 &
game_pid=$!
for _ in $(seq 100); do
  [ -e "$data/applications/gridlark.desktop" ] || break
  kill -0 "$game_pid" 2>/dev/null || { cat "$work/game.log"; fail "the game stopped"; }
  sleep 0.2
done
kill "$game_pid"
wait "$game_pid" 2>/dev/null || true
game_pid=
for file in applications/gridlark.desktop mime/packages/gridlark.xml icons/hicolor/scalable/apps/gridlark.svg; do
  [ ! -e "$data/$file" ] || fail "the packaged game left ~/.local/share/$file"
done

appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate"
desktop-file-validate "$desktop" || fail "desktop-file-validate"
# lintian, informational tags included: no error, no warning but those the README lists with
# their reasons, and nothing at all about hardening, the copyright file, the desktop entry,
# the manual pages or the changelog.
lintian --info --fail-on error "$deb" >"$work/lintian.log" 2>&1 || { cat "$work/lintian.log"; fail "lintian"; }
cat "$work/lintian.log"
! grep -E "^W: " "$work/lintian.log" | grep -v ": package-section-games-but-has-usr-bin$" || fail "lintian warnings"
! grep -E "^[EWI]: .*(hardening|copyright|dep5|licen[cs]e|desktop-entry|manpage|changelog)" "$work/lintian.log" ||
  fail "lintian on hardening, licence, desktop entry, manual pages or changelog"
echo "package $(basename "$deb") checked"
