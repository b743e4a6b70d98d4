#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the benchmark in Release and runs BakSweep beside GNU find, a floor
# walker and gio trash on fresh copies of the same trees; prints the table of
# medians and ratios and draws the plot. Takes about 55 minutes.
#
#   bench/run.sh [--dir FOLDER] [--reps N] [--quick]
#
# FOLDER (default: build-bench/bench-work) holds the trees; it must be on a
# real disk, not a tmpfs (the program's trash takes nothing there, and a
# tmpfs measures nothing of a disk's file system).
set -euo pipefail
cd "$(dirname "$0")/.."

build=${BENCH_BUILD_DIR:-build-bench}
work=""
reps=5
sizes=small,medium,large,flat
settle=5
while (($#)); do
  case "$1" in
    --dir) work=$2; shift 2 ;;
    --reps) reps=$2; shift 2 ;;
    --quick) reps=3; sizes=small,large,flat; settle=2; shift ;;
    *) echo "usage: $0 [--dir FOLDER] [--reps N] [--quick]" >&2; exit 2 ;;
  esac
done
work=${work:-$build/bench-work}

# gio for the trash's anchor, dbus-run-session for the runs with a session
# bus, gnuplot for the plot.
scripts/install-deps.sh libglib2.0-bin dbus-daemon gnuplot-nox findutils

cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DBAKSWEEP_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target bench_driver bench_window bench_collect bench_floor \
  bench_empty_window bench_same_controls_window bench_file_order bench_trash_names bench_history \
  baksweep >/dev/null

mkdir -p "$work"
work=$(cd "$work" && pwd)
case "$(stat -f -c %T "$work")" in
  tmpfs | ramfs) echo "$work is on a $(stat -f -c %T "$work"); give --dir on a real disk" >&2; exit 2 ;;
esac
bin=$(cd "$build/bench" && pwd)
rm -rf "$work/cases" "$work/results.tsv"

program=$(cd "$build/app" && pwd)/baksweep
driver() { "$bin/bench_driver" --bin "$bin" --work "$work" --reps "$reps" --program "$program" "$@"; }
echo "Trees and runs go to $work; every run is checked (progress on stderr)." >&2
# The trash first, before any mass delete of the other phases (see
# BenchDriver.cpp: new files are slow on ext4 shortly after mass deletes).
driver --phase trash --sizes small --settle "$settle"
# The same trash runs inside a session of their own with a session bus.
dbus-run-session -- "$bin/bench_driver" --bin "$bin" --work "$work" --reps "$reps" --program "$program" \
  --phase trash --sizes small --settle "$settle" --label bus
# The undo of the small tree's trash run, before any mass delete too.
driver --phase undo --sizes small --settle "$settle"
# What keeping the record of each run costs, each run with the record and
# without it side by side; its trash runs before any mass delete too.
driver --phase record >"$work/record-cost.md"
# Names that repeat (20,000 files of one name into a trash holding 20,000
# of it) and a small tree of distinct names, each beside gio trash; before
# the clean phase's mass delete, and after the same pause as the trash.
names_status=0
"$bin/bench_trash_names" --bin "$bin" --work "$work" --reps "$reps" --settle 65 \
  >"$work/trash-names.md" || names_status=$?
driver --phase clean
driver --phase startup
driver --phase collect --sizes small,large
driver --phase delete --sizes "$sizes"
# Without a window, deleting for good on 1, 2, 4, 8 and all cores.
driver --phase cli --sizes large
# File1's name order on one folder of 200,000 names.
"$bin/bench_file_order" "$work" 200000 "$reps" >"$work/file-order.txt"
# The longest the window stands still, in both modes (the trash's time per
# file does not matter here).
driver --phase gaps --sizes large,matching --reps 2

# The history of a run of 1,000,000 files, in the window and by --history ID,
# in a home of its own (its record and its trash are written there).
history_home="$work/history-home"
rm -rf "$history_home"
mkdir -p "$history_home/.local/share" "$history_home/.local/state" "$history_home/.config" \
  "$history_home/runtime"
chmod 700 "$history_home/runtime"
HOME="$history_home" XDG_DATA_HOME="$history_home/.local/share" \
  XDG_STATE_HOME="$history_home/.local/state" XDG_CONFIG_HOME="$history_home/.config" \
  XDG_RUNTIME_DIR="$history_home/runtime" QT_QPA_PLATFORM=offscreen \
  "$bin/bench_history" 1000000 "$program" >"$work/history.txt" 2>/dev/null
rm -rf "$history_home"

status=0
driver --phase report >"$work/report.md" || status=$?
(cd "$work" && gnuplot plot.gp) || echo "gnuplot failed; no plot" >&2
echo
echo "$(date +%F), $(nproc) cores, bench/run.sh ${reps} repetitions"
cat "$work/report.md"
echo
echo "The record of each run, kept and not kept (medians):"
cat "$work/record-cost.md"
echo
cat "$work/trash-names.md"
echo
cat "$work/file-order.txt"
echo
echo "The history of a run of 1,000,000 files (bench_history; the first vmhwm_kb is the bench"
echo "before --history ID, the second the window alone, the last the window with the history):"
cat "$work/history.txt"
echo
echo "Report: $work/report.md  Plot: $work/plot.png" >&2
[ "$names_status" -eq 0 ] || status=$names_status
exit $status
