#include "cleaning/BatchRun.h"

#include <sched.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "cleaning/DeleteScope.h"
#include "cleaning/Flds.h"
#include "platform/FilePattern.h"
#include "platform/FileSystem.h"
#include "platform/NativePath.h"
#include "util/CommonUtil.h"
#include "util/RecycleBin.h"

struct BatchRun::FolderResult {
  std::vector<std::string> listed;  // dry run: what would go, in name order
  std::size_t removed = 0;
  std::size_t stayed = 0;
  bool cleaned = false;
};

// Cleans the folders of one path, any worker taking the next folder of the
// collection. Everything it reads is shared read-only: the file system is
// stateless, the scope's held folder is only ever opened beneath.
class BatchRun::Worker {
 public:
  Worker(const BatchRun& run, const DeleteScope& scope)
      : run_(run), scope_(scope), pattern_(run.pattern_) {}

  FolderResult Clean(const std::string& entry) const {
    FolderResult result;
    // As the window's file list takes it: an entry that is no folder (the
    // file a path named, or a folder gone since the collection) stands for
    // the folder that holds it; when that is no folder either, nothing here
    // is cleaned.
    std::string folder = entry;
    if (!run_.fs_.IsFolder(folder)) {
      folder = SplitAtLast(entry, kPathSeparator, true);
      if (!run_.fs_.IsFolder(folder)) return result;
    }
    folder = NormalizeFolderPath(folder);
    result.cleaned = true;

    std::vector<std::string> names;
    if (auto all = run_.fs_.ListFiles(folder)) {
      for (auto& name : *all)
        if (pattern_.Matches(name)) names.push_back(std::move(name));
    }
    if (run_.onFolderListed) run_.onFolderListed(folder);
    if (names.empty()) return result;

    // Reached beneath the path the run was given, without links, and still
    // the folder that was listed: otherwise nothing of it goes.
    const std::unique_ptr<FolderHandle> here = scope_.Open(folder);
    if (!here || !here->IsReachedBy(folder)) return result;
    std::string prefix = folder;
    AddTrailingBackslash(prefix);
    const BatchOptions& options = run_.options_;
    if (options.dryRun) std::sort(names.begin(), names.end());
    for (const std::string& name : names) {
      const std::string fullPath = prefix + name;
      bool gone;
      if (options.forGood) {
        gone = options.dryRun || here->DeleteFile(name);
      } else {
        // The trash takes a path: it gets it only while the path still leads
        // to this file of this folder.
        gone = here->PathReachesFile(fullPath, name) &&
               (options.dryRun || MoveToRecycleBin(fullPath));
      }
      if (!gone) {
        ++result.stayed;
        continue;
      }
      ++result.removed;
      if (options.dryRun) result.listed.push_back(fullPath);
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

void BatchRun::Clean(const std::string& path,
                     const std::function<void(const std::string&)>& listed) {
  // The folder every removal stays beneath is held before anything is read,
  // as the window's run holds it.
  DeleteScope scope;
  std::vector<std::string> folders;
  if (options_.folderOnly) {
    std::string folder = path;
    if (!fs_.IsFolder(folder)) folder = SplitAtLast(path, kPathSeparator, true);
    if (!fs_.IsFolder(folder)) return;
    scope.Pin(fs_, folder);
    folders.push_back(folder);
  } else {
    scope.Pin(fs_, fs_.IsFolder(path) ? path : SplitAtLast(path, kPathSeparator, true));
    Flds flds(fs_, messages_);
    flds.fldsch(path);
    const std::size_t n = flds.fldList2.ListCount();
    if (n == 0) summary_.pathNotFound = true;  // fldsch has said so
    folders.reserve(n);
    for (std::size_t i = 0; i < n; ++i) folders.push_back(flds.fldList2.List(i));
  }
  if (folders.empty()) return;

  const Worker worker(*this, scope);
  std::vector<FolderResult> results(folders.size());
  std::vector<char> done(folders.size(), 0);
  std::mutex mutex;
  std::condition_variable finished;
  std::atomic<std::size_t> next{0};
  const auto work = [&] {
    for (;;) {
      const std::size_t i = next.fetch_add(1, std::memory_order_relaxed);
      if (i >= folders.size()) return;
      FolderResult result = worker.Clean(folders[i]);
      {
        const std::lock_guard<std::mutex> lock(mutex);
        results[i] = std::move(result);
        done[i] = 1;
      }
      finished.notify_one();
    }
  };
  const unsigned threads =
      std::min<std::size_t>(options_.threads ? options_.threads : DefaultThreads(), folders.size());
  std::vector<std::jthread> pool;
  pool.reserve(threads);
  for (unsigned t = 0; t < threads; ++t) pool.emplace_back(work);

  // Reported in the order of the collection, each folder as soon as it and
  // every folder before it are done.
  for (std::size_t i = 0; i < folders.size(); ++i) {
    FolderResult result;
    {
      std::unique_lock<std::mutex> lock(mutex);
      finished.wait(lock, [&] { return done[i] != 0; });
      result = std::move(results[i]);
    }
    if (listed)
      for (const std::string& file : result.listed) listed(file);
    summary_.removed += result.removed;
    summary_.stayed += result.stayed;
    if (result.cleaned) ++summary_.folders;
  }
}
