#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the Debian packages that building and testing BakSweep need,
# asking apt only when one of them is missing.
#
#   scripts/install-deps.sh [--program] [PACKAGE...]
#
# --program installs only what building and running the program needs (no
# test framework, no clang, no llvm); further packages may be named.
set -euo pipefail

program=(
  build-essential cmake pkg-config
  qt6-base-dev libicu-dev
  # The window's font, and Qt's own texts (box buttons) in the user's language.
  fonts-noto-cjk fontconfig qt6-translations-l10n
  # The window on Wayland without XWayland.
  qt6-wayland
)
tests=(
  libgtest-dev googletest
  libglib2.0-bin gvfs dbus-daemon dbus-bin trash-cli e2fsprogs util-linux mount
  # A script's reader of the run records (JSON Lines).
  jq
  clang-14 libclang-rt-14-dev llvm-14
  clang-format
  dpkg-dev file appstream desktop-file-utils man-db
  # The window read over the accessibility bus, on an X display of its own;
  # what Orca would speak of it (on the desktop of the window manager below).
  xvfb at-spi2-core python3-pyatspi orca
  lintian devscripts librsvg2-bin imagemagick
  # The Debian packages made the Debian way, their autopkgtest (on a virtual
  # screen: xvfb-run needs xauth), and the licence of every file checked.
  debhelper autopkgtest xauth reuse
  weston
  # A screen and the accessibility bus, where tests read the real program's boxes.
  xvfb at-spi2-core
  # A window manager that places the windows and their boxes, as a desktop's
  # does, and xprop to see it has taken the screen.
  openbox x11-utils
)

packages=("${program[@]}")
if [ "${1:-}" = "--program" ]; then
  shift
else
  packages+=("${tests[@]}")
fi
packages+=("$@")

# One question to dpkg for all of them: the developer's loop runs this each
# time, and a dpkg-query for each package took most of a second.
declare -A installed=()
while read -r name want _ state; do
  [ "$want $state" = "install installed" ] && installed[$name]=1
done < <(dpkg-query -W -f='${Package} ${Status}\n' "${packages[@]}" 2>/dev/null || true)
missing=()
for p in "${packages[@]}"; do
  [ -n "${installed[$p]:-}" ] || missing+=("$p")
done

if ((${#missing[@]})); then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -q
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
