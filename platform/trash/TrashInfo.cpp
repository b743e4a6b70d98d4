// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/trash/TrashInfo.h"

namespace {

// Builds the text of a trash record from a path and a time. TrashInfoText joins its two strings
// unchanged, so the path must go through EncodeTrashPath first: a raw newline in a name would
// otherwise end the Path line early.
bool Unreserved(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '.' || c == '_' || c == '~';
}

}  // namespace

std::string EncodeTrashPath(const std::string& path) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(path.size() + path.size() / 4);
  for (const char ch : path) {
    // Where char is signed, a byte such as 0xE9 would be negative and index outside kHex;
    // unsigned, it gives 14 and 9, hence "%E9".
    const auto c = static_cast<unsigned char>(ch);
    if (Unreserved(c) || c == '/') {
      out += ch;
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 0x0F];
    }
  }
  return out;
}

std::string TrashDeletionDate(std::time_t when) {
  std::tm local{};
  if (!localtime_r(&when, &local)) return std::string();
  char text[32];
  const std::size_t n = std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &local);
  return std::string(text, n);
}

std::string TrashInfoText(const std::string& encodedPath, const std::string& deletionDate) {
  std::string text = "[Trash Info]\nPath=";
  text += encodedPath;
  text += "\nDeletionDate=";
  text += deletionDate;
  text += '\n';
  return text;
}
