#include "cleaning/SortedTextList.h"

#include <algorithm>

#include "platform/text/FoldCase.h"

namespace {

// Numbers moved between two calls of betweenSteps: well under a millisecond.
constexpr std::size_t kStep = 32768;

}  // namespace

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
  // texts in that order: from the later run only what sorts strictly before.
  const auto before = [this](std::uint32_t a, std::uint32_t b) {
    return entries_[a].Key() < entries_[b].Key();
  };
  const std::size_t begin = runs_[runs_.size() - 2], middle = runs_.back(), end = order_.size();
  runs_.pop_back();
  const auto at = [this](std::size_t i) { return order_.begin() + static_cast<std::ptrdiff_t>(i); };
  if (end - begin <= kStep) {
    std::inplace_merge(at(begin), at(middle), at(end), before);
    return;
  }
  // The earlier run is set aside, and the merge fills its place from the
  // front: what it writes never overtakes what is still to be read.
  const std::vector<std::uint32_t> earlier(at(begin), at(middle));
  std::size_t i = 0, j = middle, out = begin;
  while (i < earlier.size()) {
    if (j < end && before(order_[j], earlier[i]))
      order_[out++] = order_[j++];
    else
      order_[out++] = earlier[i++];
    if ((out - begin) % kStep == 0 && betweenSteps) betweenSteps();
  }
}

void SortedTextList::SortPending() const {
  while (runs_.size() > 1) MergeLastRuns();
}
