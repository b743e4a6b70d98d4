// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cleaning/FolderTree.h"

#include "cleaning/FolderCleaner.h"
#include "platform/files/NativePath.h"
#include "platform/files/PathText.h"
#include "platform/interfaces/FileSystem.h"
#include "platform/interfaces/Message.h"
#include "platform/interfaces/MessageBoxService.h"
#include "util/CommonUtil.h"

FolderTree::FolderTree(FileSystem& fs, MessageBoxService& messageBox)
    : fs_(fs), messageBox_(messageBox) {
  // A merge of the sorted folders goes on whatever the answer: the list must
  // stay whole. A stop asked for meanwhile ends the walk after it.
  folders.betweenSteps = [this] { KeepWalking(); };
}

void FolderTree::Collect(const std::string& path) {
  folders.Clear();
  stopped_ = false;
  if (!fs_.Exists(path, AttributeMask::kDirectory)) {
    messageBox_.Show(MessageId::kPathNotFound, MsgIcon::kNone);
    return;
  }
  // The folders found so far: [levelStart, levelEnd) is the level being
  // expanded, and what it adds, the level below.
  bool walking = ExpandInto(FolderStoodFor(fs_, path));
  for (std::size_t levelStart = 0, levelEnd = folders.ListCount(); walking && levelStart < levelEnd;
       levelStart = levelEnd, levelEnd = folders.ListCount()) {
    for (std::size_t i = levelStart; walking && i < levelEnd; ++i) {
      // A copy: adding to the list may move what it holds.
      const std::string folder = folders.Added(i);
      walking = ExpandInto(folder);
    }
  }
  folders.AddItem(path);
}

bool FolderTree::ExpandInto(const std::string& folder) {
  for (std::string& sub : SubfoldersOf(folder)) {
    if (onFolderFound) onFolderFound(sub);
    folders.AddItem(std::move(sub));
    if (!KeepWalking()) return false;
  }
  return KeepWalking();
}

std::vector<std::string> FolderTree::SubfoldersOf(const std::string& folder) const {
  std::vector<std::string> paths;
  auto names = fs_.ListSubfolders(folder);
  if (!names) return paths;
  const std::string prefix = WithTrailingSeparator(NormalizeFolderPath(folder));
  paths.reserve(names->size());
  for (const std::string& name : *names) {
    // Each name costs a look at whether it is a trash: a folder of tens of
    // thousands of subfolders must still hand out the window's events.
    if (!KeepWalking()) break;
    std::string path = prefix + name;
    // A trash holds what the user threw away: no run cleans it.
    if (!fs_.IsTrashFolder(path)) paths.push_back(std::move(path));
  }
  return paths;
}
