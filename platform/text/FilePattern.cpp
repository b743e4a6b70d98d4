// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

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

// Whether name, its bytes folded by fold, ends with tail (folded already).
template <typename Fold>
bool EndsWith(std::string_view name, std::string_view tail, Fold fold) {
  if (tail.size() > name.size()) return false;
  const std::string_view last = name.substr(name.size() - tail.size());
  return std::equal(tail.begin(), tail.end(), last.begin(),
                    [&](char t, char n) { return t == fold(n); });
}

template <typename Fold>
bool MatchesOne(const std::string& pattern, bool endsWith, std::string_view name, Fold fold) {
  return endsWith ? EndsWith(name, std::string_view(pattern).substr(1), fold)
                  : GlobMatch(pattern, name, fold);
}

}  // namespace

FilePattern::FilePattern(std::string_view patterns) {
  std::size_t start = 0;
  for (;;) {
    const std::size_t semicolon = patterns.find(';', start);
    const std::string_view one = patterns.substr(start, semicolon - start);
    if (!one.empty()) {
      std::string folded = FoldCase(one);
      const bool endsWith =
          !folded.empty() && folded.front() == '*' && folded.find('*', 1) == std::string::npos;
      patterns_.push_back(One{std::move(folded), endsWith});
    }
    if (semicolon == std::string_view::npos) break;
    start = semicolon + 1;
  }
}

bool FilePattern::Matches(std::string_view name) const {
  // Most names are ASCII: they fold byte by byte while they are compared,
  // with no copy of the name.
  if (IsAscii(name)) {
    return std::any_of(patterns_.begin(), patterns_.end(), [&](const One& p) {
      return MatchesOne(p.folded, p.endsWith, name, AsciiLower<char>);
    });
  }
  const std::string folded = FoldCase(name);
  return std::any_of(patterns_.begin(), patterns_.end(), [&](const One& p) {
    return MatchesOne(p.folded, p.endsWith, folded, [](char c) { return c; });
  });
}
