// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/trash/RunMark.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <map>
#include <mutex>
#include <vector>

#include "platform/files/DirectoryListing.h"
#include "platform/trash/TrashBin.h"

namespace {

constexpr char kMarkPrefix[] = ".baksweep-run-";
constexpr char kInfoSuffix[] = ".trashinfo";

bool IsMarkName(const std::string& name) {
  const std::size_t n = sizeof kMarkPrefix - 1;
  return name.size() == n + 16 && name.compare(0, n, kMarkPrefix) == 0 &&
         name.find_first_not_of("0123456789abcdef", n) == std::string::npos;
}

bool Earlier(const struct timespec& a, const struct timespec& b) {
  return a.tv_sec < b.tv_sec || (a.tv_sec == b.tv_sec && a.tv_nsec < b.tv_nsec);
}

// The marks of other runs in the trash folder: those nobody holds, locked by
// us now, and whether any run still holds its own (the search stops at the
// first: nothing is cleared then, and the command line's workers would each
// look at all the others').
struct OtherMarks {
  std::vector<std::string> dead;
  std::vector<UniqueFd> locks;
  bool anyAlive = false;
};

OtherMarks FindOtherMarks(int trashFd, const std::string& ownMark) {
  OtherMarks marks;
  const UniqueFd folder(openat(trashFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!folder) {
    marks.anyAlive = true;  // unknown: as good as held
    return marks;
  }
  ForEachEntryOf(
      folder.Get(),
      [&](int, const dirent64* e) {
        const std::string name = e->d_name;
        if (marks.anyAlive || name == ownMark || !IsMarkName(name)) return;
        UniqueFd mark(
            openat(trashFd, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        if (mark && flock(mark.Get(), LOCK_EX | LOCK_NB) == 0) {
          marks.dead.push_back(name);
          marks.locks.push_back(std::move(mark));
        } else if (mark) {
          marks.anyAlive = true;
        }
      },
      [] {});
  return marks;
}

// Removes the records of ours made before `before` that have no file.
void ClearOwnRecordsWithoutFile(const TrashBin& bin, const struct timespec& before) {
  const UniqueFd info(openat(bin.info.Get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!info) return;
  const std::size_t suffix = sizeof kInfoSuffix - 1;
  std::vector<std::string> orphans;
  ForEachEntryOf(
      info.Get(),
      [&](int, const dirent64* e) {
        const std::string name = e->d_name;
        if (name.size() <= suffix || name.compare(name.size() - suffix, suffix, kInfoSuffix) != 0)
          return;
        struct stat record, file;
        if (fstatat(bin.info.Get(), name.c_str(), &record, AT_SYMLINK_NOFOLLOW) != 0 ||
            !S_ISREG(record.st_mode) || (record.st_mode & 07777) != kOwnRecordMode ||
            !Earlier(record.st_ctim, before))
          return;
        const std::string trashName = name.substr(0, name.size() - suffix);
        if (fstatat(bin.files.Get(), trashName.c_str(), &file, AT_SYMLINK_NOFOLLOW) != 0 &&
            errno == ENOENT)
          orphans.push_back(name);
      },
      [] {});
  for (const std::string& name : orphans) unlinkat(bin.info.Get(), name.c_str(), 0);
}

// What killed runs left, cleared when no run of ours works on the trash but
// this one: the record of the moment of a working run would look the same.
// A run that ended as it should has removed its mark and left no record
// without its file; with one still at work, a later run clears them.
void SweepKilledRuns(int trashFd, const TrashBin& bin, const std::string& ownMark,
                     const struct timespec& ownMarkMade) {
  const OtherMarks marks = FindOtherMarks(trashFd, ownMark);
  if (marks.dead.empty() || marks.anyAlive) return;
  ClearOwnRecordsWithoutFile(bin, ownMarkMade);
  for (const std::string& name : marks.dead) unlinkat(trashFd, name.c_str(), 0);
}

}  // namespace

std::string NewRunId() {
  unsigned long long id = 0;
  if (getrandom(&id, sizeof id, GRND_NONBLOCK) != static_cast<ssize_t>(sizeof id))
    id = (static_cast<unsigned long long>(getpid()) << 32) ^
         static_cast<unsigned long long>(std::time(nullptr));
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", id);
  return text;
}

// One mark, held by every run of this process on its trash folder, and
// removed (while still locked, so that no sweep takes it for a killed run's)
// when the last of them is done.
struct RunMark::Shared {
  UniqueFd trash;
  UniqueFd mark;
  std::string name;
  ~Shared() {
    if (mark) unlinkat(trash.Get(), name.c_str(), 0);
  }
};

RunMark RunMark::Set(UniqueFd trash, const TrashBin& bin, const std::string& id) {
  static std::mutex guard;
  static std::map<std::string, std::weak_ptr<Shared>> byFolder;
  const std::lock_guard<std::mutex> lock(guard);
  RunMark mark;
  std::weak_ptr<Shared>& known = byFolder[bin.folder];
  mark.shared_ = known.lock();
  if (mark.shared_) return mark;

  const std::string name = kMarkPrefix + id;
  UniqueFd fd(
      openat(trash.Get(), name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
  if (!fd) return mark;
  struct stat st;
  if (flock(fd.Get(), LOCK_EX) != 0 || fstat(fd.Get(), &st) != 0) {
    unlinkat(trash.Get(), name.c_str(), 0);
    return mark;
  }
  // Another process's sweep can take a mark for a killed run's in the moment
  // between its making and its lock, and remove it: then it is no mark.
  if (st.st_nlink == 0) return mark;
  mark.shared_ = std::make_shared<Shared>();
  mark.shared_->trash = std::move(trash);
  mark.shared_->mark = std::move(fd);
  mark.shared_->name = name;
  known = mark.shared_;
  SweepKilledRuns(mark.shared_->trash.Get(), bin, name, st.st_ctim);
  return mark;
}
