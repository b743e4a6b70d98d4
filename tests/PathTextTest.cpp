// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/files/PathText.h"

namespace {

// Checks the path helpers on strings alone: no file or folder is made or looked up. Each test
// walks a table of inputs and expected results, and a failed row prints its input while the
// remaining rows still run.
struct PathCase {
  std::string path;
  std::string expected;
};

TEST(PathText, a_trailing_separator_is_added_once_and_taken_off_down_to_the_root) {
  const PathCase with[] = {
      {"/home/u", "/home/u/"},
      {"/home/u/", "/home/u/"},
      {"/", "/"},
      {"", "/"},
      // Only the platform's separator counts: a backslash is a character of the name.
      {"/home/u\\", "/home/u\\/"},
  };
  for (const auto& c : with) EXPECT_EQ(WithTrailingSeparator(c.path), c.expected) << c.path;

  // Taking off does not undo adding for an empty path: it stays empty here, but becomes the root
  // above.
  const PathCase without[] = {
      {"/home/u", "/home/u"}, {"/home/u///", "/home/u"}, {"/", "/"}, {"///", "/"}, {"", ""},
  };
  for (const auto& c : without) EXPECT_EQ(WithoutTrailingSeparator(c.path), c.expected) << c.path;

  // Runs of separators shrink to one, and a last one goes unless it is the whole path; a relative
  // path stays relative.
  const PathCase normalized[] = {
      {"/a//b///c/", "/a/b/c"}, {"//", "/"}, {"/", "/"}, {"a//b", "a/b"}, {"", ""},
  };
  for (const auto& c : normalized) EXPECT_EQ(NormalizeFolderPath(c.path), c.expected) << c.path;
}

TEST(PathText, a_name_joins_its_folder_with_one_separator) {
  struct JoinCase {
    std::string folder;
    std::string name;
    std::string expected;
  };
  const JoinCase cases[] = {
      {"/home/u", "bak.lst", "/home/u/bak.lst"},
      {"/home/u/", "bak.lst", "/home/u/bak.lst"},
      {"/", "bak.lst", "/bak.lst"},
      {"", "bak.lst", "/bak.lst"},
      {"/home/u", "sub/bak.lst", "/home/u/sub/bak.lst"},
      // Bytes that are not UTF-8 pass through as they are.
      {"/h\xff", "\xfe.bak", "/h\xff/\xfe.bak"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(JoinPath(c.folder, c.name), c.expected) << c.folder << " + " << c.name;
}

TEST(PathText, the_parent_folder_holds_the_last_name) {
  // Trailing separators hide no name: /a/b// gives /a, not /a/b. The root is its own parent, and a
  // bare name also gets the root.
  const PathCase cases[] = {
      {"/a/b", "/a"}, {"/a/b/", "/a"}, {"/a/b//", "/a"}, {"/a", "/"}, {"/", "/"}, {"name", "/"},
  };
  for (const auto& c : cases) EXPECT_EQ(ParentFolder(c.path), c.expected) << c.path;
}

TEST(PathText, a_path_is_below_a_folder_only_past_one_of_its_separators) {
  struct BelowCase {
    std::string path;
    std::string folder;
    // Empty when the path is the folder itself, nullopt when it lies outside; the two must not be
    // confused.
    std::optional<std::string> below;
  };
  // A shared prefix is not enough: /a/bc starts with /a/b, but c follows where a separator must.
  // An empty folder counts as the root.
  const BelowCase cases[] = {
      {"/a/b", "/a/b", ""},
      {"/a/b/c", "/a/b", "c"},
      {"/a/b/c/d", "/a/b/", "c/d"},
      {"/a/b/c/", "/a/b", "c/"},
      {"/a/b/", "/a/b", ""},
      {"/a/bc", "/a/b", std::nullopt},
      {"/a/bc/d", "/a/b", std::nullopt},
      {"/a", "/a/b", std::nullopt},
      {"/x/b/c", "/a/b", std::nullopt},
      {"/", "/", ""},
      {"/a", "/", "a"},
      {"/a/b", "", "a/b"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(PathBelow(c.path, c.folder), c.below) << c.path << " below " << c.folder;
}

}  // namespace
