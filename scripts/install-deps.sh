#!/usr/bin/env bash
# Installs the Debian packages that building and testing BakSweep need,
# asking apt only when one of them is missing.
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  qt6-base-dev libicu-dev libglib2.0-dev
  libgtest-dev googletest
  clang-14 libclang-rt-14-dev llvm-14
  "$@"
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

if ((${#missing[@]})); then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -q
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
