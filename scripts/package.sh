#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
# SPDX-License-Identifier: GPL-3.0-or-later

# Makes BakSweep's Debian source package and binary packages (the program
# and its -dbgsym) with dpkg-buildpackage, from a copy of the checkout's
# files in a folder of its own, so that no build folder of the checkout ends
# up in the source package. Prints the path of every file it made, one a
# line, the .changes last. Does its own set-up on a fresh machine.
#   scripts/package.sh [output folder]   (default: build-package in the
#                                         source folder; a relative folder
#                                         is taken from the current one)
set -euo pipefail
source_dir=$(realpath "$(dirname "$0")/..")
out=$(realpath -m "${1:-$source_dir/build-package}")
cd "$source_dir"

scripts/install-deps.sh --program debhelper dpkg-dev >&2

version=$(dpkg-parsechangelog -S Version)
tree=$out/baksweep-$version
rm -rf "$out"
mkdir -p "$tree"
# The checkout's files as they stand (changes not yet committed too), or,
# outside a git checkout (an unpacked source package), every file.
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  git ls-files -z --cached --others --exclude-standard |
    tar --null --files-from=- --ignore-failed-read -cf - 2>/dev/null | tar -xf - -C "$tree"
else
  tar --exclude=./debian/.debhelper -cf - . | tar -xf - -C "$tree"
fi

(cd "$tree" && dpkg-buildpackage --build=full --no-sign --jobs-try="$(nproc)") >"$out/build.log" 2>&1 ||
  { tail -n 50 "$out/build.log" >&2; echo "dpkg-buildpackage failed (log: $out/build.log)" >&2; exit 1; }
changes=$out/baksweep_${version}_$(dpkg --print-architecture).changes
[ -f "$changes" ] || { echo "dpkg-buildpackage made no $changes" >&2; exit 1; }
# The files the .changes lists, as dpkg-genchanges wrote them.
sed -n '/^Files:/,/^[^ ]/s/^ [0-9a-f]\{32\} [0-9]* [^ ]* [^ ]* //p' "$changes" | sed "s|^|$out/|"
echo "$changes"
