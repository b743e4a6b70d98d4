// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cleaning/BatchRun.h"

#include <sched.h>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "cleaning/DeleteScope.h"
#include "cleaning/FolderCleaner.h"
#include "cleaning/FolderTree.h"
#include "cleaning/record/RunRecorder.h"
#include "platform/files/PathText.h"
#include "platform/interfaces/FileSystem.h"
#include "platform/interfaces/Trash.h"
#include "platform/text/FoldCase.h"
#include "util/CommonUtil.h"

struct BatchRun::FolderResult {
  FolderOutcome outcome;
  std::vector<std::string> listed;  // dry run: what would go, in name order
  std::string folder;
  bool cleaned = false;
};

// Cleans the folders of one path, any worker taking the next folder of the
// collection. Everything it reads is shared read-only: the file system is
// stateless, the scope's held folder is only ever opened beneath. Each worker
// has a trash of its own (it keeps the trash folders it found and names of
// its own for clashes).
class BatchRun::Worker {
 public:
  Worker(BatchRun& run, const DeleteScope& scope)
      : run_(run),
        scope_(scope),
        removal_(run.options_.forGood ? Removal::kForGood : Removal::kTrash),
        cleaner_(run.fs_, scope, run.pattern_, removal_, run.options_.dryRun) {}

  FolderResult Clean(const std::string& entry, std::unique_ptr<Trash>& trash) const {
    FolderResult result;
    if (run_.StopRequested()) {
      result.outcome.stopped = true;
      return result;
    }
    // Reached beneath the path the run was given, without links, right
    // before its files are listed and go: the names come from the very
    // folder they are removed in.
    const ReachedFolder folder = cleaner_.Reach(entry);
    if (folder.handle) {
      result.cleaned = true;
      result.folder = folder.path;
      run_.progress_.folders.fetch_add(1, std::memory_order_relaxed);
      if (run_.onFolderListed) run_.onFolderListed(folder.path);
    }
    const std::string prefix = WithTrailingSeparator(folder.path);
    const bool dryRun = run_.options_.dryRun;
    std::optional<FolderLines> lines;
    if (run_.options_.record && folder.handle && !folder.names->empty())
      lines.emplace(*run_.options_.record, RecordedFolderOf(scope_, folder, removal_));
    result.outcome = cleaner_.Clean(
        folder, trash, [this] { return !run_.StopRequested(); },
        [&](const std::string& name, TrashOutcome*) {
          run_.progress_.removed.fetch_add(1, std::memory_order_relaxed);
          if (dryRun)
            result.listed.push_back(prefix + name);
          else
            run_.Removed(prefix + name);
        },
        lines ? &*lines : nullptr);
    run_.progress_.stayed.fetch_add(result.outcome.stayed, std::memory_order_relaxed);
    // One folder's paths differ in their names alone.
    if (dryRun) std::sort(result.listed.begin(), result.listed.end());
    return result;
  }

 private:
  BatchRun& run_;
  const DeleteScope& scope_;
  const Removal removal_;
  const FolderCleaner cleaner_;
};

BatchRun::BatchRun(FileSystem& fs, MessageBoxService& messages, std::string pattern,
                   BatchOptions options)
    : fs_(fs), messages_(messages), pattern_(std::move(pattern)), options_(options) {}

bool BatchRun::StopRequested() const {
  return options_.stop && options_.stop->load(std::memory_order_relaxed);
}

void BatchRun::Removed(const std::string& file) const {
  if (!options_.onRemoved) return;
  const std::lock_guard<std::mutex> lock(removedCalls_);
  options_.onRemoved(file);
}

unsigned BatchRun::DefaultThreads() {
  // The cores this process may run on (taskset narrows them), not all the
  // machine has.
  cpu_set_t cpus;
  unsigned count = 0;
  if (sched_getaffinity(0, sizeof cpus, &cpus) == 0)
    count = static_cast<unsigned>(CPU_COUNT(&cpus));
  if (count == 0) count = std::thread::hardware_concurrency();
  return std::clamp(count, 1u, 16u);
}

namespace {

// The folders to clean, added by the collection as it finds them and taken
// by the workers in that order. A worker waits only when it has caught up
// with the collection. A folder taken is no longer kept.
class FolderQueue {
 public:
  void Add(std::string folder) {
    const std::lock_guard<std::mutex> lock(mutex_);
    folders_.push_back(std::move(folder));
    if (waiting_) added_.notify_one();
  }
  void Close() {
    const std::lock_guard<std::mutex> lock(mutex_);
    closed_ = true;
    added_.notify_all();
  }
  // The next folder; false once the queue is closed and every folder taken.
  bool Take(std::string& folder) {
    std::unique_lock<std::mutex> lock(mutex_);
    while (folders_.empty() && !closed_) {
      ++waiting_;
      added_.wait(lock);
      --waiting_;
    }
    if (folders_.empty()) return false;
    folder = std::move(folders_.front());
    folders_.pop_front();
    return true;
  }

 private:
  std::mutex mutex_;
  std::condition_variable added_;
  std::deque<std::string> folders_;
  int waiting_ = 0;
  bool closed_ = false;
};

// The folders of a dry run in the collection's order, cleaned by any worker:
// each folder is told as soon as every folder before it has been, and no
// worker gets further ahead of the telling than a window of folders, so
// that what waits to be told stays small however large the tree.
class InOrder {
 public:
  explicit InOrder(std::size_t count) : count_(count) {}

  // The next folder to clean, once it is within the window; false when
  // every folder has been taken.
  bool Take(std::size_t& index) {
    std::unique_lock<std::mutex> lock(mutex_);
    if (next_ == count_) return false;
    index = next_++;
    moved_.wait(lock, [&] { return index < told_ + kWindow; });
    return true;
  }
  // A folder done: it and every folder after it that is done are told, in
  // order, one call at a time.
  template <typename Result, typename Tell>
  void Done(std::size_t index, Result result, std::map<std::size_t, Result>& waiting, Tell&& tell) {
    const std::lock_guard<std::mutex> lock(mutex_);
    waiting.emplace(index, std::move(result));
    while (!waiting.empty() && waiting.begin()->first == told_) {
      tell(waiting.begin()->second);
      waiting.erase(waiting.begin());
      ++told_;
    }
    moved_.notify_all();
  }

 private:
  static constexpr std::size_t kWindow = 256;
  std::mutex mutex_;
  std::condition_variable moved_;
  const std::size_t count_;
  std::size_t next_ = 0;
  std::size_t told_ = 0;
};

}  // namespace

void BatchRun::Clean(const std::string& path,
                     const std::function<void(const std::string&)>& listed) {
  if (!StopRequested()) CleanPath(path, listed);
  // A stop that came after the last file still ends the run early: the
  // paths after this one are not cleaned.
  if (StopRequested()) summary_.stopped = true;
}

void BatchRun::Report(FolderResult& result, const Listed& listed, bool inOrder) {
  if (listed)
    for (const std::string& file : result.listed) listed(file);
  const FolderOutcome& outcome = result.outcome;
  summary_.removed += outcome.removed;
  if (result.cleaned) ++summary_.folders;
  if (outcome.stopped) summary_.stopped = true;
  // The first folder that left files is the first in the collection's
  // order, whatever order the workers finished in.
  bool first = false;
  if (!inOrder && outcome.stayed != 0 && stayedBeforePath_ == 0) {
    std::string key = FoldCase(result.folder);
    first = !firstStayedKey_ || key < *firstStayedKey_;
    if (first) firstStayedKey_ = std::move(key);
  }
  leftBehind_.Add(outcome, result.folder, first);
  summary_.stayed = leftBehind_.Count();
  summary_.passedOver = leftBehind_.PassedOverCount();
}

void BatchRun::CleanPath(const std::string& path, const Listed& listed) {
  // The folder every removal stays beneath is held before anything is read,
  // as the window's run holds it.
  DeleteScope scope;
  const Worker worker(*this, scope);
  stayedBeforePath_ = leftBehind_.Count();
  firstStayedKey_.reset();
  if (options_.folderOnly) {
    if (scope.Pin(fs_, FolderStoodFor(fs_, path))) CleanFolderAlone(worker, path, listed);
    return;
  }

  scope.Pin(fs_, FolderStoodFor(fs_, path));
  FolderTree walk(fs_, messages_);
  walk.whileWalking = [this] { return !StopRequested(); };
  const unsigned threads = options_.threads ? options_.threads : DefaultThreads();
  if (threads == 1 || options_.dryRun) {
    // One thread gains nothing from overlapping, and a dry run lists in the
    // collection's order, which is known once the walk is done: the
    // folders are cleaned as the window cleans them, after the walk.
    walk.Collect(path);
    if (walk.folders.ListCount() != 0) {
      if (threads == 1)
        CleanInTurn(worker, walk, listed);
      else
        CleanInOrder(worker, walk, threads, listed);
    }
  } else {
    CleanWhileWalking(worker, walk, path, threads, listed);
  }
  if (walk.folders.ListCount() == 0) summary_.pathNotFound = true;  // Collect has said so
}

void BatchRun::CleanFolderAlone(const Worker& worker, const std::string& path,
                                const Listed& listed) {
  std::unique_ptr<Trash> trash;
  FolderResult result = worker.Clean(path, trash);
  Report(result, listed, true);
}

void BatchRun::CleanInTurn(const Worker& worker, FolderTree& walk, const Listed& listed) {
  std::unique_ptr<Trash> trash;
  for (std::size_t i = 0, n = walk.folders.ListCount(); i < n; ++i) {
    FolderResult result = worker.Clean(walk.folders.List(i), trash);
    Report(result, listed, true);
  }
}

void BatchRun::CleanInOrder(const Worker& worker, FolderTree& walk, unsigned threads,
                            const Listed& listed) {
  walk.folders.List(0);  // sorted now, and only read from here on
  InOrder order(walk.folders.ListCount());
  std::map<std::size_t, FolderResult> waiting;
  const auto work = [&] {
    std::unique_ptr<Trash> mine;
    std::size_t index;
    while (order.Take(index))
      order.Done(index, worker.Clean(walk.folders.List(index), mine), waiting,
                 [&](FolderResult& result) { Report(result, listed, true); });
  };
  std::vector<std::jthread> pool;
  for (unsigned t = 1; t < threads; ++t) pool.emplace_back(work);
  work();
}

void BatchRun::CleanWhileWalking(const Worker& worker, FolderTree& walk, const std::string& path,
                                 unsigned threads, const Listed& listed) {
  // Only files go, so what the collection finds is the same while the
  // workers clean. Each folder is counted as it is done.
  FolderQueue queue;
  std::mutex reporting;
  const auto work = [&] {
    std::string folder;
    std::unique_ptr<Trash> mine;
    while (queue.Take(folder)) {
      FolderResult result = worker.Clean(folder, mine);
      const std::lock_guard<std::mutex> lock(reporting);
      Report(result, listed, false);
    }
  };
  std::vector<std::jthread> pool;
  // The collection takes this thread first; it joins the workers after.
  for (unsigned t = 1; t < threads; ++t) pool.emplace_back(work);
  walk.onFolderFound = [&](const std::string& folder) { queue.Add(folder); };
  walk.Collect(path);
  if (walk.folders.ListCount() != 0) queue.Add(path);
  queue.Close();
  work();
}
