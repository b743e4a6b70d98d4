// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <iterator>
#include <vector>

// Merges the sorted stretches [begin, middle) and [middle, end) of items into
// one, stably (of equal items, those of the first stretch come first), and
// calls between after every `step` items it has put in place: a merge of a
// million items is one step of a sort, and a window that waits for it must
// still hand out its events.
template <typename T, typename Less>
void MergeInPieces(std::vector<T>& items, std::size_t begin, std::size_t middle, std::size_t end,
                   Less less, const std::function<void()>& between, std::size_t step = 32768) {
  const auto at = [&](std::size_t i) { return items.begin() + static_cast<std::ptrdiff_t>(i); };
  if (end - begin <= step) {
    std::inplace_merge(at(begin), at(middle), at(end), less);
    return;
  }
  // The first stretch is set aside, and the merge fills its place from the
  // front: what it writes never overtakes what it has still to read.
  std::vector<T> first(std::make_move_iterator(at(begin)), std::make_move_iterator(at(middle)));
  std::size_t i = 0, j = middle, out = begin;
  while (i < first.size()) {
    if (j < end && less(items[j], first[i]))
      items[out++] = std::move(items[j++]);
    else
      items[out++] = std::move(first[i++]);
    if ((out - begin) % step == 0 && between) between();
  }
}
