#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
# SPDX-License-Identifier: GPL-3.0-or-later

# Starts the real program as a screen reader meets it and checks what the
# desktop's accessibility bus says of its window:
#
#   run-atspi-check.sh PROGRAM AT_SPI_BUS_LAUNCHER PYTHON3 CHECKER [WINDOW_MANAGER]
#
# With a window manager, the screen has one that places windows and their
# boxes, as a desktop's does; without, windows stand where they ask to.
#
# Everything is the test's own: a session bus (dbus-run-session) with the
# AT-SPI bus launcher on it, an X display of its own number (Xvfb picks a
# free one), a home, a runtime folder and a copy of the program in a folder
# of its own, so that its bak.lst touches no other test's.
#
# Where the check reads what a screen reader says, BAKSWEEP_ATSPI_ORCA names
# orca-with-log.py, and Orca's log is handed to the check as ORCA_LOG.
set -euo pipefail
program=$1
bus_launcher=$2
python=$3
checker=$4
window_manager=${5:-}

if [ -z "${BAKSWEEP_ATSPI_SESSION:-}" ]; then
  BAKSWEEP_ATSPI_SESSION=1 exec dbus-run-session -- "$0" "$@"
fi

work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

mkdir -p "$work/bin" "$work/home" "$work/run" "$work/folder"
chmod 700 "$work/run"
cp "$program" "$work/bin/baksweep"
: >"$work/folder/report.doc.bak"

export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share" XDG_STATE_HOME="$work/home/.local/state"
export XDG_RUNTIME_DIR="$work/run"

# Xvfb writes the number of the display it took to the descriptor. It stays
# as it is when its last client leaves (-noreset): a server starting over
# after each short-lived client (xprop, the bus launcher) now and then
# refused the next one that came meanwhile, the window manager or the
# program, while a dozen other servers were starting beside it.
exec 5>"$work/display"
Xvfb -displayfd 5 -noreset -screen 0 640x480x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
exec 5>&-
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { cat "$work/xvfb.log" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$work/display")"

if [ -n "$window_manager" ]; then
  "$window_manager" >"$work/wm.log" 2>&1 &
  pids+=($!)
  # A window manager of the desktop's conventions names itself on the root
  # window once it manages the screen.
  wm_up() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
  for _ in $(seq 100); do wm_up && break; sleep 0.1; done
  wm_up || { cat "$work/xvfb.log" "$work/wm.log" >&2; exit 1; }
fi

# The bus a screen reader and the program find through org.a11y.Bus; its
# socket goes into the runtime folder above.
"$bus_launcher" --launch-immediately >"$work/bus.log" 2>&1 &
pids+=($!)
bus_up() {
  dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q 'boolean true'
}
for _ in $(seq 100); do bus_up && break; sleep 0.1; done
bus_up || { cat "$work/bus.log" >&2; exit 1; }

if [ -n "${BAKSWEEP_ATSPI_ORCA:-}" ]; then
  # No speech is needed, only the log; nothing starts a speech server.
  export ORCA_LOG="$work/orca.log"
  GSETTINGS_BACKEND=memory SPEECHD_CMD=/bin/false \
    "$python" "$BAKSWEEP_ATSPI_ORCA" "$ORCA_LOG" "$work/orca" >"$work/orca.out" 2>&1 &
  pids+=($!)
  # Orca is listening once it has said so; a window that opened before
  # would not be presented as it opens.
  for _ in $(seq 600); do grep -q "SPEECH OUTPUT" "$ORCA_LOG" 2>/dev/null && break; sleep 0.1; done
  grep -q "SPEECH OUTPUT" "$ORCA_LOG" 2>/dev/null || { cat "$work/orca.out" >&2; exit 1; }
fi

(cd "$work/folder" && exec env QT_QPA_PLATFORM=xcb QT_ACCESSIBILITY=1 \
  QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$work/bin/baksweep") >"$work/program.log" 2>&1 &
program_pid=$!
pids+=("$program_pid")
# The checks find the program's folder from its process, which is the shell
# and then env for a moment before it is the program: handed to a check
# then, a check made its tree beside /usr/bin.
copy=$(realpath "$work/bin/baksweep")
for _ in $(seq 100); do
  [ "$(readlink "/proc/$program_pid/exe" 2>/dev/null)" = "$copy" ] && break
  sleep 0.1
done

status=0
"$python" "$checker" "$program_pid" || status=$?
if [ "$status" -ne 0 ]; then
  echo "--- program" >&2
  cat "$work/program.log" >&2
  if [ -n "${ORCA_LOG:-}" ]; then
    echo "--- what Orca said" >&2
    grep -a "SPEECH OUTPUT" "$ORCA_LOG" >&2 || true
  fi
fi
exit "$status"
