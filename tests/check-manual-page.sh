#!/bin/sh
# SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
# SPDX-License-Identifier: GPL-3.0-or-later

# The manual page reads without a warning from groff under the C locale, on
# a UTF-8 terminal, on an ASCII one and for groff's default device: a
# character the device lacks, a bad request or a line troff cannot fill
# would be printed above the page each time someone opens it.
#   tests/check-manual-page.sh docs/baksweep.1
set -u
page="$1"
failed=0
check() {
  what="$1"
  shift
  said=$("$@" 2>&1 >/dev/null)
  if [ -n "$said" ]; then
    printf '%s:\n%s\n' "$what" "$said"
    failed=1
  fi
}
check "man on a UTF-8 terminal" env LANG=C MANWIDTH=80 man -l -Tutf8 "$page"
check "man on an ASCII terminal" env LANG=C MANWIDTH=80 man -l -Tascii "$page"
check "groff's own device, every warning" env LANG=C groff -ww -z -man "$page"
check "groff on a UTF-8 terminal, every warning" env LANG=C groff -ww -z -Tutf8 -man "$page"
exit "$failed"
