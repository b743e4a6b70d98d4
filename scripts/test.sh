#!/usr/bin/env bash
# Builds BakSweep and runs every test. Does its own set-up on a fresh machine.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh

build=${BUILD_DIR:-build}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" -j"$(nproc)"
ctest --test-dir "$build" --output-on-failure -j"$(nproc)"

# Once more under the sanitizers, and the bounded fuzz run.
scripts/test-sanitized.sh
