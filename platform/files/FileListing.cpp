// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/files/FileListing.h"

#include "platform/files/NativePath.h"
#include "platform/files/PathText.h"
#include "platform/interfaces/FileSystem.h"
#include "platform/text/FilePattern.h"

FileListing::FileListing(FileSystem& fs) : fs_(fs) {}

bool FileListing::SetPath(const std::string& path) {
  if (!fs_.IsFolder(path)) return false;
  path_ = NormalizeFolderPath(path);
  stale_ = true;
  Changed();
  return true;
}

void FileListing::SetPattern(const std::string& pattern) {
  pattern_ = pattern;
  stale_ = true;
  Changed();
}

void FileListing::Refresh() { Relist(); }

void FileListing::SetListed(const std::string& folder, FileNames names) {
  path_ = NormalizeFolderPath(folder);
  stale_ = false;
  unordered_ = std::move(names);
  // A few names are put in order when the list is shown, which a run that
  // points it at thousands of folders a second does for one folder a frame.
  // Many are put in order now, where the sort can hand out the window's
  // events: a sort of them inside the pump that shows them could not.
  if (unordered_->size() > kOrderWhenShown) PutInOrder();
  Changed();
}

std::size_t FileListing::ListCount() const {
  ListIfStale();
  return names_->size();
}

const std::string& FileListing::List(std::size_t index) const {
  ListIfStale();
  return names_->at(index);
}

FileNames FileListing::Names() const {
  ListIfStale();
  return names_;
}

void FileListing::ListIfStale() const {
  // Reading is a view of the folder as it now stands; the cache is ours.
  if (stale_)
    const_cast<FileListing*>(this)->Relist();
  else if (unordered_)
    const_cast<FileListing*>(this)->PutInOrder();
}

void FileListing::PutInOrder() {
  // Taken first: a read while the copy and the sort hand out events shows
  // the names from before, and does not start another sort.
  const FileNames unordered = std::move(unordered_);
  unordered_.reset();
  // Copied, as the run still removes the files by these names; in pieces,
  // as a million of them take long enough to be felt.
  auto names = std::make_shared<std::vector<std::string>>();
  names->reserve(unordered->size());
  std::size_t sinceBreak = 0;
  for (const std::string& name : *unordered) {
    names->push_back(name);
    if (++sinceBreak == 4096) {
      sinceBreak = 0;
      fs_.BetweenBatches();
    }
  }
  order_.Sort(*names, [this] { fs_.BetweenBatches(); });
  names_ = std::move(names);
}

void FileListing::Relist() {
  stale_ = false;
  unordered_.reset();
  auto names = std::make_shared<std::vector<std::string>>();
  if (!path_.empty()) {
    if (auto all = fs_.ListFiles(path_)) {
      const FilePattern pattern(pattern_);
      names->reserve(all->size());
      std::size_t sinceBreak = 0;
      for (auto& name : *all) {
        if (pattern.Matches(name)) names->push_back(std::move(name));
        // Matching a million names takes long enough to be felt.
        if (++sinceBreak == 4096) {
          sinceBreak = 0;
          fs_.BetweenBatches();
        }
      }
      order_.Sort(*names, [this] { fs_.BetweenBatches(); });
    }
  }
  names_ = std::move(names);
  Changed();
}

void FileListing::Changed() const {
  if (onChange_) onChange_();
}
