#!/usr/bin/env bash
# Makes the Debian package as users get it (scripts/package.sh, a release
# build with Debian's hardening flags, in the folder deb/ of the given
# build folder), checks it with lintian and hardening-check, installs it on
# this machine with apt, starts the installed program offscreen as an
# ordinary user and closes it as a log-out would (SIGTERM), checks that it
# saved its list under that user's XDG config folder, and removes the
# package again, also when a check fails. Needs root (or sudo).
#   scripts/test-package.sh [build folder]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}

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

echo "Making the package with scripts/package.sh in $build/deb"
scripts/package.sh "$build/deb" >"$work/package.log" 2>&1 || { cat "$work/package.log" >&2; exit 1; }
deb=$(tail -n 1 "$work/package.log")
version=$(dpkg-deb -f "$deb" Version)

# Not one tag of lintian's, at any level; and the program built with every
# hardening feature that dpkg-buildflags gives on Debian 12 (control-flow
# protection, -fcf-protection, it does not give).
lintian -EIL +pedantic --fail-on error,warning,info,pedantic "$deb" >"$work/lintian.log" 2>&1 ||
  { cat "$work/lintian.log" >&2; echo "FAIL: lintian tags the package" >&2; exit 1; }
if grep -v '^running with root privileges' "$work/lintian.log" | grep .; then
  echo "FAIL: lintian tags the package" >&2
  exit 1
fi
dpkg-deb -x "$deb" "$work/unpacked"
hardening-check --nocfprotection "$work/unpacked/usr/bin/baksweep" >&2 ||
  { echo "FAIL: the packed program lacks a hardening feature" >&2; exit 1; }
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

# Starts the installed program as $user with the given environment, closes
# it with SIGTERM once it handles that signal, and checks it exited with 0.
run_installed() {
  env -i PATH=/usr/bin:/bin QT_QPA_PLATFORM=offscreen "$@" \
    setpriv --reuid="$user" --regid="$group" --clear-groups baksweep \
    >"$work/program.log" 2>&1 &
  program_pid=$!
  if ! handles_sigterm "$program_pid"; then
    cat "$work/program.log" >&2
    echo "FAIL: the installed program never came to handle SIGTERM" >&2
    return 1
  fi
  kill -TERM "$program_pid"
  local rc=0
  wait "$program_pid" || rc=$?
  program_pid=""
  if ((rc != 0)); then
    cat "$work/program.log" >&2
    echo "FAIL: the installed program exited with $rc after SIGTERM" >&2
    return 1
  fi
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

home_of() {
  install -d -o "$user" -g "$group" "$work/$1"
  echo "$work/$1"
}
failures=0
check() { # check <what> <file> <expected bytes, printf format>
  if ! cmp -s "$2" <(printf "$3"); then
    echo "FAIL: $1: $2 does not hold the expected list" >&2
    failures=$((failures + 1))
  fi
}

# A new user: the program starts with its two default extensions and saves
# them under ~/.config.
home=$(home_of fresh)
run_installed HOME="$home"
check "a new user's list" "$home/.config/baksweep/bak.lst" 'bak\tTrue\r\nxlk\tTrue\r\n\r\n'

# The same from the menu entry.
home=$(home_of menu)
run_from_menu HOME="$home"
check "the list of a start from the menu" "$home/.config/baksweep/bak.lst" 'bak\tTrue\r\nxlk\tTrue\r\n\r\n'

# A user with a list under XDG_CONFIG_HOME: it is read from there and saved
# back as it was, and nothing goes to ~/.config.
home=$(home_of seeded)
config=$(home_of seeded-config)
install -d -o "$user" -g "$group" "$config/baksweep"
printf 'tmp\tFalse\r\nbak\tTrue\r\n\r\n' >"$config/baksweep/bak.lst"
chown "$user:$group" "$config/baksweep/bak.lst"
run_installed HOME="$home" XDG_CONFIG_HOME="$config"
check "a user's own list" "$config/baksweep/bak.lst" 'tmp\tFalse\r\nbak\tTrue\r\n\r\n'
if [ -e "$home/.config" ]; then
  echo "FAIL: the program wrote into ~/.config although XDG_CONFIG_HOME is set" >&2
  failures=$((failures + 1))
fi

if [ -e /usr/bin/bak.lst ]; then
  echo "FAIL: the installed program wrote a list beside itself" >&2
  failures=$((failures + 1))
fi
((failures == 0)) || exit 1

apt_get purge baksweep >"$work/apt.log" || { cat "$work/apt.log" >&2; exit 1; }
if installed || [ -e /usr/bin/baksweep ] || [ -e /usr/share/metainfo/io.github.baksweep.BakSweep.metainfo.xml ]; then
  echo "FAIL: the package is not fully removed" >&2
  exit 1
fi
echo "The package installs, the installed program starts and closes, and the package is removed again"
