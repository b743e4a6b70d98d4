#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the program once with clang and checks what its package would be
# made of: clang links differently from gcc (it records every library named
# on the link line unless told otherwise), so a program that is right with
# gcc can still pull needless libraries into the package with clang. Only the
# program is built; the tests stay gcc's.
set -euo pipefail
cd "$(dirname "$0")/.."

build=${CLANG_BUILD_DIR:-build-clang}

CC=clang-14 CXX=clang++-14 cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DBAKSWEEP_WERROR="${BAKSWEEP_WERROR:-OFF}" -DBAKSWEEP_BUILD_TESTS=ON -DBAKSWEEP_BUILD_BENCH=OFF
cmake --build "$build" -j"$(nproc)" --target baksweep
ctest --test-dir "$build" --output-on-failure -R '^package_contents$' --no-tests=error
