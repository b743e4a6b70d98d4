#include "platform/FilePattern.h"

#include <unicode/ucasemap.h>
#include <unicode/utf8.h>

#include <algorithm>

namespace {

bool IsAscii(std::string_view s) {
  return std::all_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

bool IsValidUtf8(std::string_view s) {
  int32_t i = 0;
  const auto length = static_cast<int32_t>(s.size());
  while (i < length) {
    UChar32 c;
    U8_NEXT(s.data(), i, length, c);
    if (c < 0) return false;
  }
  return true;
}

char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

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

// One case map for the whole program: opening one costs more than folding a
// name. Its use is read-only, so any thread may share it.
const UCaseMap* FoldMap() {
  static const auto map = [] {
    UErrorCode status = U_ZERO_ERROR;
    UCaseMap* m = ucasemap_open(nullptr, U_FOLD_CASE_DEFAULT, &status);
    return U_FAILURE(status) ? nullptr : m;
  }();
  return map;
}

}  // namespace

std::string FoldCase(std::string_view text) {
  std::string out(text);
  if (IsAscii(text) || !IsValidUtf8(text)) {
    for (char& c : out) c = AsciiLower(c);
    return out;
  }
  const UCaseMap* map = FoldMap();
  if (!map) return out;
  UErrorCode status = U_ZERO_ERROR;
  std::string folded(text.size() * 3 + 4, '\0');
  const int32_t length =
      ucasemap_utf8FoldCase(map, folded.data(), static_cast<int32_t>(folded.size()), text.data(),
                            static_cast<int32_t>(text.size()), &status);
  if (U_FAILURE(status)) return out;
  folded.resize(static_cast<std::size_t>(length));
  return folded;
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
                       [&](const std::string& p) { return GlobMatch(p, name, AsciiLower); });
  }
  const std::string folded = FoldCase(name);
  return std::any_of(folded_.begin(), folded_.end(), [&](const std::string& p) {
    return GlobMatch(p, folded, [](char c) { return c; });
  });
}
