#!/usr/bin/env bash
# Prints the Debian packages to install so that the window's Japanese texts
# render: a font that covers Japanese, half-width katakana (U+FF61 to U+FF9F)
# and the middle dot U+30FB included. Prints nothing when one is installed.
set -euo pipefail
if ! command -v fc-list >/dev/null ||
  [ -z "$(fc-list ':lang=ja:charset=ff61-ff9f 30fb' family 2>/dev/null)" ]; then
  echo fonts-noto-cjk fontconfig
fi
