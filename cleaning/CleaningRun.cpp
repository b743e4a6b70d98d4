#include "cleaning/CleaningRun.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

#include "platform/CheckListBox.h"
#include "platform/EventPump.h"
#include "platform/FileListBox.h"
#include "platform/FileSystem.h"
#include "platform/HintFrame.h"
#include "platform/MessageBoxService.h"
#include "platform/NativePath.h"
#include "platform/StatusBar.h"
#include "platform/TextBox.h"
#include "platform/WindowCaption.h"
#include "util/CommonUtil.h"
#include "util/RecycleBin.h"
#include "util/Texts.h"
#include "util/Topmost.h"
#include "util/TrimBlanks.h"

CleaningRun::CleaningRun(const MainWindowControls& controls, MessageBoxService& messageBox,
                         EventPump& pump, FileSystem& fs)
    : c_(controls), messageBox_(messageBox), pump_(pump), fs_(fs) {}

CleaningRun::~CleaningRun() = default;

void CleaningRun::File1_OLEDragDrop(const std::vector<std::string>& paths) {
  if (paths.empty() || running_ || shuttingDown_) return;
  running_ = true;
  AbortRequested_ = false;
  SetControlsEnabled(false);
  const bool folderOnly = c_.Option1[0]->isChecked();
  SetCaption(c_.Form1, folderOnly ? Texts::kCaptionFolderRun : Texts::kCaptionTreeRun);
  const std::string path = paths.front();

  if (folderOnly) {
    CleanFolder(path);
  } else {
    if (!flds_) flds_ = std::make_unique<Flds>(fs_, messageBox_);
    // Nothing this run removes lies outside the folder its walk starts in.
    const DeleteScopeGuard scope(
        scope_, fs_, fs_.IsFolder(path) ? path : SplitAtLast(path, kPathSeparator, true));
    flds_->fldsch(path);
    const std::size_t n = flds_->fldList2.ListCount();
    for (std::size_t i = 0; i < n; ++i) {
      if (AbortRequested_ || shuttingDown_) break;
      CleanFolder(flds_->fldList2.List(i));
    }
  }

  SetCaption(c_.Form1, Texts::kProductName);
  SetControlsEnabled(true);
  running_ = false;
  if (shuttingDown_) flds_.reset();
}

void CleaningRun::Command1_Click() { AbortWithMessage(Texts::kCancelled, MsgStyle::kInformation); }

void CleaningRun::AbortWithMessage(const QString& text, int style) {
  SetTopmost(c_.Form1, 1);
  pump_.Pump();
  messageBox_.Show(text, style);
  AbortRequested_ = true;
  SetTopmost(c_.Form1, 0);
}

void CleaningRun::SetControlsEnabled(bool enabled) {
  c_.File1->setEnabled(enabled);
  c_.Option1[0]->setEnabled(enabled);
  c_.Option1[1]->setEnabled(enabled);
  c_.Check1->setEnabled(enabled);
  c_.Frame1->setEnabled(enabled);
  c_.Text1->setEnabled(enabled);
  c_.List1->setEnabled(enabled);
  c_.StatusBar1->setEnabled(enabled);
  c_.Command1->setVisible(!enabled);
}

void CleaningRun::CleanFolder(const std::string& givenPath) {
  // The path may be an entry of the folder list; keep a copy of our own, as
  // the pump below may run anything.
  const std::string path = givenPath;
  if (PointFileListAt(path)) {
    // Not a folder: clean the folder that holds it. When that is no folder
    // either, nothing is cleaned: the list must not stay on whatever folder
    // it showed before.
    if (PointFileListAt(SplitAtLast(path, kPathSeparator, true))) return;
  }
  FileListBox& File1 = *c_.File1;
  // Alone, a folder is its own scope, held before the pump below can change
  // what its path leads to.
  const DeleteScopeGuard scope(scope_, fs_, File1.Path());
  SetCaption(c_.Form1, ToDisplay(SplitAtLast(File1.Path(), kPathSeparator, false)));

  const std::string pattern = FilePatternFromList();
  if (pattern.empty()) {
    AbortWithMessage(Texts::kNoExtensionChecked, MsgStyle::kCritical);
    return;
  }
  File1.SetPattern(pattern);
  File1.Refresh();
  pump_.Pump();

  RemoveListedFiles();
}

void CleaningRun::RemoveListedFiles() {
  FileListBox& File1 = *c_.File1;
  const std::size_t n = File1.ListCount();
  if (n == 0) return;
  // The folder is reached once, beneath the run's start, without links, and
  // it must be the folder that was listed: a folder that has become a link
  // since, or lies outside, loses nothing.
  const std::unique_ptr<FolderHandle> here = scope_.Open(File1.Path());
  if (!here || !here->IsReachedBy(File1.Path())) return;
  const bool recycle = c_.Check1->isChecked();
  std::string folder = File1.Path();
  AddTrailingBackslash(folder);
  for (std::size_t i = 0; i < n; ++i) {
    const std::string& name = File1.List(i);
    if (recycle) {
      // The trash takes a path: it gets it only while the path still leads
      // to this file of this folder. A file it refuses stays where it is.
      const std::string fullPath = folder + name;
      if (here->PathReachesFile(fullPath, name)) MoveToRecycleBin(c_.Form1, fullPath);
    } else {
      here->DeleteFile(name);  // a file that cannot go is passed over
    }
  }
}

bool CleaningRun::PointFileListAt(const std::string& path) { return !c_.File1->SetPath(path); }

std::string CleaningRun::FilePatternFromList() const {
  const CheckListBox& List1 = *c_.List1;
  std::string pattern;
  for (int i = 0; i < List1.ListCount(); ++i) {
    const QString text = List1.List(i);
    if (!List1.Selected(i) || TrimBlanks(text).isEmpty()) continue;
    pattern += ";*.";
    pattern += ToNative(text);
  }
  return pattern.empty() ? pattern : pattern.substr(1);
}

void CleaningRun::Shutdown() {
  shuttingDown_ = true;
  if (!running_) flds_.reset();
}
