#include "platform/PosixFileSystem.h"

#include "platform/FreedesktopTrash.h"
#include "platform/PosixFolderHandle.h"
#include "platform/TrashPlaces.h"

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <memory>
#include <random>

namespace {

bool IsHiddenName(const std::string& path) {
  const auto slash = path.find_last_of('/');
  const std::size_t start = slash == std::string::npos ? 0 : slash + 1;
  return start < path.size() && path[start] == '.';
}

// The kind of a directory entry, reached through a link when follow is set.
// Only asks the kernel when the listing did not say.
mode_t EntryType(int dirFd, const dirent64* e, bool follow) {
  switch (e->d_type) {
    case DT_REG:
      return S_IFREG;
    case DT_DIR:
      return S_IFDIR;
    case DT_LNK:
      if (!follow) return S_IFLNK;
      break;
    case DT_UNKNOWN:
      break;
    default:
      return 0;
  }
  struct stat st;
  if (fstatat(dirFd, e->d_name, &st, follow ? 0 : AT_SYMLINK_NOFOLLOW) != 0) return 0;
  return st.st_mode & S_IFMT;
}

// Calls take(dirFd, entry) for every entry of a folder; false when the folder
// cannot be opened. The entries are read with getdents64 into a buffer of our
// own: opendir would also stat the folder, once more for each folder a run
// lists. A read error ends the listing with the entries read so far.
template <typename Take>
bool ForEachEntry(const std::string& folder, Take&& take) {
  const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  alignas(dirent64) char buffer[32768];
  for (;;) {
    const ssize_t n = getdents64(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    for (ssize_t at = 0; at < n;) {
      const auto* e = reinterpret_cast<const dirent64*>(buffer + at);
      at += e->d_reclen;
      take(fd, e);
    }
  }
  close(fd);
  return true;
}

// Whether a folder's link count is 2 plus the number of its subfolders, as
// ext2/3/4 and tmpfs keep it. Others (btrfs says 1, some network and FUSE
// file systems guess) are listed to find out.
bool LinkCountTellsSubfolders(const std::string& folder) {
  constexpr long kExt = 0xEF53, kTmpfs = 0x01021994;
  struct statfs fs;
  return statfs(folder.c_str(), &fs) == 0 && (fs.f_type == kExt || fs.f_type == kTmpfs);
}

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
  std::vector<std::string> names;
  const bool listed = ForEachEntry(folder, [&](int fd, const dirent64* e) {
    if (e->d_name[0] == '.') return;  // hidden, and the "." and ".." entries
    if (EntryType(fd, e, /*follow=*/true) == S_IFREG) names.emplace_back(e->d_name);
  });
  if (!listed) return std::nullopt;
  return names;
}

std::optional<std::vector<std::string>> PosixFileSystem::ListSubfolders(
    const std::string& folder) const {
  // A folder with a link count of 2 has no subfolder at all. Most folders of
  // a tree are such leaves; a walk that skips reading them reads each of them
  // only once, when it is cleaned.
  struct stat st;
  if (stat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_nlink == 2 &&
      LinkCountTellsSubfolders(folder))
    return std::vector<std::string>{};
  std::vector<std::string> names;
  const bool listed = ForEachEntry(folder, [&](int fd, const dirent64* e) {
    if (e->d_name[0] == '.') return;  // hidden, and the "." and ".." entries
    if (EntryType(fd, e, /*follow=*/false) == S_IFDIR) names.emplace_back(e->d_name);
  });
  if (!listed) return std::nullopt;
  return names;
}

std::unique_ptr<FolderHandle> PosixFileSystem::OpenFolder(const std::string& path) const {
  return PosixFolderHandle::Open(path);
}

std::unique_ptr<Trash> PosixFileSystem::OpenTrash() const {
  return std::make_unique<FreedesktopTrash>(FreedesktopTrash::ForThisUser());
}

bool PosixFileSystem::IsTrashFolder(const std::string& path) const { return ::IsTrashFolder(path); }

bool PosixFileSystem::IsInsideTrash(const std::string& path) const { return ::IsInsideTrash(path); }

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

namespace {

bool WriteAll(int fd, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// A new file of our own beside the one to replace, under a name no other
// writer uses (two copies of the program may close at the same time). The
// name is hidden, so file lists never show it while it exists.
int CreateTempBeside(const std::string& folder, const std::string& name, std::string& temp) {
  static std::mt19937 random{std::random_device{}()};
  for (int attempt = 0; attempt < 100; ++attempt) {
    temp = folder + "." + name + "." + std::to_string(getpid()) + "." + std::to_string(random());
    const int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

}  // namespace

bool PosixFileSystem::ReplaceFile(const std::string& path, const std::string& bytes) {
  // Through a link, the file it names is the one replaced, as a plain write
  // would have done.
  std::string target = path;
  if (char* real = realpath(path.c_str(), nullptr)) {
    target = real;
    free(real);
  }
  struct stat old;
  const bool hadOld = stat(target.c_str(), &old) == 0;
  // A file this user may not write stays as it is, even where the folder
  // would allow replacing it.
  if (hadOld && (!S_ISREG(old.st_mode) || access(target.c_str(), W_OK) != 0)) return false;

  const auto slash = target.find_last_of('/');
  const std::string folder =
      slash == std::string::npos ? std::string() : target.substr(0, slash + 1);
  const std::string name = slash == std::string::npos ? target : target.substr(slash + 1);

  // Write beside the old file, flush, then rename over it: a crash, a kill or
  // a full disk leaves the old file or the new one, never a truncated one.
  std::string temp;
  const int fd = CreateTempBeside(folder, name, temp);
  if (fd < 0) return false;
  bool ok = WriteAll(fd, bytes);
  if (ok && hadOld) fchmod(fd, old.st_mode & 07777);  // the old file's permissions
  ok = ok && fsync(fd) == 0;
  ok = close(fd) == 0 && ok;
  ok = ok && rename(temp.c_str(), target.c_str()) == 0;
  if (!ok) {
    unlink(temp.c_str());
    return false;
  }
  // The rename itself reaches the disk with the folder.
  const int dirFd = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dirFd >= 0) {
    fsync(dirFd);
    close(dirFd);
  }
  return true;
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

bool PosixFileSystem::IsWritableFolder(const std::string& path) const {
  // access() also says no for a folder on a file system mounted read-only.
  return IsFolder(path) && access(path.c_str(), W_OK | X_OK) == 0;
}

bool PosixFileSystem::CreateFolders(const std::string& path) {
  if (path.empty()) return false;
  // Folders for a user's settings are the user's alone.
  for (std::size_t at = path.find('/', 1);; at = path.find('/', at + 1)) {
    const std::string part = path.substr(0, at);
    if (!part.empty() && mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) return false;
    if (at == std::string::npos) break;
  }
  return IsFolder(path);
}

std::string PosixFileSystem::UserConfigFolder() const {
  // A relative XDG_CONFIG_HOME is to be ignored, as the base-directory rules say.
  const char* config = getenv("XDG_CONFIG_HOME");
  if (config && config[0] == '/') return config;
  const char* home = getenv("HOME");
  if (home && home[0] == '/') return std::string(home) + "/.config";
  if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir && pw->pw_dir[0] == '/')
    return std::string(pw->pw_dir) + "/.config";
  return std::string();
}
