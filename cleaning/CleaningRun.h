// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "cleaning/DeleteScope.h"
#include "cleaning/FolderTree.h"
#include "cleaning/LeftBehind.h"
#include "cleaning/RunFrame.h"
#include "cleaning/RunTally.h"
#include "cleaning/TrashRunRecord.h"
#include "cleaning/record/RunRecord.h"
#include "platform/services/PacedPump.h"

class CleaningRunView;
class EventPump;
class FileSystem;
class FolderCleaner;
class MessageBoxService;
struct MsgStyle;
struct ReachedFolder;
class RunRecorder;
class Trash;
struct TrashOutcome;

// One drop, cleaned: the window is locked, the folder (or the folder and
// every folder below it) is cleaned one folder at a time, and the window is
// unlocked. The window keeps answering all along (the events are handled
// every few milliseconds, through folders and listings of any size), and a
// stop request acts at the next file.
class CleaningRun {
 public:
  // The file list's pattern of the extensions a run removes ("*.bak;*.xlk"),
  // read as each run starts.
  using CheckedPattern = std::function<std::string()>;

  CleaningRun(CleaningRunView& view, CheckedPattern checkedPattern, MessageBoxService& messageBox,
              EventPump& pump, FileSystem& fs);
  ~CleaningRun();

  // The drop on File1: the run, on the first dropped path. A drop without a
  // path starts nothing. The run goes on record as having come `via` there.
  void File1_OLEDragDrop(const std::vector<std::string>& paths, RunVia via = RunVia::kWindow);
  // The cancel button.
  void Command1_Click();

  // Shows a message with the window lifted above all others, then requests
  // the stop of the run.
  void AbortWithMessage(const Message& message, MsgStyle style);

  // Cleans one folder, or the folder that holds the given file.
  void CleanFolder(const std::string& path);

  bool AbortRequested() const { return AbortRequested_; }
  bool Running() const { return running_; }

  // The window is closing: a run stops at the next file, and the folder
  // tree goes once nothing reads it any more.
  void Shutdown();

  // The folder tree of whole-tree runs, made by the first one; null before.
  FolderTree* tree() const { return tree_.get(); }

  // What the last run moved into the trash, in the order it went, and where
  // it started: what its undo needs.
  // Shared rather than copied: a record of a million files is copied in one
  // step.
  std::shared_ptr<const TrashRunRecord> LastTrashRun() const { return trashed_; }
  // What the last run removed and listed, and the files it left.
  const RunTally& LastTally() const { return tally_; }
  const LeftBehind& LastLeftBehind() const { return leftBehind_; }
  const std::deque<TrashedByRun>& Trashed() const { return trashed_->files; }
  // The id of the last run's record; empty when it left none.
  const std::string& LastRecordId() const { return recordId_; }

 private:
  // The steps of a run: its state set and its record opened; the walk of a
  // whole-tree run and its folders cleaned in turn; the record closed (true
  // when the run is not wholly on record); what stayed told.
  void Begin(const std::string& path, bool folderOnly, RunVia via);
  void CleanTree(const std::string& path);
  bool EndRecord();
  void TellWhatStayed(bool notOnRecord);
  // The run's folder cleaner, with the pattern of the checked extensions.
  const FolderCleaner& Cleaner();
  // The steps of a folder: File1 shows it and the caption names it; its
  // files go, each one that went into the trash recorded for the undo.
  void ShowFolder(const ReachedFolder& folder);
  FolderOutcome RemoveFiles(const FolderCleaner& cleaner, const ReachedFolder& folder);
  void RecordTrashed(const ReachedFolder& folder, const std::string& below, const std::string& name,
                     TrashOutcome& moved);
  // Nothing more is to be removed: the user cancelled, or the window closes.
  bool Stopping() const { return AbortRequested_ || shuttingDown_; }

  CleaningRunView& view_;
  CheckedPattern checkedPattern_;
  MessageBoxService& messageBox_;
  PacedPump pump_;
  RunFrame frame_;
  FileSystem& fs_;
  std::unique_ptr<FolderTree> tree_;
  DeleteScope scope_;
  // The trash of the run under way, opened at its first file for the trash.
  std::unique_ptr<Trash> trash_;
  std::unique_ptr<FolderCleaner> cleaner_;  // of the run under way
  std::string pattern_;                     // its pattern
  LeftBehind leftBehind_;
  std::unique_ptr<RunRecorder> record_;  // of the run under way
  std::string recordId_;
  std::shared_ptr<TrashRunRecord> trashed_ = std::make_shared<TrashRunRecord>();
  RunTally tally_;
  bool AbortRequested_ = false;
  bool running_ = false;
  bool shuttingDown_ = false;
};
