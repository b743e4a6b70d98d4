#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

// A list of texts kept in ascending order without regard to case; a text
// sorts before every longer text that begins with it. Texts that compare
// equal keep the order in which they were added.
//
// Adding is cheap, and so is every single step: the texts are kept in sorted
// runs that merge as a binary counter carries (two runs of one size become
// one of twice the size), so each text takes part in a logarithmic number of
// merges, and the runs left are merged the first time the list is read. A
// merge of many texts goes in pieces, with betweenSteps called between them:
// a walk that adds 500,000 folders never stops for one long merge; it can
// hand out events all along.
class SortedTextList {
 public:
  void Clear();
  void AddItem(std::string text);
  std::size_t ListCount() const;
  const std::string& List(std::size_t index) const;

  // Called between the pieces of a long merge.
  std::function<void()> betweenSteps;

 private:
  struct Entry {
    // The text case-folded, or empty where folding leaves it as it is (most
    // paths): a second copy of every name would cost as much as the names.
    std::string folded;
    std::string text;
    const std::string& Key() const { return folded.empty() ? text : folded; }
  };
  void MergeLastRuns() const;
  void SortPending() const;

  mutable std::vector<Entry> entries_;
  mutable std::vector<std::size_t> runs_;  // where each sorted run begins
};
