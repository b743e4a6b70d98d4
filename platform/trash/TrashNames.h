// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>

// Names for files in the trash's files/ folder, found in constant time
// however many files of one name the trash already holds: the plain name is
// tried once, and on a clash a name made unique by a part of this run's own
// (a random tag and a counter) is taken instead of probing x.2, x.3, ...
class TrashNames {
 public:
  // The longest name in files/: its record is the name and ".trashinfo",
  // and both must fit in one directory entry.
  static constexpr std::size_t kMaxName = 255 - 10;

  TrashNames();
  explicit TrashNames(std::uint32_t tag) : tag_(tag) {}

  // The name to try first: the file's own, when its record fits beside it.
  static bool PlainFits(const std::string& name) { return name.size() <= kMaxName; }

  // A name no earlier call of this run has given, that keeps the file's
  // extension ("x.bak" -> "x.1a2b3c4d-7.bak") and fits kMaxName.
  std::string Unique(const std::string& name);

 private:
  std::uint32_t tag_;
  std::uint64_t counter_ = 0;
};
