#!/usr/bin/env bash
# Builds the Debian package of BakSweep (cpack -G DEB) and prints its path.
# Does its own set-up on a fresh machine.
#   scripts/package.sh [build folder]     (default: build-package)
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh

build=${1:-build-package}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DBAKSWEEP_BUILD_TESTS=OFF -DBAKSWEEP_BUILD_BENCH=OFF
cmake --build "$build" -j"$(nproc)"
(cd "$build" && cpack -G DEB)
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
echo "$PWD/$build/baksweep_${version}_$(dpkg --print-architecture).deb"
