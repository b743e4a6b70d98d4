#include "platform/FilePattern.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <algorithm>

#include "platform/AsciiCase.h"

namespace {

bool IsAscii(std::string_view s) {
  return std::all_of(s.begin(), s.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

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

std::string FoldCase(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  if (IsAscii(text)) {
    for (const char c : text) out.push_back(AsciiLower(c));
    return out;
  }
  // Simple case folding, one character for one: "ß" stays "ß" rather than
  // becoming "ss", so a pattern never matches a name of other letters, and a
  // text's fold begins with the fold of every text it begins with. Bytes that
  // are not UTF-8 stay as they are.
  const auto length = static_cast<int32_t>(text.size());
  int32_t i = 0;
  while (i < length) {
    const int32_t start = i;
    UChar32 c;
    U8_NEXT(text.data(), i, length, c);
    if (c < 0) {
      out.append(text.data() + start, static_cast<std::size_t>(i - start));
      continue;
    }
    c = u_foldCase(c, U_FOLD_CASE_DEFAULT);
    char buffer[U8_MAX_LENGTH];
    int32_t n = 0;
    U8_APPEND_UNSAFE(buffer, n, c);
    out.append(buffer, static_cast<std::size_t>(n));
  }
  return out;
}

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
