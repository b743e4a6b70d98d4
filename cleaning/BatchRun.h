// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <mutex>
#include <optional>
#include <string>

#include "cleaning/LeftBehind.h"

class FileSystem;
class FolderTree;
class MessageBoxService;
class RunRecorder;

// How a run without a window cleans: the scope and the removal, as the
// window's option group and recycle box would set them.
struct BatchOptions {
  bool folderOnly = false;
  bool forGood = false;
  // Lists what would go and removes nothing.
  bool dryRun = false;
  // Worker threads; 0 for one per core this process may run on, at most 16.
  unsigned threads = 0;
  // When set and true, no new file starts: the files under way finish, the
  // walk ends, and the summary says the run was stopped. Read between files
  // from every worker; a signal handler may set it.
  const std::atomic<bool>* stop = nullptr;
  // Told the full path of each file as it goes (never in a dry run): one
  // call at a time, from whichever worker removed it.
  std::function<void(const std::string& file)> onRemoved;
  // The run's record, which each folder's files go on as it is done (never
  // in a dry run); none, nothing is recorded.
  RunRecorder* record = nullptr;
};

// How far a run has come, readable from any thread while it works.
struct BatchProgress {
  std::atomic<std::size_t> folders{0};  // folders cleaned
  std::atomic<std::size_t> removed{0};  // in a dry run: the files that would go
  std::atomic<std::size_t> stayed{0};
};

// What a run did, over every path it was given.
struct BatchSummary {
  std::size_t removed = 0;  // in a dry run: the files that would go
  std::size_t stayed = 0;   // listed, and still there after the run
  std::size_t folders = 0;  // folders cleaned
  // Folders of the collection that had become links (or were no longer
  // reached by their paths) by their turn, and lost nothing.
  std::size_t passedOver = 0;
  bool pathNotFound = false;
  bool stopped = false;  // a stop request ended the run early
};

// Cleans paths as a drop on the window's file list cleans them, without the
// window: the same folder collection, every folder reached beneath the path
// it was given right before its files go, and the same trash. The folders of
// one path are cleaned on a pool of worker threads; what is reported comes in
// the order of the collection whatever the order of the work, each folder as
// soon as it can be.
class BatchRun {
 public:
  // `pattern` is the file list's pattern, as the checked extensions make it
  // ("*.bak;*.xlk"). Messages the window would show in a box go to
  // `messages`.
  BatchRun(FileSystem& fs, MessageBoxService& messages, std::string pattern, BatchOptions options);

  // Cleans one path: a folder, or a file standing for the folder that holds
  // it. In a dry run, `listed` gets the full path of each file that would
  // go, in the order of the collection.
  void Clean(const std::string& path, const std::function<void(const std::string&)>& listed = {});

  const BatchSummary& Summary() const { return summary_; }
  // The counts so far, for a look from another thread while Clean runs.
  const BatchProgress& Progress() const { return progress_; }
  // The files that stayed, and why the first of them did, as the window
  // tells it at the end of its run.
  const LeftBehind& Left() const { return leftBehind_; }

  // Called on a worker with the full path of each folder right after its
  // files were listed and before any of them goes, for a look at the run
  // while it works.
  std::function<void(const std::string& folder)> onFolderListed;

  // The worker threads a run with threads = 0 uses.
  static unsigned DefaultThreads();

 private:
  struct FolderResult;
  class Worker;

  using Listed = std::function<void(const std::string&)>;
  void CleanPath(const std::string& path, const Listed& listed);
  // The ways to clean what a path stands for: its folder alone; the
  // collection after the walk, folder after folder on this thread or on a
  // pool that tells them in the collection's order; or the collection on a
  // pool while the walk is still finding it.
  void CleanFolderAlone(const Worker& worker, const std::string& path, const Listed& listed);
  void CleanInTurn(const Worker& worker, FolderTree& walk, const Listed& listed);
  void CleanInOrder(const Worker& worker, FolderTree& walk, unsigned threads, const Listed& listed);
  void CleanWhileWalking(const Worker& worker, FolderTree& walk, const std::string& path,
                         unsigned threads, const Listed& listed);
  // Adds up one folder, one call at a time; `inOrder` when the folders come
  // in the collection's order.
  void Report(FolderResult& result, const Listed& listed, bool inOrder);
  bool StopRequested() const;
  void Removed(const std::string& file) const;

  FileSystem& fs_;
  MessageBoxService& messages_;
  std::string pattern_;
  BatchOptions options_;
  BatchSummary summary_;
  mutable BatchProgress progress_;
  mutable std::mutex removedCalls_;
  LeftBehind leftBehind_;
  // Of the path being cleaned: the files that had stayed before it, and
  // where the first of its own that stayed sorts.
  std::size_t stayedBeforePath_ = 0;
  std::optional<std::string> firstStayedKey_;
};
