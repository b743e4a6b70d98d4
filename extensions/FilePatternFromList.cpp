// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "extensions/FilePatternFromList.h"

#include "extensions/ExtensionList.h"
#include "platform/files/NativePath.h"
#include "util/TrimBlanks.h"

// Puts ";*." before the text of each entry it takes, then cuts the leading ";".
std::string FilePatternFromList(const ExtensionList& list) {
  std::string pattern;
  for (const ExtensionList::Entry& entry : list.Entries()) {
    if (!entry.checked || TrimBlanks(entry.text).isEmpty()) continue;
    pattern += ";*.";
    pattern += ToNative(entry.text);
  }
  // ";*.bak;*.xlk" becomes "*.bak;*.xlk"; on an empty string substr(1) would throw.
  return pattern.empty() ? pattern : pattern.substr(1);
}
