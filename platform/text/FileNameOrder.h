// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <unicode/ucol.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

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

  // `between`, when given, is called every few thousand names: a caller can
  // hand out events while a folder of a million names is sorted.
  void Sort(std::vector<std::string>& names, const std::function<void()>& between = {}) const;

 private:
  icu::LocalUCollatorPointer collator_;  // none: by bytes alone
};
