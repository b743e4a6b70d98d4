#include "platform/FilePattern.h"

#include <unicode/ucasemap.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <memory>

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

// "*" matches any run of characters; everything else matches itself.
bool GlobMatch(std::string_view pattern, std::string_view name) {
  std::size_t p = 0, n = 0, starP = std::string_view::npos, starN = 0;
  while (n < name.size()) {
    if (p < pattern.size() && pattern[p] == '*') {
      starP = p++;
      starN = n;
    } else if (p < pattern.size() && pattern[p] == name[n]) {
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
  std::string out(text);
  if (IsAscii(text)) {
    for (char& c : out)
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
  }
  if (!IsValidUtf8(text)) {
    for (char& c : out)
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
  }
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<UCaseMap, decltype(&ucasemap_close)> map(
      ucasemap_open(nullptr, U_FOLD_CASE_DEFAULT, &status), ucasemap_close);
  if (U_FAILURE(status)) return out;
  std::string folded(text.size() * 3 + 4, '\0');
  const int32_t length =
      ucasemap_utf8FoldCase(map.get(), folded.data(), static_cast<int32_t>(folded.size()),
                            text.data(), static_cast<int32_t>(text.size()), &status);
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
  const std::string folded = FoldCase(name);
  return std::any_of(folded_.begin(), folded_.end(),
                     [&](const std::string& p) { return GlobMatch(p, folded); });
}
