/*
 * Turns the selected list entries into one wildcard pattern in a single pass.
 */
#include "cleaning/FilePatternFromList.h"

#include "platform/files/NativePath.h"
#include "platform/interfaces/ExtensionListView.h"
#include "util/TrimBlanks.h"

std::string FilePatternFromList(const ExtensionListView& List1) {
  std::string pattern;
  for (int i = 0; i < List1.ListCount(); ++i) {
    const QString text = List1.List(i);
    if (!List1.Selected(i) || TrimBlanks(text).isEmpty()) continue;
    pattern += ";*.";
    pattern += ToNative(text);
  }
  // Drops the leading separator: ";*.bak;*.xlk" becomes "*.bak;*.xlk". On an empty string
  // substr(1) would throw.
  return pattern.empty() ? pattern : pattern.substr(1);
}
