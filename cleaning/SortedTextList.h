#pragma once

#include <cstddef>
#include <string>
#include <vector>

// A list of texts kept in ascending order without regard to case; a text
// sorts before every longer text that begins with it. Texts that compare
// equal keep the order in which they were added.
//
// Adding is cheap: new texts wait at the end and are merged in the first time
// the list is read, so a walk that adds 50,000 folders sorts once.
class SortedTextList {
 public:
  void Clear();
  void AddItem(std::string text);
  std::size_t ListCount() const;
  const std::string& List(std::size_t index) const;

 private:
  struct Entry {
    std::string key;  // the text, case-folded
    std::string text;
  };
  void SortPending() const;

  mutable std::vector<Entry> entries_;
  mutable std::size_t sorted_ = 0;  // entries_[0, sorted_) are in order
};
