// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>
#include <vector>

// A file list's pattern: wildcard patterns separated by ";". "*" stands for
// any run of characters; letters compare without regard to case.
class FilePattern {
 public:
  explicit FilePattern(std::string_view patterns = "*");
  bool Matches(std::string_view name) const;

 private:
  struct One {
    std::string folded;  // the pattern, case-folded
    // "*" and a text without wildcards, as every pattern of an extension
    // list is: it matches a name that ends with that text, a comparison of
    // the name's last bytes instead of a search with backtracking.
    bool endsWith;
  };
  std::vector<One> patterns_;
};
