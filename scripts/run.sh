#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds BakSweep and opens its window. Does its own set-up on a fresh machine.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh --program

build=${BUILD_DIR:-build}
# Only the program: the tests and the benchmarks are not configured, so
# their packages are not needed.
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DBAKSWEEP_BUILD_TESTS=OFF -DBAKSWEEP_BUILD_BENCH=OFF
cmake --build "$build" -j"$(nproc)" --target baksweep
exec "$build/app/baksweep"
