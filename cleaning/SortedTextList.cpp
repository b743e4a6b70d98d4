#include "cleaning/SortedTextList.h"

#include <algorithm>

#include "platform/text/FoldCase.h"

void SortedTextList::Clear() {
  entries_.clear();
  runs_.clear();
}

void SortedTextList::AddItem(std::string text) {
  std::string key = FoldCase(text);
  entries_.push_back({std::move(key), std::move(text)});
  runs_.push_back(entries_.size() - 1);
  while (runs_.size() >= 2) {
    const std::size_t last = runs_.back(), previous = runs_[runs_.size() - 2];
    if (entries_.size() - last < last - previous) break;
    MergeLastRuns();
  }
}

std::size_t SortedTextList::ListCount() const { return entries_.size(); }

const std::string& SortedTextList::List(std::size_t index) const {
  SortPending();
  return entries_.at(index).text;
}

void SortedTextList::MergeLastRuns() const {
  // Runs lie in the order their texts came, so a stable merge keeps equal
  // texts in that order.
  const auto at = [this](std::size_t i) {
    return entries_.begin() + static_cast<std::ptrdiff_t>(i);
  };
  std::inplace_merge(at(runs_[runs_.size() - 2]), at(runs_.back()), entries_.end(),
                     [](const Entry& a, const Entry& b) { return a.key < b.key; });
  runs_.pop_back();
}

void SortedTextList::SortPending() const {
  while (runs_.size() > 1) MergeLastRuns();
}
