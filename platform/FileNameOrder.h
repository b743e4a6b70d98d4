#pragma once

#include <memory>
#include <string>
#include <vector>

struct UCollator;

// The order in which a file manager lists names: by the collation of the
// user's language, digits read as numbers (file2 before file10). Names the
// collation holds equal (and names that are not valid UTF-8, which compare
// as the text they show) fall back to their bytes, so the order is always
// one and the same.
class FileNameOrder {
 public:
  FileNameOrder();
  ~FileNameOrder();
  FileNameOrder(const FileNameOrder&) = delete;
  FileNameOrder& operator=(const FileNameOrder&) = delete;

  void Sort(std::vector<std::string>& names) const;

 private:
  UCollator* collator_ = nullptr;  // none: by bytes alone
};
