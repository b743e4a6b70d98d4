#include "platform/text/FilePattern.h"

#include <algorithm>

#include "platform/text/AsciiCase.h"
#include "platform/text/FoldCase.h"

namespace {

// "*" matches any run of characters; everything else matches itself. The
// name's bytes go through fold first (the pattern is folded already).
template <typename Fold>
bool GlobMatch(std::string_view pattern, std::string_view name, Fold fold) {
  std::size_t p = 0, n = 0, starP = std::string_view::npos, starN = 0;
  while (n < name.size()) {
    if (p < pattern.size() && pattern[p] == '*') {
      starP = p++;
      starN = n;
    } else if (p < pattern.size() && pattern[p] == fold(name[n])) {
      ++p;
      ++n;
    } else if (starP != std::string_view::npos) {
      p = starP + 1;
      n = ++starN;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

}  // namespace

FilePattern::FilePattern(std::string_view patterns) {
  std::size_t start = 0;
  for (;;) {
    const std::size_t semicolon = patterns.find(';', start);
    const std::string_view one = patterns.substr(start, semicolon - start);
    if (!one.empty()) folded_.push_back(FoldCase(one));
    if (semicolon == std::string_view::npos) break;
    start = semicolon + 1;
  }
}

bool FilePattern::Matches(std::string_view name) const {
  // Most names are ASCII: they fold byte by byte while they are compared,
  // with no copy of the name.
  if (IsAscii(name)) {
    return std::any_of(folded_.begin(), folded_.end(),
                       [&](const std::string& p) { return GlobMatch(p, name, AsciiLower<char>); });
  }
  const std::string folded = FoldCase(name);
  return std::any_of(folded_.begin(), folded_.end(), [&](const std::string& p) {
    return GlobMatch(p, folded, [](char c) { return c; });
  });
}
