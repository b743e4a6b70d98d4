// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cleaning/history/RunFiles.h"

#include "platform/files/PathText.h"

RunFiles::RunFiles(int folderFd, const std::string& id) : reader_(folderFd, id) {
  done_ = reader_.Trouble() != RecordTrouble::kNone;
}

std::uint32_t RunFiles::TrashIndex(std::string&& trashFolder) {
  // The last one first: a run's files come folder by folder, each folder's
  // into one trash; a record that names many is looked up, never walked.
  if (!trashFolders_.empty() && trashFolders_.back() == trashFolder)
    return static_cast<std::uint32_t>(trashFolders_.size() - 1);
  const auto [at, added] =
      trashIndex_.try_emplace(trashFolder, static_cast<std::uint32_t>(trashFolders_.size()));
  if (added) trashFolders_.push_back(std::move(trashFolder));
  return at->second;
}

bool RunFiles::ReadMore(std::size_t count) {
  const RecordedFolder* folder = nullptr;
  RecordedFile file;
  for (std::size_t read = 0; !done_ && read < count; ++read) {
    if (!reader_.Next(folder, file)) {
      done_ = true;
      break;
    }
    // The reader hands each folder's line once, before its files: a folder
    // is new when its path differs from the last one kept.
    if (folders_.empty() || folders_.back().path != folder->path ||
        !(folders_.back().identity == folder->identity))
      folders_.push_back(*folder);
    const Whereabouts where = lookup_.Of(*folder, file);
    if (where == Whereabouts::kInTrash) ++inTrash_;
    const std::uint32_t trash = TrashIndex(std::move(file.trashFolder));
    std::string().swap(file.trashFolder);  // its memory too, not only its text
    files_.push_back(
        {static_cast<std::uint32_t>(folders_.size() - 1), trash, std::move(file), where});
  }
  return !done_;
}

std::string RunFiles::OriginalPath(const File& file) const {
  return JoinPath(folders_[file.folder].path, file.file.name);
}

RecordedFile RunFiles::Recorded(const File& file) const {
  RecordedFile recorded = file.file;
  recorded.trashFolder = trashFolders_[file.trash];
  return recorded;
}
