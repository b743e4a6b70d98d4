#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
# SPDX-License-Identifier: GPL-3.0-or-later

# Gives every file of the checkout that can hold a comment the project's
# copyright and licence lines (REUSE's SPDX tags) at its top, after a "#!"
# line or an XML declaration; a file that has them already is left as it is,
# so this may run again at any time. Files that cannot hold a comment (images,
# the fuzz corpus, Debian's changelog, ...) are covered in .reuse/dep5
# instead. Ends with 1, naming them, when a file has a kind this script knows
# no comment for and .reuse/dep5 does not cover it. `reuse lint` checks the
# outcome (scripts/test.sh runs it).
#   scripts/add-licence-headers.sh
set -euo pipefail
cd "$(dirname "$0")/.."

# The tags' names apart from their values, so that this script's own lines
# are not read as its licence.
spdx=SPDX
copyright="$spdx-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>"
licence="$spdx-License-Identifier: GPL-3.0-or-later"

# The comment that each kind of file takes, as its opening and closing.
comment_of() { # comment_of <path>: prints "open|close", or nothing
  case "$1" in
    *.cpp | *.h | *.h.in) echo "// |" ;;
    *.sh | *.py | *.cmake | */CMakeLists.txt | CMakeLists.txt | *.desktop | *.nemo_action | *.supp | \
      .gitignore | .clang-format | .ci/* | debian/rules | debian/control | debian/tests/* | \
      debian/source/lintian-overrides)
      echo "# |"
      ;;
    *.xml | *.svg | *.qrc | *.md) echo "<!-- | -->" ;;
    *.1) echo '.\" |' ;;
  esac
}

# The paths .reuse/dep5 covers, as shell patterns.
covered=()
while read -r key value; do
  [ "$key" = "Files:" ] || continue
  read -ra patterns <<<"$value"
  covered+=("${patterns[@]}")
done < <(sed -n 's/^\(Files:\) *\(.*\)/\1 \2/p' .reuse/dep5)
is_covered() {
  local pattern
  for pattern in "${covered[@]}"; do
    # shellcheck disable=SC2053 # a pattern, matched as one
    [[ $1 == $pattern ]] && return 0
  done
  return 1
}

unknown=()
while IFS= read -r -d '' path; do
  [ -f "$path" ] && [ ! -L "$path" ] || continue
  case "$path" in LICENSE | LICENSES/* | .reuse/*) continue ;; esac
  is_covered "$path" && continue
  head -n 8 "$path" | grep -q "$spdx-License-Identifier:" && continue
  style=$(comment_of "$path")
  if [ -z "$style" ]; then
    unknown+=("$path")
    continue
  fi
  open=${style%%|*}
  close=${style#*|}
  header=$(printf '%s%s%s\n%s%s%s' "$open" "$copyright" "$close" "$open" "$licence" "$close")
  first=$(head -n 1 "$path")
  temp=$(mktemp "$path.XXXXXX")
  # The first line stays first where the file's format wants it there.
  # A blank line sets the tags apart, but in a manual page, where it would
  # be a blank line of the page.
  case "$path" in *.1) ;; *) header+=$'\n' ;; esac
  case "$first" in
    '#!'* | '<?xml'* | '<!DOCTYPE'*) { echo "$first"; echo "$header"; tail -n +2 "$path"; } >"$temp" ;;
    *) { echo "$header"; cat "$path"; } >"$temp" ;;
  esac
  chmod --reference="$path" "$temp"
  mv "$temp" "$path"
  echo "$path"
done < <(git ls-files -z --cached --others --exclude-standard)

if ((${#unknown[@]})); then
  echo "No comment known for these files; give their kind a comment here or cover them in .reuse/dep5:" >&2
  printf '  %s\n' "${unknown[@]}" >&2
  exit 1
fi
