#include "cleaning/SortedTextList.h"

#include <algorithm>
#include <iterator>

#include "platform/text/FoldCase.h"

namespace {

// Entries moved between two calls of betweenSteps: well under a millisecond.
constexpr std::size_t kStep = 16384;

}  // namespace

void SortedTextList::Clear() {
  entries_.clear();
  runs_.clear();
}

void SortedTextList::AddItem(std::string text) {
  std::string folded = FoldCase(text);
  if (folded == text) folded.clear();
  entries_.push_back({std::move(folded), std::move(text)});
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
  // texts in that order: from the later run only what sorts strictly before.
  const auto before = [](const Entry& a, const Entry& b) { return a.Key() < b.Key(); };
  const std::size_t begin = runs_[runs_.size() - 2], middle = runs_.back(), end = entries_.size();
  runs_.pop_back();
  const auto at = [this](std::size_t i) {
    return entries_.begin() + static_cast<std::ptrdiff_t>(i);
  };
  if (end - begin <= kStep) {
    std::inplace_merge(at(begin), at(middle), at(end), before);
    return;
  }
  std::vector<Entry> merged;
  merged.reserve(end - begin);
  std::size_t i = begin, j = middle;
  const auto step = [&] {
    if (merged.size() % kStep == 0 && betweenSteps) betweenSteps();
  };
  while (i < middle && j < end) {
    merged.push_back(std::move(before(entries_[j], entries_[i]) ? entries_[j++] : entries_[i++]));
    step();
  }
  for (; i < middle; ++i, step()) merged.push_back(std::move(entries_[i]));
  for (; j < end; ++j, step()) merged.push_back(std::move(entries_[j]));
  for (std::size_t k = 0; k < merged.size(); ++k) {
    entries_[begin + k] = std::move(merged[k]);
    if ((k + 1) % kStep == 0 && betweenSteps) betweenSteps();
  }
}

void SortedTextList::SortPending() const {
  while (runs_.size() > 1) MergeLastRuns();
}
