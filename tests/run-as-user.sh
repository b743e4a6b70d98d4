#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a test program as an ordinary user, where permission bits bite: as
# root (as CI runs) it drops to "nobody" with setpriv; as anyone else it runs
# the program as it is. The program's temporary trees go to a folder that
# user may write in.
set -euo pipefail
program=$(realpath "$1")
shift

if [ "$(id -u)" -ne 0 ]; then
  exec "$program" "$@"
fi

user=65534
group=65534
as_user=(setpriv --reuid="$user" --regid="$group" --clear-groups --reset-env)
work=$(dirname "$program")/tmp-as-user
mkdir -p "$work"
chmod 1777 "$work"
# A checkout in a folder the user cannot reach: run a copy from elsewhere.
if ! "${as_user[@]}" test -x "$program" -a -w "$work"; then
  work=$(mktemp -d /var/tmp/baksweep-as-user.XXXXXX)
  chmod 1777 "$work"
  cp "$program" "$work/"
  program=$work/$(basename "$program")
  trap 'rm -rf "$work"' EXIT
fi
# A folder anyone may write, sticky, owned by a third user, where root has
# planted a link named bak.lst: the tests check that the user never follows
# it. Only root can make such a link for them.
planted=$work/planted
rm -rf "$planted" "$work/planted-target"
mkdir "$planted"
ln -s "$work/planted-target" "$planted/bak.lst"
chown 65533:65533 "$planted"
chmod 1777 "$planted"
# The sanitizers' suppression file must be readable by that user too.
if [[ "${LSAN_OPTIONS:-}" =~ suppressions=([^:]*) ]]; then
  cp "${BASH_REMATCH[1]}" "$work/lsan.supp"
  chmod 644 "$work/lsan.supp"
  LSAN_OPTIONS=${LSAN_OPTIONS/suppressions=${BASH_REMATCH[1]}/suppressions=$work/lsan.supp}
fi
# The suite's temporary folder is kept, so that what the user's programs
# leave in it is seen there.
"${as_user[@]}" env QT_QPA_PLATFORM=offscreen BAKSWEEP_TEST_TMP="$work" BAKSWEEP_TEST_PLANTED="$planted" \
  ${TMPDIR:+TMPDIR="$TMPDIR"} \
  ${ASAN_OPTIONS:+ASAN_OPTIONS="$ASAN_OPTIONS"} ${UBSAN_OPTIONS:+UBSAN_OPTIONS="$UBSAN_OPTIONS"} \
  ${LSAN_OPTIONS:+LSAN_OPTIONS="$LSAN_OPTIONS"} ${ASAN_SYMBOLIZER_PATH:+ASAN_SYMBOLIZER_PATH="$ASAN_SYMBOLIZER_PATH"} \
  "$program" "$@"
