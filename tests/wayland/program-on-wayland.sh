#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
# SPDX-License-Identifier: GPL-3.0-or-later

# The real program on a Wayland compositor, as a Wayland session without
# XWayland runs it: weston (headless) with a runtime folder of its own, the
# program through Qt's Wayland plugin. Its window must reach the
# compositor's screen (weston's own scene graph shows it, by the program's
# pid), a second start must be answered by it, and at SIGTERM it must save
# its list.
#   program-on-wayland.sh <program>
set -uo pipefail
program=$1

# Socket paths are short: the runtime folder is not in the build tree.
work=$(mktemp -d /tmp/baksweep-wayland-XXXXXX)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill -KILL "$pid" 2>/dev/null; done
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*" >&2
  for log in "$work"/*.log; do
    [ -s "$log" ] && { echo "--- $(basename "$log")"; cat "$log"; } >&2
  done
  exit 1
}

runtime=$work/runtime
mkdir -m 700 "$runtime" "$work/bin" "$work/home"
# A copy of the program in a folder of its own: its list is bak.lst beside it.
cp "$program" "$work/bin/baksweep"
display=wayland-baksweep
# The rest of the environment stays (a sanitizer build's options); no X
# display is left to fall back on.
session=(env -u DISPLAY -u QT_QPA_PLATFORM HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config"
  XDG_STATE_HOME="$work/home/.local/state"
  XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY="$display")

# --debug lets weston-debug read the scene graph.
"${session[@]}" weston --backend=headless-backend.so --socket="$display" --idle-time=0 --debug \
  --log="$work/weston.log" >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 200); do
  [ -S "$runtime/$display" ] && break
  sleep 0.1
done
[ -S "$runtime/$display" ] || fail "weston did not open its socket"

# Starts the program on the compositor; its pid goes to $started.
start() {
  "${session[@]}" QT_QPA_PLATFORM=wayland "$work/bin/baksweep" "$@" >>"$work/program.log" 2>&1 &
  started=$!
  pids+=("$started")
}
# The program catches SIGTERM only once its window is there and answers
# other starts.
sigterm_bit=$((1 << (15 - 1)))
wait_until_up() {
  for _ in $(seq 600); do
    mask=$(sed -n 's/^SigCgt:\s*//p' "/proc/$1/status" 2>/dev/null)
    [ -n "$mask" ] && (((16#$mask & sigterm_bit) != 0)) && return 0
    kill -0 "$1" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}
# The compositor's top-level windows of a process, as its scene graph lists
# them: "View 0 (role xdg_toplevel, PID 123, ..., top-level window 'BakSweep'
# of baksweep, ...)".
windows_of() {
  "${session[@]}" timeout 10 weston-debug scene-graph 2>/dev/null |
    grep -F "role xdg_toplevel, PID $1," | grep -cF "top-level window 'BakSweep' of baksweep"
}

start
window=$started
wait_until_up "$window" || fail "the program did not come up on the Wayland compositor"
grep -q '/platforms/libqwayland' "/proc/$window/maps" || fail "the program does not run through Qt's Wayland plugin"
mapped=0
for _ in $(seq 100); do
  mapped=$(windows_of "$window")
  ((mapped == 1)) && break
  sleep 0.1
done
((mapped == 1)) || fail "the compositor shows $mapped windows of the program, not its one window"
[ -e "$work/bin/bak.lst" ] && fail "the program wrote its list before it was closed"

# A second start hands over to the window and ends; the window stays, and
# no second window appears.
start
second=$started
for _ in $(seq 300); do
  kill -0 "$second" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$second" 2>/dev/null && fail "a second start was not answered"
wait "$second"
rc=$?
((rc == 0)) || fail "a second start exited with $rc"
kill -0 "$window" 2>/dev/null || fail "the window ended at a second start"
mapped=$(windows_of "$window")
((mapped == 1)) || fail "after a second start the compositor shows $mapped windows of the program"

# A log-out: SIGTERM closes the window, which saves its list.
kill -TERM "$window"
wait "$window"
rc=$?
((rc == 0)) || fail "the program exited with $rc after SIGTERM"
cmp -s "$work/bin/bak.lst" <(printf 'bak\tTrue\r\nxlk\tTrue\r\n\r\n') ||
  fail "the program did not save its list at SIGTERM"
echo "The program runs on Wayland: its window mapped, a second start was answered, its list saved at SIGTERM"
