#include "cleaning/Flds.h"

#include "platform/FileSystem.h"
#include "platform/MessageBoxService.h"
#include "platform/NativePath.h"
#include "util/CommonUtil.h"
#include "util/Texts.h"

Flds::Flds(FileSystem& fs, MessageBoxService& messageBox) : fs_(fs), messageBox_(messageBox) {}

void Flds::fldsch(const std::string& path) {
  fldList2.Clear();
  stopped_ = false;
  if (!fs_.Exists(path, FileSystem::kDirectory)) {
    messageBox_.Show(Texts::kPathNotFound, MsgStyle::kOkOnly);
    return;
  }
  // A dummy entry only makes the loop below start; the first level clears it.
  if (ExpandInto(ResolveScanFolder(path), fldList1)) fldList3.assign(1, "a");
  while (!fldList3.empty()) fldSch1();
  fldList1.clear();
  fldList2.AddItem(path);
}

void Flds::fldSch1() {
  fldList3.clear();
  for (const std::string& folder : fldList1) {
    if (!ExpandInto(folder, fldList3)) {
      fldList3.clear();
      break;
    }
  }
  fldList1 = fldList3;
}

bool Flds::ExpandInto(const std::string& folder, std::vector<std::string>& level) {
  for (std::string& sub : SubfoldersOf(folder)) {
    if (onFolderFound) onFolderFound(sub);
    level.push_back(sub);
    fldList2.AddItem(std::move(sub));
    if (!KeepWalking()) return false;
  }
  return KeepWalking();
}

std::string Flds::ResolveScanFolder(const std::string& path) const {
  if (fs_.IsFolder(path)) return path;
  return SplitAtLast(path, kPathSeparator, true);
}

std::vector<std::string> Flds::SubfoldersOf(const std::string& folder) const {
  std::vector<std::string> paths;
  auto names = fs_.ListSubfolders(folder);
  if (!names) return paths;
  std::string prefix = NormalizeFolderPath(folder);
  AddTrailingBackslash(prefix);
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
