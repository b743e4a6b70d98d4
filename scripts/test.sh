#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds BakSweep and runs every test. Does its own set-up on a fresh machine.
#
#   scripts/test.sh          everything: the format check, the build and its
#                            tests, the Debian package installed and started,
#                            the program built with clang and its package
#                            contents checked, the tests again under the
#                            sanitizers, and a bounded fuzz run (what CI runs)
#   scripts/test.sh --quick  the developer's loop: the format check, the
#                            build where it stands and the tests labelled
#                            fast (ctest -L fast), about ten seconds after a
#                            change to one file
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
# Every file under the project's licence: reuse names each one that is not
# (scripts/add-licence-headers.sh gives them their lines).
reuse lint --quiet || {
  reuse lint | sed -n '/^# MISSING/,/^# SUMMARY/p' >&2
  echo "FAIL: files without copyright and licence (scripts/add-licence-headers.sh adds them)" >&2
  exit 1
}

build=${BUILD_DIR:-build}
configured() {
  grep -q '^BAKSWEEP_BUILD_TESTS:BOOL=ON$' "$build/CMakeCache.txt" 2>/dev/null
}
# Tests and benchmarks named on, as scripts/run.sh may have configured the
# same folder for the program alone. The quick loop keeps a folder already
# configured for the tests as it is (the build configures it again where a
# CMakeLists.txt changed): configuring takes seconds.
if ! ((quick)) || ! configured; then
  cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBAKSWEEP_WERROR="${BAKSWEEP_WERROR:-OFF}" \
    -DBAKSWEEP_BUILD_TESTS=ON -DBAKSWEEP_BUILD_BENCH=ON
fi
if ((quick)); then
  cmake --build "$build" -j"$(nproc)" --target test_programs
  ctest --test-dir "$build" --output-on-failure -j"$(nproc)" -L fast
  exit 0
fi
cmake --build "$build" -j"$(nproc)"
ctest --test-dir "$build" --output-on-failure -j"$(nproc)"

# The Debian package, installed with apt, started, closed and removed again.
scripts/test-package.sh "$build"

# The program once more with clang, which links unlike gcc.
scripts/test-clang.sh

# Once more under the sanitizers, and the bounded fuzz run.
scripts/test-sanitized.sh
