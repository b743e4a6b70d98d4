// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <algorithm>

#include "cleaning/SortedTextList.h"

namespace {

// Checks the order in which a SortedTextList hands out its texts: without regard to case, a folder
// ahead of what it holds, equal texts in the order they came. Each test adds texts out of order
// and copies the list out by index through Read, so that the checks work on a plain vector. The
// last test compares a large list with what std::stable_sort makes of the same texts and counts
// the calls of the list's betweenSteps hook.
std::vector<std::string> Read(const SortedTextList& list) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < list.ListCount(); ++i) out.push_back(list.List(i));
  return out;
}

TEST(SortedTextList, sorts_without_regard_to_case_and_puts_a_folder_before_what_it_holds) {
  SortedTextList list;
  for (const std::string text :
       {"/w/b/c", "/w/Ä/\xFF", "/w/b", "/w/A", "/w/ä/x", "/w", "/w/Ä", "/w/b-x"})
    list.AddItem(text);
  const std::vector<std::string> sorted = Read(list);
  ASSERT_EQ(sorted.size(), 8u);
  EXPECT_EQ(sorted.front(), "/w");
  // Only relative positions are compared, so the test leaves open where "/w/b-x" falls.
  const auto at = [&](const std::string& t) {
    return std::find(sorted.begin(), sorted.end(), t) - sorted.begin();
  };
  EXPECT_LT(at("/w/A"), at("/w/b"));
  EXPECT_LT(at("/w/b"), at("/w/b/c"));
  EXPECT_LT(at("/w/Ä"), at("/w/Ä/\xFF")) << "a name that is not UTF-8 still sorts after its folder";
  EXPECT_LT(at("/w/Ä"), at("/w/ä/x"));
}

TEST(SortedTextList, stays_sorted_when_texts_come_after_a_read_and_clear_empties_it) {
  SortedTextList list;
  list.AddItem("b");
  list.AddItem("d");
  // This read comes between additions: "A" and "c" must still find their places in a list already
  // read in order.
  EXPECT_EQ(list.List(0), "b");
  list.AddItem("A");
  list.AddItem("c");
  list.AddItem("B");  // equal to "b" without regard to case: after it
  EXPECT_EQ(Read(list), (std::vector<std::string>{"A", "b", "B", "c", "d"}));
  list.Clear();
  EXPECT_EQ(list.ListCount(), 0u);
  list.AddItem("z");
  EXPECT_EQ(Read(list), std::vector<std::string>{"z"});
}

TEST(SortedTextList, a_long_list_merges_in_pieces_and_keeps_equal_texts_in_the_order_they_came) {
  // Enough texts for merges far larger than one piece; texts that differ only
  // in case come in a known order, which the list must keep.
  SortedTextList list;
  std::size_t steps = 0;
  list.betweenSteps = [&] { ++steps; };
  std::vector<std::pair<std::string, std::size_t>> expected;
  unsigned seed = 12345;
  for (std::size_t i = 0; i < 70000; ++i) {
    seed = seed * 1103515245u + 12345u;
    // 70000 texts share 5000 numbers, so many are equal but for case. With the number 7, i = 0
    // gives "/W/7/SUB" and i = 3 gives "/w/7/Sub".
    std::string text = "/w/" + std::to_string(seed % 5000);
    if (i % 3 == 0) text += "/Sub";
    if (i % 2 == 0) std::transform(text.begin(), text.end(), text.begin(), ::toupper);
    expected.emplace_back(text, i);
    list.AddItem(text);
  }
  const std::vector<std::string> sorted = Read(list);
  const auto folded = [](std::string t) {
    std::transform(t.begin(), t.end(), t.begin(), ::tolower);
    return t;
  };
  // Stable, so texts that fold alike stay in the order they were added.
  std::stable_sort(expected.begin(), expected.end(),
                   [&](const auto& a, const auto& b) { return folded(a.first) < folded(b.first); });
  ASSERT_EQ(sorted.size(), expected.size());
  for (std::size_t i = 0; i < sorted.size(); ++i)
    ASSERT_EQ(sorted[i], expected[i].first) << "at " << i;
  EXPECT_GT(steps, 0u) << "no merge handed out a step";
}

}  // namespace
