#!/usr/bin/env bash
# Builds BakSweep and runs every test. Does its own set-up on a fresh machine.
#
#   scripts/test.sh          everything: the format check, the build and its
#                            tests, the Debian package installed and started,
#                            the tests again under the sanitizers, and a
#                            bounded fuzz run (what CI runs)
#   scripts/test.sh --quick  the format check, the build and its tests only:
#                            the developer's loop
#
# BAKSWEEP_WERROR=ON turns compiler warnings into errors (CI sets it).
set -euo pipefail
cd "$(dirname "$0")/.."

quick=0
case "${1:-}" in
  --quick) quick=1 ;;
  "") ;;
  *)
    echo "usage: $0 [--quick]" >&2
    exit 2
    ;;
esac

scripts/install-deps.sh

scripts/check-format.sh

build=${BUILD_DIR:-build}
# Tests and benchmarks named on, as scripts/run.sh may have configured the
# same folder for the program alone.
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBAKSWEEP_WERROR="${BAKSWEEP_WERROR:-OFF}" \
  -DBAKSWEEP_BUILD_TESTS=ON -DBAKSWEEP_BUILD_BENCH=ON
cmake --build "$build" -j"$(nproc)"
ctest --test-dir "$build" --output-on-failure -j"$(nproc)"

((quick)) && exit 0

# The Debian package, installed with apt, started, closed and removed again.
scripts/test-package.sh "$build"

# Once more under the sanitizers, and the bounded fuzz run.
scripts/test-sanitized.sh
