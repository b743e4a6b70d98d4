// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/trash/TrashNames.h"

#include <sys/random.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>

namespace {

std::uint32_t RandomTag() {
  std::uint32_t tag = 0;
  if (getrandom(&tag, sizeof tag, GRND_NONBLOCK) != static_cast<ssize_t>(sizeof tag)) {
    tag = static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count() ^
                                     getpid());
  }
  return tag;
}

// The length of `s` cut to at most `max` bytes without splitting a UTF-8
// sequence, so that a shortened name still shows as text where it was text.
std::size_t CutAt(const std::string& s, std::size_t max) {
  if (s.size() <= max) return s.size();
  std::size_t n = max;
  while (n > 0 && (static_cast<unsigned char>(s[n]) & 0xC0) == 0x80) --n;
  return n;
}

}  // namespace

TrashNames::TrashNames() : tag_(RandomTag()) {}

std::string TrashNames::Unique(const std::string& name) {
  // The extension is what follows the last dot, unless the dot leads the
  // name; an overlong one is not kept, the unique part must fit.
  std::size_t dot = name.rfind('.');
  if (dot == 0 || dot == std::string::npos || name.size() - dot > 64) dot = name.size();
  char middle[40];
  const int m = std::snprintf(middle, sizeof middle, ".%08x-%llu", tag_,
                              static_cast<unsigned long long>(++counter_));
  const std::string ext = name.substr(dot);
  const std::size_t room = kMaxName - static_cast<std::size_t>(m) - ext.size();
  const std::string stem = name.substr(0, dot);
  return stem.substr(0, CutAt(stem, room)) + std::string(middle, static_cast<std::size_t>(m)) + ext;
}
