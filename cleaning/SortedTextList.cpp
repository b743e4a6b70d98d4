#include "cleaning/SortedTextList.h"

#include <algorithm>

#include "platform/FoldCase.h"

void SortedTextList::Clear() {
  entries_.clear();
  sorted_ = 0;
}

void SortedTextList::AddItem(std::string text) {
  std::string key = FoldCase(text);
  entries_.push_back({std::move(key), std::move(text)});
}

std::size_t SortedTextList::ListCount() const { return entries_.size(); }

const std::string& SortedTextList::List(std::size_t index) const {
  SortPending();
  return entries_.at(index).text;
}

void SortedTextList::SortPending() const {
  if (sorted_ == entries_.size()) return;
  const auto byKey = [](const Entry& a, const Entry& b) { return a.key < b.key; };
  const auto middle = entries_.begin() + static_cast<std::ptrdiff_t>(sorted_);
  std::stable_sort(middle, entries_.end(), byKey);
  std::inplace_merge(entries_.begin(), middle, entries_.end(), byKey);
  sorted_ = entries_.size();
}
