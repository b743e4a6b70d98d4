// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cleaning/CleaningRun.h"

#include <optional>
#include <utility>

#include "cleaning/FolderCleaner.h"
#include "cleaning/RunTally.h"
#include "cleaning/record/NotOnRecord.h"
#include "cleaning/record/RecordFolder.h"
#include "cleaning/record/RunRecorder.h"
#include "platform/files/NativePath.h"
#include "platform/files/PathText.h"
#include "platform/interfaces/CleaningRunView.h"
#include "platform/interfaces/EventPump.h"
#include "platform/interfaces/FileListView.h"
#include "platform/interfaces/FileSystem.h"
#include "platform/interfaces/Message.h"
#include "platform/interfaces/MessageBoxService.h"
#include "platform/interfaces/Trash.h"
#include "util/CommonUtil.h"

CleaningRun::CleaningRun(CleaningRunView& view, CheckedPattern checkedPattern,
                         MessageBoxService& messageBox, EventPump& pump, FileSystem& fs)
    : view_(view),
      checkedPattern_(std::move(checkedPattern)),
      messageBox_(messageBox),
      pump_(pump),
      frame_(view, pump_),
      fs_(fs) {}

CleaningRun::~CleaningRun() = default;

void CleaningRun::File1_OLEDragDrop(const std::vector<std::string>& paths, RunVia via) {
  if (paths.empty() || running_ || shuttingDown_) return;
  const std::string path = paths.front();
  const bool folderOnly = view_.FolderOnlyChosen();
  Begin(path, folderOnly, via);
  // Listings as long as a folder of a million names keep the window answering.
  fs_.SetBetweenBatches([this] { pump_.PumpIfDue(); });
  if (folderOnly)
    CleanFolder(path);
  else
    CleanTree(path);
  trash_.reset();
  cleaner_.reset();
  fs_.SetBetweenBatches(nullptr);
  const bool notOnRecord = EndRecord();
  frame_.Close(RunOutcomeLine(tally_), shuttingDown_);
  if (!shuttingDown_) TellWhatStayed(notOnRecord);
  running_ = false;
  if (shuttingDown_) tree_.reset();
}

void CleaningRun::Begin(const std::string& path, bool folderOnly, RunVia via) {
  running_ = true;
  AbortRequested_ = false;
  leftBehind_.Clear();
  trashed_ = std::make_shared<TrashRunRecord>();
  tally_ = RunTally{view_.RecycleChosen()};
  frame_.Open(folderOnly ? MessageId::kCaptionFolderRun : MessageId::kCaptionTreeRun);
  if (RunsOnRecord())
    record_ = std::make_unique<RunRecorder>(RecordedRun{{},
                                                        RecordTime(),
                                                        via,
                                                        path,
                                                        folderOnly,
                                                        tally_.toTrash,
                                                        RecordedPatterns(checkedPattern_())});
}

void CleaningRun::CleanTree(const std::string& path) {
  if (!tree_) tree_ = std::make_unique<FolderTree>(fs_, messageBox_);
  tree_->whileWalking = [this] {
    pump_.PumpIfDue();
    return !Stopping();
  };
  // Nothing this run removes lies outside the folder its walk starts in.
  const DeleteScopeGuard scope(scope_, fs_, FolderStoodFor(fs_, path));
  tree_->Collect(path);
  const std::size_t n = tree_->folders.ListCount();
  for (std::size_t i = 0; i < n; ++i) {
    if (Stopping()) break;
    CleanFolder(tree_->folders.List(i));
  }
}

bool CleaningRun::EndRecord() {
  recordId_.clear();
  if (!record_) return false;
  record_->End({RecordTime(), Stopping() ? RunEnd::kCancelled : RunEnd::kDone, 0, tally_.files,
                leftBehind_.Count(), tally_.visited});
  recordId_ = record_->Id();
  const bool notOnRecord = record_->NotOnRecord();
  record_.reset();
  return notOnRecord;
}

void CleaningRun::TellWhatStayed(bool notOnRecord) {
  // Said once, at the end: a run that left files must not look like one
  // that removed everything.
  if (leftBehind_.Count() != 0)
    messageBox_.Show(leftBehind_.StayedMessage(), MsgIcon::kExclamation);
  if (leftBehind_.PassedOverCount() != 0)
    messageBox_.Show(leftBehind_.PassedOverMessage(), MsgIcon::kExclamation);
  if (notOnRecord) messageBox_.Show(NotOnRecordMessage(), MsgIcon::kExclamation);
}

void CleaningRun::Command1_Click() {
  AbortWithMessage(MessageId::kCancelled, MsgIcon::kInformation);
}

void CleaningRun::AbortWithMessage(const Message& message, MsgStyle style) {
  frame_.ShowAboveAll(messageBox_, message, style);
  AbortRequested_ = true;
}

void CleaningRun::CleanFolder(const std::string& givenPath) {
  // The path may be an entry of the folder list; keep a copy of our own, as
  // the pump below may run anything.
  const std::string path = givenPath;
  // Outside a run (a single folder) the pattern is read anew each time.
  struct ForgetOutsideRun {
    CleaningRun& run;
    ~ForgetOutsideRun() {
      if (!run.running_) run.cleaner_.reset();
    }
  } forget{*this};
  // Alone, a folder is its own scope, held before anything of it is read.
  std::optional<DeleteScopeGuard> alone;
  if (!scope_.Pinned()) alone.emplace(scope_, fs_, FolderStoodFor(fs_, path));
  const FolderCleaner& cleaner = Cleaner();
  const ReachedFolder folder = cleaner.Reach(path, [this] { pump_.PumpIfDue(); });
  // When the path and the folder that holds it are no folders, nothing is
  // cleaned: the list must not stay on whatever folder it showed before.
  if (folder.path.empty()) return;
  ShowFolder(folder);
  if (pattern_.empty()) {
    AbortWithMessage(MessageId::kNoExtensionChecked, MsgIcon::kCritical);
    return;
  }
  pump_.Pump();
  ++tally_.visited;
  const FolderOutcome outcome = RemoveFiles(cleaner, folder);
  tally_.FolderDone(outcome.removed);
  leftBehind_.Add(outcome, folder.path);
}

void CleaningRun::ShowFolder(const ReachedFolder& folder) {
  FileListView& File1 = view_.File1();
  if (!pattern_.empty() && File1.Pattern() != pattern_) File1.SetPattern(pattern_);
  if (folder.handle && !pattern_.empty()) {
    // File1 is re-read with the names just read from the folder reached.
    File1.SetListed(folder.path, folder.names);
  } else {
    File1.SetPath(folder.path);
  }
  // The root has no name after its separator; shown empty, the caption would
  // be replaced with the application's name by the window system, and the
  // window would look idle.
  const bool root = folder.path == std::string(1, kPathSeparator);
  view_.SetCaption(NameLine(root ? folder.path : SplitAtLast(folder.path, kPathSeparator, false)));
}

FolderOutcome CleaningRun::RemoveFiles(const FolderCleaner& cleaner, const ReachedFolder& folder) {
  const Removal removal = view_.RecycleChosen() ? Removal::kTrash : Removal::kForGood;
  std::string below;
  if (removal == Removal::kTrash) below = scope_.Below(folder.path);
  // Its lines on the run's record, when it has files to remove: with where
  // the undo would put them back.
  std::optional<FolderLines> lines;
  if (record_ && folder.handle && !folder.names->empty())
    lines.emplace(*record_, RecordedFolderOf(scope_, folder, removal));
  return cleaner.Clean(
      folder, trash_,
      [this] {
        pump_.PumpIfDue();
        return !Stopping();  // once the user has answered, nothing more goes
      },
      [&](const std::string& name, TrashOutcome* moved) {
        if (moved) RecordTrashed(folder, below, name, *moved);
      },
      lines ? &*lines : nullptr);
}

void CleaningRun::RecordTrashed(const ReachedFolder& folder, const std::string& below,
                                const std::string& name, TrashOutcome& moved) {
  if (trashed_->files.empty()) trashed_->start = scope_.RootPath();
  // Which file went, so that its undo brings back this very file.
  trashed_->files.push_back(
      TrashedByRun{std::move(moved.file), below, folder.handle->Identity(), name, moved.identity});
}

const FolderCleaner& CleaningRun::Cleaner() {
  // Built once a run: the extension list and the recycle box are locked
  // while it lasts.
  if (!cleaner_) {
    pattern_ = checkedPattern_();
    cleaner_ = std::make_unique<FolderCleaner>(
        fs_, scope_, pattern_, view_.RecycleChosen() ? Removal::kTrash : Removal::kForGood,
        /*dryRun=*/false);
  }
  return *cleaner_;
}

void CleaningRun::Shutdown() {
  shuttingDown_ = true;
  if (!running_) tree_.reset();
}
