#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
# SPDX-License-Identifier: GPL-3.0-or-later

# Fails when a C++ file of the repository differs from what clang-format
# (with the root .clang-format) makes of it; prints where. Fix with
#   git ls-files '*.cpp' '*.h' | xargs clang-format -i
set -euo pipefail
cd "$(dirname "$0")/.."

git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run -Werror
