#include "cleaning/FolderTree.h"

#include "platform/files/NativePath.h"
#include "platform/interfaces/FileSystem.h"
#include "platform/interfaces/MessageBoxService.h"
#include "util/CommonUtil.h"
#include "util/Texts.h"

FolderTree::FolderTree(FileSystem& fs, MessageBoxService& messageBox)
    : fs_(fs), messageBox_(messageBox) {}

void FolderTree::Collect(const std::string& path) {
  folders.Clear();
  stopped_ = false;
  if (!fs_.Exists(path, FileSystem::kDirectory)) {
    messageBox_.Show(Texts::kPathNotFound, MsgStyle::kOkOnly);
    return;
  }
  // A dummy entry only makes the loop below start; the first level clears it.
  if (ExpandInto(ResolveScanFolder(path), levelBeingExpanded)) levelBelow.assign(1, "a");
  while (!levelBelow.empty()) ExpandLevel();
  levelBeingExpanded.clear();
  folders.AddItem(path);
}

void FolderTree::ExpandLevel() {
  levelBelow.clear();
  for (const std::string& folder : levelBeingExpanded) {
    if (!ExpandInto(folder, levelBelow)) {
      levelBelow.clear();
      break;
    }
  }
  levelBeingExpanded = levelBelow;
}

bool FolderTree::ExpandInto(const std::string& folder, std::vector<std::string>& level) {
  for (std::string& sub : SubfoldersOf(folder)) {
    if (onFolderFound) onFolderFound(sub);
    level.push_back(sub);
    folders.AddItem(std::move(sub));
    if (!KeepWalking()) return false;
  }
  return KeepWalking();
}

std::string FolderTree::ResolveScanFolder(const std::string& path) const {
  if (fs_.IsFolder(path)) return path;
  return SplitAtLast(path, kPathSeparator, true);
}

std::vector<std::string> FolderTree::SubfoldersOf(const std::string& folder) const {
  std::vector<std::string> paths;
  auto names = fs_.ListSubfolders(folder);
  if (!names) return paths;
  std::string prefix = NormalizeFolderPath(folder);
  EnsureTrailingSeparator(prefix);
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
