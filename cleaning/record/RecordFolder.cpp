// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cleaning/record/RecordFolder.h"

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDateTime>
#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <ctime>

#include "platform/files/OwnFolder.h"

namespace {

constexpr std::string_view kSuffix = ".jsonl";

std::string StateHome() {
  // A relative XDG_STATE_HOME is to be ignored, as the base-directory rules say.
  const char* state = std::getenv("XDG_STATE_HOME");
  if (state && state[0] == '/') return state;
  const char* home = std::getenv("HOME");
  if (home && home[0] == '/') return std::string(home) + "/.local/state";
  if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir && pw->pw_dir[0] == '/')
    return std::string(pw->pw_dir) + "/.local/state";
  return std::string();
}

bool AllDigits(std::string_view text) {
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

struct RecordFile {
  std::string name;
  std::uint64_t bytes = 0;
  std::time_t modified = 0;
};

// The records of the folder with their sizes and times, oldest first.
std::vector<RecordFile> RecordFiles(int folderFd) {
  std::vector<RecordFile> files;
  const int fd = openat(folderFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return files;
  DIR* dir = fdopendir(fd);
  if (!dir) {
    close(fd);
    return files;
  }
  while (const dirent* entry = readdir(dir)) {
    if (!IsRecordName(entry->d_name)) continue;
    struct stat st;
    if (fstatat(dirfd(dir), entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
    files.push_back({entry->d_name, static_cast<std::uint64_t>(st.st_size), st.st_mtime});
  }
  closedir(dir);
  // By id, not by file name: a second run of the same second and process
  // ("...-4242-2.jsonl") would sort before its first by the '-' and '.'.
  const auto id = [](const RecordFile& file) {
    return std::string_view(file.name).substr(0, file.name.size() - kSuffix.size());
  };
  std::sort(files.begin(), files.end(),
            [&id](const RecordFile& a, const RecordFile& b) { return id(a) < id(b); });
  return files;
}

}  // namespace

std::string RecordFolderPath() {
  const std::string state = StateHome();
  return state.empty() ? state : state + "/baksweep";
}

UniqueFd OpenRecordFolder(bool make) {
  const std::string state = StateHome();
  if (state.empty()) return UniqueFd();
  // The state home is the user's to place where they like, a link
  // included; the program's own folder in it is never a link.
  if (make && !MakeOwnFolders(state)) return UniqueFd();
  const UniqueFd stateFd(open(state.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
  if (!stateFd) return UniqueFd();
  return make ? MakeOwnFolder(stateFd.Get(), "baksweep", getuid())
              : OpenOwnFolder(stateFd.Get(), "baksweep", getuid());
}

bool IsRecordName(std::string_view name) {
  if (name.size() <= kSuffix.size() || !name.ends_with(kSuffix)) return false;
  name.remove_suffix(kSuffix.size());
  // date-time-milliseconds-pid, and -n after it for a second record of the
  // same process in the same millisecond (date-time-pid read as well)
  std::size_t parts = 0;
  while (!name.empty()) {
    const std::size_t dash = name.find('-');
    if (!AllDigits(name.substr(0, dash))) return false;
    ++parts;
    if (dash == std::string_view::npos) break;
    name.remove_prefix(dash + 1);
    if (name.empty()) return false;
  }
  return parts >= 3 && parts <= 5;
}

std::string RecordFileName(std::string_view id) { return std::string(id) + std::string(kSuffix); }

std::vector<std::string> RecordIds(int folderFd) {
  std::vector<std::string> ids;
  for (RecordFile& file : RecordFiles(folderFd)) {
    file.name.resize(file.name.size() - kSuffix.size());
    ids.push_back(std::move(file.name));
  }
  return ids;
}

void DropOldRecords(int folderFd, const RecordBounds& bounds, std::string_view keep) {
  const std::string kept = keep.empty() ? std::string() : RecordFileName(keep);
  std::vector<RecordFile> files = RecordFiles(folderFd);
  const std::time_t oldest =
      std::time(nullptr) -
      static_cast<std::time_t>(
          std::chrono::duration_cast<std::chrono::seconds>(bounds.age).count());
  std::uint64_t total = 0;
  for (const RecordFile& file : files) total += file.bytes;
  for (std::size_t i = 0; i < files.size(); ++i) {
    const RecordFile& file = files[i];
    const bool newest = i + 1 == files.size() || file.name == kept;
    if (newest) continue;
    if (file.modified >= oldest && total <= bounds.totalBytes) continue;
    if (unlinkat(folderFd, file.name.c_str(), 0) == 0) total -= file.bytes;
  }
}

UniqueFd CreateRecordFile(int folderFd, std::string& id) {
  const std::string wanted = id;
  for (int n = 1; n < 1000; ++n) {
    id = n == 1 ? wanted : wanted + '-' + std::to_string(n);
    const std::string name = RecordFileName(id);
    UniqueFd fd(openat(folderFd, name.c_str(),
                       O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_APPEND | O_CLOEXEC, 0600));
    if (fd || errno != EEXIST) return fd;
  }
  return UniqueFd();
}

bool RunsOnRecord() { return std::getenv("BAKSWEEP_BENCH_NO_RECORD") == nullptr; }

std::string NewRecordId() {
  return QDateTime::currentDateTimeUtc()
             .toString(QStringLiteral("yyyyMMdd-HHmmss-zzz-"))
             .toStdString() +
         std::to_string(getpid());
}
