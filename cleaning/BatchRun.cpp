#include "cleaning/BatchRun.h"

#include <sched.h>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <vector>

#include "cleaning/DeleteScope.h"
#include "cleaning/FolderTree.h"
#include "platform/files/NativePath.h"
#include "platform/files/StayReason.h"
#include "platform/interfaces/FileSystem.h"
#include "platform/interfaces/Trash.h"
#include "platform/text/FilePattern.h"
#include "util/CommonUtil.h"

struct BatchRun::FolderResult {
  std::vector<std::string> listed;  // dry run: what would go, in name order
  std::size_t removed = 0;
  std::size_t stayed = 0;
  StayReason firstReason = StayReason::kNone;  // of the first file that stayed
  std::string folder;
  bool cleaned = false;
  bool passedOver = false;
  bool stopped = false;

  void Stayed(StayReason reason) {
    if (!FileStayed(reason)) return;  // gone by itself, or no file any more
    if (stayed++ == 0) firstReason = reason;
  }
};

// Cleans the folders of one path, any worker taking the next folder of the
// collection. Everything it reads is shared read-only: the file system is
// stateless, the scope's held folder is only ever opened beneath. Each worker
// has a trash of its own (it keeps the trash folders it found and names of
// its own for clashes).
class BatchRun::Worker {
 public:
  Worker(const BatchRun& run, const DeleteScope& scope)
      : run_(run), scope_(scope), pattern_(run.pattern_) {}

  FolderResult Clean(const std::string& entry, std::unique_ptr<Trash>& trash) const {
    FolderResult result;
    if (run_.StopRequested()) {
      result.stopped = true;
      return result;
    }
    // Reached beneath the path the run was given, without links, right
    // before its files are listed and go: the names come from the very folder
    // they are removed in. As the window's file list takes an entry, one that
    // is no folder (the file a path named, or a folder gone since the
    // collection) stands for the folder that holds it; a folder that is no
    // longer reached beneath the path (a link now) loses nothing.
    std::string folder = NormalizeFolderPath(entry);
    std::unique_ptr<FolderHandle> here = scope_.Open(folder);
    bool itself = true;
    if (!here) {
      if (run_.fs_.IsFolder(entry)) {
        result.passedOver = true;
        return result;
      }
      itself = false;
      folder = NormalizeFolderPath(SplitAtLast(entry, kPathSeparator, true));
      here = scope_.Open(folder);
      if (!here) return result;
    }
    result.cleaned = true;
    run_.progress_.folders.fetch_add(1, std::memory_order_relaxed);
    result.folder = folder;

    std::vector<std::string> names;
    if (auto all = here->ListFiles()) {
      for (auto& name : *all)
        if (pattern_.Matches(name)) names.push_back(std::move(name));
    }
    if (run_.onFolderListed) run_.onFolderListed(folder);
    if (names.empty()) return result;
    // Its path must still lead to it: a folder moved away since it was
    // opened, its place taken by a link, loses nothing.
    if (!here->IsReachedBy(folder)) {
      result.passedOver = itself && run_.fs_.IsFolder(folder);
      return result;
    }

    std::string prefix = folder;
    EnsureTrailingSeparator(prefix);
    const BatchOptions& options = run_.options_;
    if (options.dryRun) std::sort(names.begin(), names.end());
    std::unique_ptr<TrashFolder> toTrash;
    if (!options.forGood) {
      if (!trash) trash = run_.fs_.OpenTrash();
      toTrash = trash->From(*here, folder);
    }
    for (const std::string& name : names) {
      if (run_.StopRequested()) {
        result.stopped = true;
        break;
      }
      StayReason reason = StayReason::kNone;
      if (options.dryRun) {
        // A run that only looks knows whether the trash would take them.
        if (toTrash) reason = toTrash->Refusal();
      } else if (toTrash) {
        reason = toTrash->Move(name).reason;
      } else if (!here->DeleteFile(name)) {
        reason = StayReasonFromErrno(errno);
      }
      if (reason != StayReason::kNone) {
        result.Stayed(reason);
        if (FileStayed(reason)) run_.progress_.stayed.fetch_add(1, std::memory_order_relaxed);
        continue;
      }
      ++result.removed;
      run_.progress_.removed.fetch_add(1, std::memory_order_relaxed);
      if (options.dryRun)
        result.listed.push_back(prefix + name);
      else
        run_.Removed(prefix + name);
    }
    return result;
  }

 private:
  const BatchRun& run_;
  const DeleteScope& scope_;
  const FilePattern pattern_;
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
// with the collection.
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
  // The next folder and its place in the queue; false once the queue is
  // closed and every folder taken.
  bool Take(std::size_t& index, std::string& folder) {
    std::unique_lock<std::mutex> lock(mutex_);
    while (next_ == folders_.size() && !closed_) {
      ++waiting_;
      added_.wait(lock);
      --waiting_;
    }
    if (next_ == folders_.size()) return false;
    index = next_++;
    folder = folders_[index];
    return true;
  }
  // Only once every worker has finished.
  const std::vector<std::string>& Folders() const { return folders_; }

 private:
  std::mutex mutex_;
  std::condition_variable added_;
  std::vector<std::string> folders_;
  std::size_t next_ = 0;
  int waiting_ = 0;
  bool closed_ = false;
};

}  // namespace

void BatchRun::Clean(const std::string& path,
                     const std::function<void(const std::string&)>& listed) {
  if (!StopRequested()) CleanPath(path, listed);
  // A stop that came after the last file still ends the run early: the
  // paths after this one are not cleaned.
  if (StopRequested()) summary_.stopped = true;
}

void BatchRun::CleanPath(const std::string& path,
                         const std::function<void(const std::string&)>& listed) {
  // The folder every removal stays beneath is held before anything is read,
  // as the window's run holds it.
  DeleteScope scope;
  const Worker worker(*this, scope);
  const auto report = [&](const FolderResult& result) {
    if (listed)
      for (const std::string& file : result.listed) listed(file);
    summary_.removed += result.removed;
    summary_.stayed += result.stayed;
    leftBehind_.Add(result.firstReason, result.folder, result.stayed);
    if (result.cleaned) ++summary_.folders;
    if (result.passedOver) {
      ++summary_.passedOver;
      leftBehind_.PassedOver();
    }
    if (result.stopped) summary_.stopped = true;
  };

  if (options_.folderOnly) {
    std::string folder = path;
    if (!fs_.IsFolder(folder)) folder = SplitAtLast(path, kPathSeparator, true);
    if (!fs_.IsFolder(folder)) return;
    scope.Pin(fs_, folder);
    std::unique_ptr<Trash> trash;
    report(worker.Clean(folder, trash));
    return;
  }

  scope.Pin(fs_, fs_.IsFolder(path) ? path : SplitAtLast(path, kPathSeparator, true));
  FolderTree walk(fs_, messages_);
  walk.whileWalking = [this] { return !StopRequested(); };
  const unsigned threads = options_.threads ? options_.threads : DefaultThreads();
  if (threads == 1) {
    // One thread gains nothing from overlapping: the folders are cleaned as
    // the window cleans them, in the collection's order once it is done.
    walk.Collect(path);
    if (walk.folders.ListCount() == 0) summary_.pathNotFound = true;  // Collect has said so
    std::unique_ptr<Trash> trash;
    for (std::size_t i = 0; i < walk.folders.ListCount(); ++i)
      report(worker.Clean(walk.folders.List(i), trash));
    return;
  }
  // The workers clean the folders while the collection is still finding
  // them: only files go, so what it finds is the same.
  FolderQueue queue;
  std::vector<std::vector<std::pair<std::size_t, FolderResult>>> done(threads);
  const auto work = [&](std::vector<std::pair<std::size_t, FolderResult>>& mine) {
    std::size_t index;
    std::string folder;
    std::unique_ptr<Trash> trash;
    while (queue.Take(index, folder)) mine.emplace_back(index, worker.Clean(folder, trash));
  };
  {
    std::vector<std::jthread> pool;
    // The collection takes this thread first; it joins the workers after.
    for (std::size_t t = 1; t < done.size(); ++t) pool.emplace_back(work, std::ref(done[t]));
    walk.onFolderFound = [&](const std::string& folder) { queue.Add(folder); };
    walk.Collect(path);
    if (walk.folders.ListCount() != 0) queue.Add(path);
    queue.Close();
    work(done[0]);
  }

  const std::size_t n = walk.folders.ListCount();
  if (n == 0) {
    summary_.pathNotFound = true;  // Collect has said so
    return;
  }
  std::vector<FolderResult> results(queue.Folders().size());
  for (auto& mine : done)
    for (auto& [index, result] : mine) results[index] = std::move(result);
  std::unordered_map<std::string_view, std::size_t> indexOf;
  indexOf.reserve(results.size());
  for (std::size_t i = 0; i < queue.Folders().size(); ++i) indexOf.emplace(queue.Folders()[i], i);
  // Reported in the order of the collection.
  for (std::size_t i = 0; i < n; ++i) {
    const auto it = indexOf.find(walk.folders.List(i));
    if (it != indexOf.end()) report(results[it->second]);
  }
}
