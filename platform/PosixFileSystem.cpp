#include "platform/PosixFileSystem.h"

#include "platform/PosixFolderHandle.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <memory>

namespace {

bool IsHiddenName(const std::string& path) {
  const auto slash = path.find_last_of('/');
  const std::size_t start = slash == std::string::npos ? 0 : slash + 1;
  return start < path.size() && path[start] == '.';
}

struct DirCloser {
  void operator()(DIR* d) const { closedir(d); }
};
using DirHandle = std::unique_ptr<DIR, DirCloser>;

// The kind of a directory entry, reached through a link when follow is set.
// Only asks the kernel when readdir did not say.
mode_t EntryType(int dirFd, const dirent* e, bool follow) {
  switch (e->d_type) {
    case DT_REG: return S_IFREG;
    case DT_DIR: return S_IFDIR;
    case DT_LNK: if (!follow) return S_IFLNK; break;
    case DT_UNKNOWN: break;
    default: return 0;
  }
  struct stat st;
  if (fstatat(dirFd, e->d_name, &st, follow ? 0 : AT_SYMLINK_NOFOLLOW) != 0) return 0;
  return st.st_mode & S_IFMT;
}

bool IsDotOrDotDot(const char* n) { return n[0] == '.' && (n[1] == 0 || (n[1] == '.' && n[2] == 0)); }

}  // namespace

bool PosixFileSystem::Exists(const std::string& path, int attributeMask) const {
  if (path.empty() || IsHiddenName(path)) return false;
  struct stat st;
  if (stat(path.c_str(), &st) != 0) return false;
  if (S_ISREG(st.st_mode)) return true;
  return attributeMask == kDirectory && S_ISDIR(st.st_mode);
}

bool PosixFileSystem::IsFolder(const std::string& path) const {
  struct stat st;
  return !path.empty() && stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::optional<std::vector<std::string>> PosixFileSystem::ListFiles(
    const std::string& folder) const {
  DirHandle dir(opendir(folder.c_str()));
  if (!dir) return std::nullopt;
  const int fd = dirfd(dir.get());
  std::vector<std::string> names;
  while (const dirent* e = readdir(dir.get())) {
    if (e->d_name[0] == '.') continue;  // hidden, and the "." and ".." entries
    if (EntryType(fd, e, /*follow=*/true) == S_IFREG) names.emplace_back(e->d_name);
  }
  return names;
}

std::optional<std::vector<std::string>> PosixFileSystem::ListSubfolders(
    const std::string& folder) const {
  DirHandle dir(opendir(folder.c_str()));
  if (!dir) return std::nullopt;
  const int fd = dirfd(dir.get());
  std::vector<std::string> names;
  while (const dirent* e = readdir(dir.get())) {
    if (e->d_name[0] == '.' || IsDotOrDotDot(e->d_name)) continue;
    if (EntryType(fd, e, /*follow=*/false) == S_IFDIR) names.emplace_back(e->d_name);
  }
  return names;
}

std::unique_ptr<FolderHandle> PosixFileSystem::OpenFolder(const std::string& path) const {
  return PosixFolderHandle::Open(path);
}

bool PosixFileSystem::ReadFile(const std::string& path, std::string& bytes) const {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  std::string content;
  char buffer[65536];
  bool ok = true;
  for (;;) {
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      ok = false;
      break;
    }
    if (n == 0) break;
    content.append(buffer, static_cast<std::size_t>(n));
  }
  close(fd);
  if (ok) bytes = std::move(content);
  return ok;
}

bool PosixFileSystem::ReplaceFile(const std::string& path, const std::string& bytes) {
  // Write beside the old file, flush, then rename over it: a crash or a full
  // disk leaves the old file or the new one, never a truncated one.
  const std::string temp = path + ".tmp";
  const int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  std::size_t done = 0;
  bool ok = true;
  while (done < bytes.size()) {
    const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      ok = false;
      break;
    }
    done += static_cast<std::size_t>(n);
  }
  ok = ok && fsync(fd) == 0;
  ok = close(fd) == 0 && ok;
  if (ok && rename(temp.c_str(), path.c_str()) == 0) return true;
  unlink(temp.c_str());
  return false;
}

std::string PosixFileSystem::ProgramFolder() const {
  char buffer[PATH_MAX];
  const ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  if (n <= 0) return "/";
  std::string exe(buffer, static_cast<std::size_t>(n));
  const auto slash = exe.find_last_of('/');
  if (slash == 0 || slash == std::string::npos) return "/";
  return exe.substr(0, slash);
}
