// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/files/FileListing.h"
#include "platform/files/PosixFileSystem.h"
#include "platform/text/FileNameOrder.h"
#include "support/TempTree.h"

namespace {

struct OrderCase {
  const char* name;
  std::vector<std::string> expected;  // the order a file manager shows
};

// Each case is sorted from its expected order reversed and from every
// rotation of it, so that the result cannot depend on where a name started.
TEST(FileNameOrderTest, names_sort_as_a_file_manager_lists_them) {
  const OrderCase cases[] = {
      {"numbers in natural order", {"file1.bak", "file2.bak", "file10.bak", "file100.bak"}},
      {"numbers inside and at the start", {"2 a.txt", "10 a.txt", "a2b1", "a2b10", "a10b1"}},
      {"letters before case", {"a.txt", "B.txt", "c.txt"}},
      {"the same letters: lower case first", {"readme", "Readme", "README"}},
      {"a shorter name before its longer ones", {"a", "a.bak", "a.bak.bak", "ab"}},
      // Equal to the collation: the bytes decide.
      {"one number written two ways", {"x01", "x1"}},
      {"one text composed two ways", {"cafe\xCC\x81", "caf\xC3\xA9"}},
      // Not UTF-8: shown with a replacement character, ordered by bytes
      // among themselves, and still listed.
      {"bytes that are not UTF-8", {"\xFE.bak", "\xFF.bak"}},
      {"kana", {"\xE3\x81\x82", "\xE3\x81\x84", "\xE3\x81\x86"}},  // あ い う
  };
  const FileNameOrder order;
  for (const OrderCase& oc : cases) {
    SCOPED_TRACE(oc.name);
    std::vector<std::string> names(oc.expected.rbegin(), oc.expected.rend());
    order.Sort(names);
    EXPECT_EQ(names, oc.expected);
    for (std::size_t shift = 1; shift < oc.expected.size(); ++shift) {
      names = oc.expected;
      std::rotate(names.begin(), names.begin() + static_cast<std::ptrdiff_t>(shift), names.end());
      order.Sort(names);
      EXPECT_EQ(names, oc.expected) << "rotated by " << shift;
    }
  }
}

TEST(FileNameOrderTest, empty_and_single_lists_stay_as_they_are) {
  const FileNameOrder order;
  std::vector<std::string> none;
  order.Sort(none);
  EXPECT_TRUE(none.empty());
  std::vector<std::string> one{"\xFF"};
  order.Sort(one);
  EXPECT_EQ(one, std::vector<std::string>{"\xFF"});
}

// Long lists are sorted in pieces that are then merged, with a pause for the
// caller's events between steps: the order must be that of one sort.
TEST(FileNameOrderTest, a_long_list_sorts_in_steps_to_one_order) {
  constexpr int kNames = 70000;  // more than two pieces
  std::vector<std::string> expected, names;
  for (int i = 0; i < kNames; ++i) {
    expected.push_back("file" + std::to_string(i) + ".bak");
    names.push_back("file" + std::to_string(i * 7919 % kNames) + ".bak");  // all, shuffled
  }
  int pauses = 0;
  FileNameOrder().Sort(names, [&] { ++pauses; });
  EXPECT_EQ(names, expected);
  EXPECT_GE(pauses, kNames / 4096);
}

// A folder as the file system returns it, in the order its entries happen
// to lie on disk: the listing is in name order, every file of it there once.
TEST(FileNameOrderTest, a_listing_comes_in_name_order) {
  TempTree tree;
  const std::vector<std::string> made = {"b.bak",    "a.txt", "10.bak", "9.bak",
                                         "\xFF.bak", "A.txt", "c.BAK",  ".hidden"};
  for (const std::string& name : made) tree.File("f/" + name);
  tree.Folder("f/sub");
  PosixFileSystem fs;
  FileListing listing(fs);
  ASSERT_TRUE(listing.SetPath(tree.Path("f")));
  // The name that is not UTF-8 shows a replacement character, which
  // collates after the letters.
  const std::vector<std::string> expected = {"9.bak", "10.bak", "a.txt",   "A.txt",
                                             "b.bak", "c.BAK",  "\xFF.bak"};
  EXPECT_EQ(*listing.Names(), expected);
  listing.SetPattern("*.bak");
  EXPECT_EQ(*listing.Names(),
            (std::vector<std::string>{"9.bak", "10.bak", "b.bak", "c.BAK", "\xFF.bak"}));
}

}  // namespace
