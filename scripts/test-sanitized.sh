#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds everything once more with clang under AddressSanitizer and
# UndefinedBehaviorSanitizer and runs every test there, then fuzzes the list
# file reader and the registration, and the reader of the run records, each
# for a bounded time from the committed seeds. Any sanitizer report, leak or fuzzer finding fails the script.
set -euo pipefail
cd "$(dirname "$0")/.."

build=${SANITIZE_BUILD_DIR:-build-asan}
fuzz_seconds=${FUZZ_SECONDS:-60}

export ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp
if [ -x /usr/lib/llvm-14/bin/llvm-symbolizer ]; then
  export ASAN_SYMBOLIZER_PATH=/usr/lib/llvm-14/bin/llvm-symbolizer
fi

CC=clang-14 CXX=clang++-14 cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DBAKSWEEP_WERROR="${BAKSWEEP_WERROR:-OFF}" \
  -DBAKSWEEP_SANITIZE=ON -DBAKSWEEP_FUZZ=ON
cmake --build "$build" -j"$(nproc)"
ctest --test-dir "$build" --output-on-failure -j"$(nproc)"

# New inputs the fuzzer finds stay in the build folder; the seeds in the
# repository are only read.
fuzz() {
  local target=$1 seeds=$2 what=$3
  mkdir -p "$build/fuzz-corpus-$target" "$build/fuzz-artifacts"
  echo "Fuzzing $what for ${fuzz_seconds} s"
  "$build/fuzz/$target" -max_total_time="$fuzz_seconds" -timeout=10 -rss_limit_mb=4096 \
    -artifact_prefix="$build/fuzz-artifacts/" -print_final_stats=1 \
    "$build/fuzz-corpus-$target" "$seeds" 2>"$build/$target.log" || {
    tail -n 60 "$build/$target.log"
    echo "The fuzzer found a fault; the input is in $build/fuzz-artifacts/" >&2
    exit 1
  }
  grep -E '^(Done|stat::)' "$build/$target.log"
}
fuzz list_file_fuzz fuzz/corpus "the list file and the registration"
fuzz record_fuzz fuzz/record-corpus "the reader of the run records"
