#include "platform/files/FileListing.h"

#include "platform/files/NativePath.h"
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
  if (stale_) const_cast<FileListing*>(this)->Relist();
}

void FileListing::Relist() {
  stale_ = false;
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
