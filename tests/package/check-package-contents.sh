#!/usr/bin/env bash
# Packs the build with `cpack -G DEB` into a folder of its own and checks the
# package as dpkg and a software centre see it: its files, its fields, its
# dependencies against the libraries the program really links, and its menu
# and software-centre entries.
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

if ! cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1; then
  cat "$work/cpack.log" >&2
  echo "FAIL: cpack could not make the package" >&2
  exit 1
fi
arch=$(dpkg --print-architecture)
deb="$work/out/baksweep_${version}_${arch}.deb"
if [ ! -f "$deb" ]; then
  ls -l "$work/out" >&2
  echo "FAIL: no package named $(basename "$deb")" >&2
  exit 1
fi

# Every file the package installs, with its mode and owner: nothing missing,
# nothing extra (no tool, test or list file of the build).
expected_files=$(sort <<LIST
-rwxr-xr-x root/root ./usr/bin/baksweep
-rw-r--r-- root/root ./usr/share/applications/baksweep.desktop
-rw-r--r-- root/root ./usr/share/doc/baksweep/changelog.gz
-rw-r--r-- root/root ./usr/share/doc/baksweep/copyright
-rw-r--r-- root/root ./usr/share/file-manager/actions/baksweep.desktop
-rw-r--r-- root/root ./usr/share/icons/hicolor/16x16/apps/baksweep.png
-rw-r--r-- root/root ./usr/share/icons/hicolor/32x32/apps/baksweep.png
-rw-r--r-- root/root ./usr/share/icons/hicolor/48x48/apps/baksweep.png
-rw-r--r-- root/root ./usr/share/icons/hicolor/64x64/apps/baksweep.png
-rw-r--r-- root/root ./usr/share/icons/hicolor/128x128/apps/baksweep.png
-rw-r--r-- root/root ./usr/share/icons/hicolor/256x256/apps/baksweep.png
-rw-r--r-- root/root ./usr/share/icons/hicolor/scalable/apps/baksweep.svg
-rw-r--r-- root/root ./usr/share/kio/servicemenus/baksweep.desktop
-rw-r--r-- root/root ./usr/share/man/man1/baksweep.1.gz
-rw-r--r-- root/root ./usr/share/metainfo/io.github.baksweep.BakSweep.metainfo.xml
-rw-r--r-- root/root ./usr/share/nemo/actions/baksweep.nemo_action
LIST
)
packed_files=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $1, $2, $6}' | sort)
if [ "$packed_files" != "$expected_files" ]; then
  fail "the package's files differ from the expected list (< expected, > packed):"
  diff <(echo "$expected_files") <(echo "$packed_files") >&2
fi

# The control fields.
field() { dpkg-deb -f "$deb" "$1"; }
while read -r name want; do
  got=$(field "$name")
  [ "$got" = "$want" ] || fail "field $name is '$got', expected '$want'"
done <<FIELDS
Package baksweep
Version $version
Architecture $arch
Section utils
Priority optional
FIELDS
for name in Maintainer Description Installed-Size; do
  [ -n "$(field "$name")" ] || fail "field $name is empty"
done
# A contact that mail reaches: a name and an address.
[[ $(field Maintainer) =~ ^[^\<]+\ \<[^@\>]+@[^@\>]+\>$ ]] ||
  fail "field Maintainer is '$(field Maintainer)', not 'name <address>'"
recommends=$(field Recommends)
for wanted in qt6-translations-l10n qt6-wayland; do
  grep -Eq "(^|, )$wanted(,|$| )" <<<"$recommends" || fail "Recommends does not name $wanted: '$recommends'"
done

# What Debian's policy asks of every package, as lintian reads it. The
# hardening of the program is the release build's (scripts/package.sh), so
# its notes on the hardening of this build do not count here;
# scripts/test-package.sh checks that package for every tag.
if ! lintian -EIL +pedantic --fail-on error,warning "$deb" >"$work/lintian.log" 2>&1; then
  cat "$work/lintian.log" >&2
  fail "lintian finds errors or warnings in the package"
fi

dpkg-deb -x "$deb" "$work/root"
root=$work/root

# Each library the program needs comes from a package it depends on, with
# the least version its symbols need (as dpkg-shlibdeps writes it).
depends=$(field Depends)
echo "Depends: $depends"
program=$root/usr/bin/baksweep
declare -A versioned=()
while read -r dep; do
  [[ $dep == *"(>= "*")" ]] && versioned[${dep%% *}]=1
done < <(sed 's/, /\n/g' <<<"$depends")
needed=$(readelf -d "$program" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
[ -n "$needed" ] || fail "readelf finds no libraries the program needs"
for soname in $needed; do
  # The package of the very file the loader picks (not a same-named library
  # of another architecture), under any of the names merged /usr gives it.
  resolved=$(ldd "$program" | awk -v so="$soname" '$1 == so {print $3}')
  owner=""
  if [ -n "$resolved" ]; then
    for candidate in "$resolved" "$(realpath "$resolved")" "/usr$resolved" "${resolved#/usr}"; do
      owner=$(dpkg -S "$candidate" 2>/dev/null | head -n 1 | sed 's/[:,].*//') && [ -n "$owner" ] && break
    done
  fi
  if [ -z "$owner" ]; then
    fail "no installed package holds $soname (${resolved:-not found by the loader})"
    continue
  fi
  [ -n "${versioned[$owner]:-}" ] ||
    fail "$soname comes from $owner, which Depends does not name with a version"
done
grep -Eq -- '-dev( |,|$)' <<<"$depends" && fail "Depends names a development package"
# Beyond the libraries: the font the window's layout is measured with.
grep -Eq '(^|, )fonts-noto-cjk(,|$| )' <<<"$depends" || fail "Depends does not name the window's font"
file "$program" | grep -q ', stripped' || fail "the packed program is not stripped"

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

# The Debian changelog's newest entry is this version.
changelog_head=$(zcat "$root/usr/share/doc/baksweep/changelog.gz" | head -n 1)
[[ $changelog_head == "baksweep ($version) "* ]] ||
  fail "the changelog's newest entry is '$changelog_head', the package $version"

# The file managers' context menus on a folder.
"$(dirname "$0")/check-file-manager-menus.sh" "$root" || fail "the file managers' context menus are not as expected"

if ((failures)); then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "The package $(basename "$deb") is as expected"
