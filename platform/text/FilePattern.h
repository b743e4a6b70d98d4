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
  std::vector<std::string> folded_;  // each pattern, case-folded
};
