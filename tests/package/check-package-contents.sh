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
-rw-r--r-- root/root ./usr/share/icons/hicolor/16x16/apps/baksweep.png
-rw-r--r-- root/root ./usr/share/icons/hicolor/32x32/apps/baksweep.png
-rw-r--r-- root/root ./usr/share/icons/hicolor/48x48/apps/baksweep.png
-rw-r--r-- root/root ./usr/share/icons/hicolor/64x64/apps/baksweep.png
-rw-r--r-- root/root ./usr/share/icons/hicolor/128x128/apps/baksweep.png
-rw-r--r-- root/root ./usr/share/man/man1/baksweep.1.gz
-rw-r--r-- root/root ./usr/share/metainfo/io.github.baksweep.BakSweep.metainfo.xml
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

if ((failures)); then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "The package $(basename "$deb") is as expected"
