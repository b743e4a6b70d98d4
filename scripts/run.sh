#!/usr/bin/env bash
# Builds BakSweep and opens its window. Does its own set-up on a fresh machine.
set -euo pipefail
cd "$(dirname "$0")/.."

# The window's texts are Japanese, half-width katakana included.
read -ra extra <<<"$(scripts/japanese-font-packages.sh)"
scripts/install-deps.sh "${extra[@]}"

build=${BUILD_DIR:-build}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" -j"$(nproc)" --target baksweep
exec "$build/app/baksweep"
