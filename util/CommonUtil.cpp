#include "util/CommonUtil.h"

std::string AddTrailingBackslash(std::string& text, char separator) {
  if (text.empty() || text.back() != separator) text.push_back(separator);
  return text;
}

std::string SplitAtLast(const std::string& text, char separator, bool before) {
  const std::size_t at = text.rfind(separator);
  if (at == std::string::npos) return before ? std::string() : text;
  return before ? text.substr(0, at + 1) : text.substr(at + 1);
}
