// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cleaning/SortedTextList.h"

#include "platform/text/FoldCase.h"
#include "platform/text/MergeInPieces.h"

// Keeps the texts in the order they were added and sorts only their numbers, in runs that AddItem
// merges as they grow. List merges the runs still left before it reads, and Clear empties all
// three vectors together because they index one another.
void SortedTextList::Clear() {
  entries_.clear();
  order_.clear();
  runs_.clear();
}

void SortedTextList::AddItem(std::string text) {
  std::string folded = FoldCase(text);
  if (folded == text) folded.clear();
  order_.push_back(static_cast<std::uint32_t>(entries_.size()));
  entries_.push_back({std::move(text), std::move(folded)});
  runs_.push_back(order_.size() - 1);
  while (runs_.size() >= 2) {
    const std::size_t last = runs_.back(), previous = runs_[runs_.size() - 2];
    // Stops while the last run is the shorter. With runs of 2 and 1, a fourth text gives 2, 1, 1,
    // which merges to 2, 2 and then to 4.
    if (order_.size() - last < last - previous) break;
    MergeLastRuns();
  }
}

std::size_t SortedTextList::ListCount() const { return entries_.size(); }

const std::string& SortedTextList::List(std::size_t index) const {
  SortPending();
  return entries_.at(order_.at(index)).text;
}

void SortedTextList::MergeLastRuns() const {
  // Runs lie in the order their texts came, so a stable merge keeps equal
  // texts in that order.
  const std::size_t begin = runs_[runs_.size() - 2], middle = runs_.back();
  // With its start dropped, the run before it reaches to the end of order_.
  runs_.pop_back();
  MergeInPieces(
      order_, begin, middle, order_.size(),
      [this](std::uint32_t a, std::uint32_t b) { return entries_[a].Key() < entries_[b].Key(); },
      betweenSteps);
}

void SortedTextList::SortPending() const {
  while (runs_.size() > 1) MergeLastRuns();
}
