#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
# SPDX-License-Identifier: GPL-3.0-or-later

# Makes the Debian packages as users get them (scripts/package.sh:
# dpkg-buildpackage, in the folder deb/ of the given build folder), checks
# the source and binary packages with lintian and the program with
# hardening-check, installs the package on this machine with apt, runs its
# autopkgtest on it (the command line and the window of the installed
# program), starts it from its menu entry as an ordinary user, and removes
# the package again, also when a check fails. Needs root (or sudo).
#   scripts/test-package.sh [build folder]
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath -m "${1:-build}")

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
apt_get() {
  DEBIAN_FRONTEND=noninteractive $sudo apt-get -q -y -o DPkg::Lock::Timeout=300 "$@"
}
installed() { dpkg-query -W -f='${Status}' baksweep 2>/dev/null | grep -q 'install ok installed'; }

work=$(mktemp -d)
chmod 755 "$work"
ours=no
program_pid=""
cleanup() {
  [ -z "$program_pid" ] || kill -KILL "$program_pid" 2>/dev/null || true
  if [ "$ours" = yes ] && installed; then
    echo "Removing the package"
    apt_get purge baksweep >/dev/null || echo "could not remove the package baksweep" >&2
  fi
  rm -rf "$work"
}
trap cleanup EXIT

# One such test on this machine at a time: two would install and remove the
# same package under each other. The lock is taken on dpkg's own folder,
# opened for reading (dpkg and apt lock files inside it with fcntl, which an
# flock does not meet): a lock file of ours in /tmp, opened as root, could be
# a link that another user planted there.
exec 9</var/lib/dpkg
flock 9
if installed; then
  echo "baksweep is installed on this machine already; this test would replace and remove it." >&2
  echo "Remove it first: apt-get purge baksweep" >&2
  exit 1
fi

echo "Making the packages with scripts/package.sh in $build/deb"
scripts/package.sh "$build/deb" >"$work/package.log" 2>&1 || { cat "$work/package.log" >&2; exit 1; }
changes=$(tail -n 1 "$work/package.log")
arch=$(dpkg --print-architecture)
version=$(dpkg-parsechangelog -S Version)
deb=$(dirname "$changes")/baksweep_${version}_$arch.deb
for made in "$deb" "$(dirname "$changes")/baksweep-dbgsym_${version}_$arch.deb" \
  "$(dirname "$changes")/baksweep_$version.dsc"; do
  grep -qxF "$made" "$work/package.log" || { echo "FAIL: scripts/package.sh did not make $made" >&2; exit 1; }
done
# One version everywhere: the build's, the changelog's, the software
# centre's newest release.
project_version=$(sed -n 's/^project(BakSweep VERSION \([^ )]*\).*/\1/p' CMakeLists.txt)
release=$(sed -n 's:.*<release version="\([^"]*\)".*:\1:p' app/io.github.baksweep.BakSweep.metainfo.xml | head -n 1)
[ "$version" = "$project_version" ] && [ "$release" = "$version" ] ||
  { echo "FAIL: the changelog says $version, CMakeLists.txt $project_version, the metainfo $release" >&2; exit 1; }

# Not one tag of lintian's, at any level, on the source package, the binary
# packages and the .changes (debian/source/lintian-overrides says why for
# the one it holds); and the program built with every hardening feature
# that dpkg-buildflags gives on Debian 12 (control-flow protection,
# -fcf-protection, it does not give).
lintian -EIL +pedantic --fail-on error,warning,info,pedantic "$changes" >"$work/lintian.log" 2>&1 ||
  { cat "$work/lintian.log" >&2; echo "FAIL: lintian tags the packages" >&2; exit 1; }
if grep -v '^running with root privileges' "$work/lintian.log" | grep .; then
  echo "FAIL: lintian tags the packages" >&2
  exit 1
fi
dpkg-deb -x "$deb" "$work/unpacked"
program=$work/unpacked/usr/bin/baksweep
hardening-check --nocfprotection "$program" >&2 ||
  { echo "FAIL: the packed program lacks a hardening feature" >&2; exit 1; }
file "$program" | grep -q ', stripped' || { echo "FAIL: the packed program is not stripped" >&2; exit 1; }

# The fields dpkg and apt read. Each library the program needs comes from a
# package it depends on, with the least version its symbols need (as
# dpkg-shlibdeps writes it); beyond them, the font the window's layout is
# measured with; wanted, Qt's own texts and its Wayland plugin.
field() { dpkg-deb -f "$deb" "$1"; }
while read -r name want; do
  [ "$(field "$name")" = "$want" ] || { echo "FAIL: field $name is '$(field "$name")', not '$want'" >&2; exit 1; }
done <<FIELDS
Section utils
Priority optional
Recommends qt6-translations-l10n, qt6-wayland
FIELDS
depends=$(field Depends)
declare -A versioned=()
while read -r dep; do
  [[ $dep == *"(>= "*")" ]] && versioned[${dep%% *}]=1
done < <(sed 's/, /\n/g' <<<"$depends")
for soname in $(readelf -d "$program" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'); do
  # The package of the very file the loader picks, under any of the names
  # merged /usr gives it.
  resolved=$(ldd "$program" | awk -v so="$soname" '$1 == so {print $3}')
  owner=""
  for candidate in "$resolved" "$(realpath "$resolved")" "/usr$resolved" "${resolved#/usr}"; do
    owner=$(dpkg -S "$candidate" 2>/dev/null | head -n 1 | sed 's/[:,].*//') && [ -n "$owner" ] && break
  done
  [ -n "$owner" ] && [ -n "${versioned[$owner]:-}" ] ||
    { echo "FAIL: $soname comes from '$owner', which Depends ($depends) does not name with a version" >&2; exit 1; }
done
grep -Eq '(^|, )fonts-noto-cjk(,|$| )' <<<"$depends" ||
  { echo "FAIL: Depends does not name the window's font: $depends" >&2; exit 1; }
rm -rf "$work/unpacked"

echo "Installing $(basename "$deb") with apt"
ours=yes
apt_get install --no-install-recommends "$deb" >"$work/apt.log" || { cat "$work/apt.log" >&2; exit 1; }
installed || { echo "FAIL: dpkg does not list baksweep as installed" >&2; exit 1; }
[ "$(command -v baksweep)" = /usr/bin/baksweep ] ||
  { echo "FAIL: baksweep on the PATH is '$(command -v baksweep)', not /usr/bin/baksweep" >&2; exit 1; }

user=nobody
group=$(id -gn "$user")

# What a user finds of it: its version, and its manual page where man looks.
got=$(setpriv --reuid="$user" --regid="$group" --clear-groups env -i PATH=/usr/bin:/bin \
  baksweep --version 2>&1) || { echo "FAIL: baksweep --version: $got" >&2; exit 1; }
grep -qF "$version" <<<"$got" || { echo "FAIL: baksweep --version says '$got', not $version" >&2; exit 1; }
if command -v man >/dev/null; then
  [ "$(man -w baksweep 2>/dev/null)" = /usr/share/man/man1/baksweep.1.gz ] ||
    { echo "FAIL: man does not find the page baksweep(1)" >&2; exit 1; }
fi
# Where the desktop looks: the icon theme (at any size, through the scalable
# icon) and the file managers' context menus on a folder.
for file in /usr/share/icons/hicolor/scalable/apps/baksweep.svg /usr/share/icons/hicolor/256x256/apps/baksweep.png \
  /usr/share/kio/servicemenus/baksweep.desktop /usr/share/file-manager/actions/baksweep.desktop \
  /usr/share/nemo/actions/baksweep.nemo_action; do
  [ -f "$file" ] || { echo "FAIL: the installed package has no $file" >&2; exit 1; }
done
tests/package/check-file-manager-menus.sh / || exit 1
sigterm_bit=$((1 << (15 - 1)))

# Whether process $1 handles SIGTERM by now: waits up to 30 s for it; false
# once the process is gone.
handles_sigterm() {
  for _ in $(seq 300); do
    mask=$(sed -n 's/^SigCgt:\s*//p' "/proc/$1/status" 2>/dev/null || true)
    [ -n "$mask" ] && (((16#$mask & sigterm_bit) != 0)) && return 0
    kill -0 "$1" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}

# Starts the installed program as $user from its menu entry, as a desktop
# does (gio runs the entry's Exec line), closes it with SIGTERM once it
# handles that signal, and checks that it has gone. gio does not wait for
# the program, so it is found by its name among the user's processes.
run_from_menu() {
  if ! env -i PATH=/usr/bin:/bin QT_QPA_PLATFORM=offscreen "$@" \
    setpriv --reuid="$user" --regid="$group" --clear-groups \
    gio launch /usr/share/applications/baksweep.desktop >"$work/menu.log" 2>&1; then
    cat "$work/menu.log" >&2
    echo "FAIL: gio could not start the program from its menu entry" >&2
    return 1
  fi
  local pid=""
  for _ in $(seq 300); do
    pid=$(pgrep -n -u "$user" -x baksweep || true)
    [ -z "$pid" ] || break
    sleep 0.1
  done
  program_pid=$pid
  if [ -z "$pid" ] || ! handles_sigterm "$pid"; then
    cat "$work/menu.log" >&2
    echo "FAIL: the program started from its menu entry never came to handle SIGTERM" >&2
    return 1
  fi
  kill -TERM "$pid"
  for _ in $(seq 300); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  program_pid=""
  if kill -0 "$pid" 2>/dev/null; then
    echo "FAIL: the program started from its menu entry did not end at SIGTERM" >&2
    return 1
  fi
}

# The user's runtime folder, as a login gives one: the window's socket and
# lock stay in it, not in the machine's /tmp.
home=$work/menu
install -d -o "$user" -g "$group" "$home"
install -d -o "$user" -g "$group" -m 700 "$home/run"
run_from_menu HOME="$home" XDG_RUNTIME_DIR="$home/run"
if ! cmp -s "$home/.config/baksweep/bak.lst" <(printf 'bak\tTrue\r\nxlk\tTrue\r\n\r\n'); then
  echo "FAIL: the program started from its menu did not save the default list under ~/.config" >&2
  exit 1
fi

# The package's own tests on the installed package, as Debian's CI runs them.
echo "Running the autopkgtest on the installed package"
autopkgtest --no-built-binaries "$(dirname "$changes")/baksweep_$version.dsc" -- null >"$work/autopkgtest.log" 2>&1 ||
  { cat "$work/autopkgtest.log" >&2; echo "FAIL: the autopkgtest fails" >&2; exit 1; }
grep -E '^[a-z-]+ +(PASS|FAIL|SKIP|FLAKY)' "$work/autopkgtest.log" | sort -u >&2
if [ -e /usr/bin/bak.lst ]; then
  echo "FAIL: the installed program wrote a list beside itself" >&2
  exit 1
fi

apt_get purge baksweep >"$work/apt.log" || { cat "$work/apt.log" >&2; exit 1; }
if installed || [ -e /usr/bin/baksweep ] || [ -e /usr/share/metainfo/io.github.baksweep.BakSweep.metainfo.xml ]; then
  echo "FAIL: the package is not fully removed" >&2
  exit 1
fi
echo "The package installs, the installed program starts and closes, and the package is removed again"
