#include "cleaning/CleaningRun.h"

#include <cerrno>

#include "cleaning/FilePatternFromList.h"
#include "cleaning/RunTally.h"
#include "platform/files/FileListing.h"
#include "platform/files/NativePath.h"
#include "platform/interfaces/CleaningRunView.h"
#include "platform/interfaces/EventPump.h"
#include "platform/interfaces/FileSystem.h"
#include "platform/interfaces/MessageBoxService.h"
#include "platform/interfaces/Trash.h"
#include "util/CommonUtil.h"
#include "util/Texts.h"

CleaningRun::CleaningRun(CleaningRunView& view, MessageBoxService& messageBox, EventPump& pump,
                         FileSystem& fs)
    : view_(view), messageBox_(messageBox), pump_(pump), frame_(view, pump_), fs_(fs) {}

CleaningRun::~CleaningRun() = default;

void CleaningRun::File1_OLEDragDrop(const std::vector<std::string>& paths) {
  if (paths.empty() || running_ || shuttingDown_) return;
  running_ = true;
  AbortRequested_ = false;
  leftBehind_.Clear();
  trashed_ = TrashRunRecord{};
  tally_ = RunTally{view_.RecycleChosen()};
  const bool folderOnly = view_.FolderOnlyChosen();
  frame_.Open(folderOnly ? Texts::kCaptionFolderRun : Texts::kCaptionTreeRun);
  const std::string path = paths.front();
  // Listings as long as a folder of a million names keep the window answering.
  fs_.SetBetweenBatches([this] { pump_.PumpIfDue(); });

  if (folderOnly) {
    CleanFolder(path);
  } else {
    if (!tree_) tree_ = std::make_unique<FolderTree>(fs_, messageBox_);
    tree_->whileWalking = [this] {
      pump_.PumpIfDue();
      return !Stopping();
    };
    // Nothing this run removes lies outside the folder its walk starts in.
    const DeleteScopeGuard scope(
        scope_, fs_, fs_.IsFolder(path) ? path : SplitAtLast(path, kPathSeparator, true));
    tree_->Collect(path);
    const std::size_t n = tree_->folders.ListCount();
    for (std::size_t i = 0; i < n; ++i) {
      if (Stopping()) break;
      CleanFolder(tree_->folders.List(i));
    }
  }

  trash_.reset();
  fs_.SetBetweenBatches(nullptr);
  frame_.Close(RunOutcomeLine(tally_), shuttingDown_);
  // Said once, at the end: a run that left files must not look like one
  // that removed everything.
  if (leftBehind_.Count() != 0 && !shuttingDown_)
    messageBox_.Show(leftBehind_.Message(), MsgStyle::kExclamation);
  if (leftBehind_.PassedOverCount() != 0 && !shuttingDown_)
    messageBox_.Show(leftBehind_.PassedOverMessage(), MsgStyle::kExclamation);
  running_ = false;
  if (shuttingDown_) tree_.reset();
}

void CleaningRun::Command1_Click() { AbortWithMessage(Texts::kCancelled, MsgStyle::kInformation); }

void CleaningRun::AbortWithMessage(const QString& text, int style) {
  frame_.ShowAboveAll(messageBox_, text, style);
  AbortRequested_ = true;
}

void CleaningRun::CleanFolder(const std::string& givenPath) {
  // The path may be an entry of the folder list; keep a copy of our own, as
  // the pump below may run anything.
  const std::string path = givenPath;
  listedItself_ = !PointFileListAt(path);
  if (!listedItself_) {
    // Not a folder: clean the folder that holds it. When that is no folder
    // either, nothing is cleaned: the list must not stay on whatever folder
    // it showed before.
    if (PointFileListAt(SplitAtLast(path, kPathSeparator, true))) return;
  }
  FileListing& File1 = view_.File1();
  // Alone, a folder is its own scope, held before the pump below can change
  // what its path leads to.
  const DeleteScopeGuard scope(scope_, fs_, File1.Path());
  // The root has no name after its separator; shown empty, the caption would
  // be replaced with the application's name by the window system, and the
  // window would look idle.
  const bool root = File1.Path() == std::string(1, kPathSeparator);
  view_.SetCaption(
      ToDisplay(root ? File1.Path() : SplitAtLast(File1.Path(), kPathSeparator, false)));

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
  FileListing& File1 = view_.File1();
  const std::size_t n = File1.ListCount();
  if (n == 0) return;
  // The folder is reached once, beneath the run's start, without links, and
  // it must be the folder that was listed: a folder that has become a link
  // since, or lies outside, loses nothing.
  const std::unique_ptr<FolderHandle> here = scope_.Open(File1.Path());
  if (!here || !here->IsReachedBy(File1.Path())) {
    // A folder of the list that its path still names, but not beneath the
    // start without links: it has become a link. One gone, or the folder
    // that held a path, is no such folder.
    if (listedItself_ && fs_.IsFolder(File1.Path())) leftBehind_.PassedOver();
    return;
  }
  const std::string folder = File1.Path();
  std::size_t removed = 0;
  if (view_.RecycleChosen()) {
    // The trash moves each file out of the folder reached above, never by
    // its path, which could lead elsewhere by now.
    if (!trash_) trash_ = fs_.OpenTrash();
    const std::unique_ptr<TrashFolder> toTrash = trash_->From(*here, folder);
    const std::string below = scope_.Below(folder);
    if (trashed_.files.empty()) {
      trashed_.start = scope_.RootPath();
      trashed_.startIdentity = scope_.RootIdentity().value_or(FileIdentity{});
    }
    for (std::size_t i = 0; i < n; ++i) {
      pump_.PumpIfDue();
      if (Stopping()) break;  // once the user has answered, nothing more goes
      const std::string name = File1.List(i);
      // Noted before it goes, so that its undo brings back this very file.
      const std::optional<FileIdentity> identity = here->EntryIdentity(name);
      TrashOutcome outcome = toTrash->Move(name);
      if (outcome.Moved()) {
        trashed_.files.push_back(TrashedByRun{std::move(outcome.file), below, here->Identity(),
                                              name, identity.value_or(FileIdentity{})});
        ++removed;
      } else if (FileStayed(outcome.reason)) {
        leftBehind_.Add(outcome.reason, folder);
      }
    }
  } else {
    for (std::size_t i = 0; i < n; ++i) {
      pump_.PumpIfDue();
      if (Stopping()) break;
      if (here->DeleteFile(File1.List(i))) {
        ++removed;
        continue;
      }
      const StayReason reason = StayReasonFromErrno(errno);
      if (FileStayed(reason)) leftBehind_.Add(reason, folder);
    }
  }
  tally_.FolderDone(removed);
}

bool CleaningRun::PointFileListAt(const std::string& path) { return !view_.File1().SetPath(path); }

std::string CleaningRun::FilePatternFromList() const {
  return ::FilePatternFromList(view_.List1());
}

void CleaningRun::Shutdown() {
  shuttingDown_ = true;
  if (!running_) tree_.reset();
}
