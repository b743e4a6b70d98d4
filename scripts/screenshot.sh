#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
# SPDX-License-Identifier: GPL-3.0-or-later

# Opens BakSweep's window on a virtual X screen and takes four pictures of
# it, as the window manager frames it:
#   <folder>/window-idle.png       the window as it opens, the pointer over File1
#   <folder>/window-busy.png       the window during a run, the cancel button shown
#   <folder>/window-question.png   the question for a folder given on its command
#                                  line, over the window, its count done
#   <folder>/window-after-run.png  the window right after the real trash run of
#                                  that folder, answered はい, the run's line in
#                                  the status bar
# The folder is docs/ unless one is given. Does its own set-up on a fresh
# machine.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
out=$(realpath -m "${1:-docs}")

scripts/install-deps.sh xvfb xauth x11-utils xdotool imagemagick openbox

build=$(realpath -m "${BUILD_DIR:-build}")
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j"$(nproc)" --target baksweep baksweep_screenshot_form

work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work" "$(dirname "$tree")"
}
trap cleanup EXIT

# A folder for File1 to list, as a user's folder might look.
folder="$work/見積り"
mkdir -p "$folder"
for name in 見積書.xls 見積書.xlk 議事録.doc 議事録.doc.bak ﾒﾓ.txt ﾒﾓ.txt.bak readme.txt; do
  : >"$folder/$name"
done
# A tree for the real run, on the disk of the build folder: a trash needs a
# file system kept on disk.
tree="$(mktemp -d -p "$build")/見積り"
mkdir -p "$tree/旧版"
for name in 見積書.xls 見積書.xlk 議事録.doc 議事録.doc.bak ﾒﾓ.txt.bak 旧版/見積書_v1.xls \
  旧版/見積書_v1.xls.bak 旧版/見積書_v1.xlk; do
  : >"$tree/$name"
done
# The program's own folder is a copy, so the list file it may keep beside
# itself stays out of the build folder.
mkdir -p "$work/bin"
cp "$build/app/baksweep" "$build/tools/baksweep_screenshot_form" "$work/bin/"

display=""
for n in $(seq 90 120); do
  if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ]; then
    display=":$n"
    break
  fi
done
[ -n "$display" ] || { echo "no free X display number" >&2; exit 1; }

Xvfb "$display" -screen 0 640x400x24 -dpi 96 -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
export DISPLAY=$display
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
xdpyinfo >/dev/null 2>&1 || { cat "$work/xvfb.log" >&2; exit 1; }
xsetroot -solid '#3a6ea5' 2>/dev/null || true
HOME="$work" openbox >"$work/openbox.log" 2>&1 &
pids+=($!)
sleep 1

# Starts a program in the folder and waits for its framed window: sets
# program (its process) and window (its window id).
program="" window=""
open_window() {
  # As a Japanese user sees it: Qt's own texts, the order of the names.
  (cd "$folder" && exec env HOME="$work" XDG_CONFIG_HOME="$work/.config" XDG_STATE_HOME="$work/.local/state" \
    LANG=ja_JP.UTF-8 LC_ALL=ja_JP.UTF-8 LANGUAGE=ja "$@") \
    >>"$work/program.log" 2>&1 &
  program=$!
  pids+=("$program")
  window=$(timeout 20 xdotool search --sync --onlyvisible --pid "$program" | head -n1)
  [ -n "$window" ] || { cat "$work/program.log" >&2; exit 1; }
  for _ in $(seq 50); do
    xprop -id "$window" _NET_FRAME_EXTENTS | grep -q = && return
    sleep 0.1
  done
  echo "the window manager did not frame the window" >&2
  exit 1
}

close_window() {
  kill "$program"
  wait "$program" 2>/dev/null || true
}

# The centre of File1 (60, 1440, 1935 by 1530 twips) at 96 dpi.
over_file_list() { xdotool mousemove --window "$1" 68 147; }

# Pictures a window with the frame that the window manager puts around it.
shoot() {
  local x y w h l r t b
  x=$(xwininfo -id "$1" | awk '/Absolute upper-left X/ {print $4}')
  y=$(xwininfo -id "$1" | awk '/Absolute upper-left Y/ {print $4}')
  w=$(xwininfo -id "$1" | awk '/Width:/ {print $2}')
  h=$(xwininfo -id "$1" | awk '/Height:/ {print $2}')
  IFS=', ' read -r l r t b < <(xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= //')
  mkdir -p "$out"
  import -silent -window root -crop "$((w + l + r))x$((h + t + b))+$((x - l))+$((y - t))" \
    +repage "$2"
  echo "wrote $2"
}

open_window "$work/bin/baksweep"
sleep 1
over_file_list "$window"
sleep 0.5
shoot "$window" "$out/window-idle.png"
close_window

# The busy state begins once the pointer has left its hint on the bar, as
# after a drop onto File1.
open_window "$work/bin/baksweep_screenshot_form" 1500
sleep 0.5
over_file_list "$window"
sleep 2
shoot "$window" "$out/window-busy.png"
close_window

# A real run, into the trash of the program's own home, of the folder given
# on the command line, after its question (the box is the window that has
# one it stands for), answered with Y; the pointer is off the window, so no
# hint replaces the run's line.
xdotool mousemove 630 390
open_window "$work/bin/baksweep" "$tree"
question="" main=""
for _ in $(seq 50); do
  for id in $(xdotool search --onlyvisible --pid "$program"); do
    if xprop -id "$id" WM_TRANSIENT_FOR | grep -q 'window id'; then question=$id; else main=$id; fi
  done
  [ -n "$question" ] && [ -n "$main" ] && break
  sleep 0.1
done
[ -n "$question" ] || { echo "no question for the folder given" >&2; exit 1; }
sleep 1
shoot "$question" "$out/window-question.png"
xdotool key --window "$question" y
sleep 2
shoot "$main" "$out/window-after-run.png"
close_window
