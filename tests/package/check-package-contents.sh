#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the build as the package build does (cmake --install into a
# staging folder of its own, under /usr) and checks what the package is made
# of as dpkg and a software centre see it: its files, the libraries the
# program links against what it uses of them, and its menu and
# software-centre entries. scripts/test-package.sh checks the package that
# dpkg-buildpackage makes of the same files.
#   check-package-contents.sh <build folder> <version>
set -uo pipefail
build=$1
version=$2

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

root=$work/root
if ! DESTDIR=$root cmake --install "$build" --prefix /usr >"$work/install.log" 2>&1; then
  cat "$work/install.log" >&2
  echo "FAIL: cmake --install could not install the build" >&2
  exit 1
fi

# Every file the package installs, with its mode and owner: nothing missing,
# nothing extra (no tool, test or list file of the build).
expected_files=$(sort <<LIST
-rwxr-xr-x ./usr/bin/baksweep
-rw-r--r-- ./usr/share/Thunar/sendto/baksweep.desktop
-rw-r--r-- ./usr/share/applications/baksweep.desktop
-rw-r--r-- ./usr/share/caja-python/extensions/baksweep.py
-rw-r--r-- ./usr/share/file-manager/actions/baksweep.desktop
-rw-r--r-- ./usr/share/icons/hicolor/16x16/apps/baksweep.png
-rw-r--r-- ./usr/share/icons/hicolor/32x32/apps/baksweep.png
-rw-r--r-- ./usr/share/icons/hicolor/48x48/apps/baksweep.png
-rw-r--r-- ./usr/share/icons/hicolor/64x64/apps/baksweep.png
-rw-r--r-- ./usr/share/icons/hicolor/128x128/apps/baksweep.png
-rw-r--r-- ./usr/share/icons/hicolor/256x256/apps/baksweep.png
-rw-r--r-- ./usr/share/icons/hicolor/scalable/apps/baksweep.svg
-rw-r--r-- ./usr/share/kio/servicemenus/baksweep.desktop
-rw-r--r-- ./usr/share/man/man1/baksweep.1.gz
-rw-r--r-- ./usr/share/metainfo/io.github.baksweep.BakSweep.metainfo.xml
-rw-r--r-- ./usr/share/nautilus-python/extensions/baksweep.py
-rw-r--r-- ./usr/share/nemo/actions/baksweep.nemo_action
LIST
)
# The modes as dh_fixperms leaves them: what the install gives counts only
# for the program's execute bits.
installed_files=$(cd "$root" && find . ! -type d -printf '%M %p\n' |
  sed 's/^-rwx[r-][w-]x[r-]x /-rwxr-xr-x /; s/^-rw[r-][w-][r-][w-]-[r-] /-rw-r--r-- /' | sort)
if [ "$installed_files" != "$expected_files" ]; then
  fail "the installed files differ from the expected list (< expected, > installed):"
  diff <(echo "$expected_files") <(echo "$installed_files") >&2
fi

# The program needs every library it names, and the loader finds each: a
# library linked but never called would become a dependency of the package
# for nothing (dpkg-shlibdeps lists every one the program names).
program=$root/usr/bin/baksweep
unused=$(ldd -u "$program" 2>&1 | sed -n 's/^[[:space:]]*\(\/.*\)/\1/p')
[ -z "$unused" ] || fail "the program links libraries it never uses: $(echo $unused)"
missing=$(ldd "$program" | grep 'not found')
[ -z "$missing" ] || fail "the loader does not find: $missing"

# The menu entry: valid, starting the packed program, with its icon packed
# in a size that software centres take (64 pixels or more).
desktop=$root/usr/share/applications/baksweep.desktop
desktop-file-validate "$desktop" || fail "desktop-file-validate refuses the menu entry"
exec_name=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
[ -x "$root/usr/bin/$exec_name" ] || fail "the menu entry starts '$exec_name', which is not packed"
icon=$(sed -n 's/^Icon=//p' "$desktop")
large_icon=no
for png in "$root"/usr/share/icons/hicolor/*/apps/"$icon".png; do
  [ -f "$png" ] || continue
  size=$(basename "$(dirname "$(dirname "$png")")")
  # PNG's header holds the width and height at bytes 16 to 23.
  dims=$(od -An -tu1 -j16 -N8 "$png" | awk '{print $3*256+$4 "x" $7*256+$8}')
  [ "$dims" = "$size" ] || fail "icon $png is $dims, in the folder for $size"
  [ "${size%%x*}" -ge 64 ] && large_icon=yes
done
[ "$large_icon" = yes ] || fail "no icon '$icon' of 64 pixels or more"
[ -f "$root/usr/share/icons/hicolor/256x256/apps/$icon.png" ] ||
  fail "no icon '$icon' of 256 pixels: a desktop asking for it would scale up a smaller one"
# The scalable icon is the drawing of the images: drawn at 256 pixels it
# differs from the 256-pixel image by no more than the two renderers' edges
# do (about 0.3 % here; the 128-pixel image scaled up is 3.5 % off).
svg=$root/usr/share/icons/hicolor/scalable/apps/$icon.svg
if [ ! -f "$svg" ]; then
  fail "no scalable icon $svg"
elif ! rsvg-convert -w 256 -h 256 "$svg" -o "$work/svg-256.png"; then
  fail "rsvg-convert cannot draw $svg"
else
  difference=$(compare -metric RMSE "$work/svg-256.png" "$root/usr/share/icons/hicolor/256x256/apps/$icon.png" \
    null: 2>&1 | sed -n 's/.*(\(.*\)).*/\1/p')
  awk -v d="${difference:-1}" 'BEGIN { exit !(d < 0.01) }' ||
    fail "the scalable icon drawn at 256 pixels differs from the 256-pixel image by ${difference:-?} (RMSE)"
fi

# The software-centre entry: valid without the network, naming the packed
# menu entry and program, its newest release the package's version.
metainfo=$root/usr/share/metainfo/io.github.baksweep.BakSweep.metainfo.xml
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli refuses the metainfo"
launchable=$(sed -n 's:.*<launchable type="desktop-id">\(.*\)</launchable>.*:\1:p' "$metainfo")
[ -f "$root/usr/share/applications/$launchable" ] ||
  fail "the metainfo launches '$launchable', which is not packed"
binary=$(sed -n 's:.*<binary>\(.*\)</binary>.*:\1:p' "$metainfo")
[ -x "$root/usr/bin/$binary" ] || fail "the metainfo provides '$binary', which is not packed"
release=$(sed -n 's:.*<release version="\([^"]*\)".*:\1:p' "$metainfo" | head -n 1)
[ "$release" = "$version" ] || fail "the metainfo's newest release is '$release', the package $version"
stock_icon=$(sed -n 's:.*<icon type="stock">\(.*\)</icon>.*:\1:p' "$metainfo")
[ -f "$root/usr/share/icons/hicolor/scalable/apps/$stock_icon.svg" ] ||
  fail "the metainfo names the icon '$stock_icon', which has no scalable icon packed"

# The file managers' context menus on a folder.
"$(dirname "$0")/check-file-manager-menus.sh" "$root" || fail "the file managers' context menus are not as expected"

if ((failures)); then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "The installed files are as the package needs them"
