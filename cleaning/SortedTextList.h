// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// A list of texts kept in ascending order without regard to case; a text
// sorts before every longer text that begins with it. Texts that compare
// equal keep the order in which they were added, and the list can be read in
// that order too.
//
// Adding is cheap, and so is every single step: the texts stay where they
// were added, and an order of their numbers is kept in sorted runs that
// merge as a binary counter carries (two runs of one size become one of
// twice the size), so each text takes part in a logarithmic number of
// merges, and the runs left are merged the first time the list is read. A
// merge of many texts goes in pieces, with betweenSteps called between them:
// a walk that adds 500,000 folders never stops for one long merge; it can
// hand out events all along.
class SortedTextList {
 public:
  void Clear();
  void AddItem(std::string text);
  std::size_t ListCount() const;
  // The index-th text in sorted order.
  const std::string& List(std::size_t index) const;
  // The index-th text in the order the texts were added.
  const std::string& Added(std::size_t index) const { return entries_[index].text; }

  // Called between the pieces of a long merge.
  std::function<void()> betweenSteps;

 private:
  struct Entry {
    std::string text;
    // The text case-folded, or empty where folding leaves it as it is (most
    // paths): a second copy of every name would cost as much as the names.
    std::string folded;
    const std::string& Key() const { return folded.empty() ? text : folded; }
  };
  void MergeLastRuns() const;
  void SortPending() const;

  std::vector<Entry> entries_;
  // The entries' numbers, in sorted runs; a list of 4 billion folders is
  // not one this program will walk.
  mutable std::vector<std::uint32_t> order_;
  mutable std::vector<std::size_t> runs_;  // where each sorted run begins
};
