// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/files/PosixFileSystem.h"

#include "platform/files/DirectoryListing.h"
#include "platform/files/OwnFolder.h"
#include "platform/files/PathText.h"
#include "platform/files/PosixFolderHandle.h"
#include "platform/files/RenameNoReplace.h"
#include "platform/files/UniqueFd.h"
#include "platform/files/WriteAll.h"
#include "platform/trash/FreedesktopTrash.h"
#include "platform/trash/FreedesktopTrashReturn.h"
#include "platform/trash/TrashPlaces.h"

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <utility>

namespace {

bool IsHiddenName(const std::string& path) {
  const auto slash = path.find_last_of('/');
  const std::size_t start = slash == std::string::npos ? 0 : slash + 1;
  return start < path.size() && path[start] == '.';
}

// Calls take(dirFd, entry) for every entry of a folder, and between() after
// each buffer of entries; false when the folder cannot be opened.
template <typename Take, typename Between>
bool ForEachEntry(const std::string& folder, Take&& take, Between&& between) {
  const UniqueFd fd(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!fd) return false;
  ForEachEntryOf(fd.Get(), take, between);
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

std::uint64_t MountKey(const struct statx& st) {
  // A mount's id is not given to another mount while it lasts; with its
  // device it names the file system this program met there.
  return (std::uint64_t{st.stx_dev_major} << 52) ^ (std::uint64_t{st.stx_dev_minor} << 32) ^
         ((st.stx_mask & STATX_MNT_ID) ? st.stx_mnt_id : 0);
}

}  // namespace

bool PosixFileSystem::LinkCountTells(std::uint64_t mount, const std::string& folder) const {
  // Asked of the file system once for each mount, not once for each folder.
  {
    const std::lock_guard<std::mutex> lock(mountsMutex_);
    if (const auto known = linkCountTells_.find(mount); known != linkCountTells_.end())
      return known->second;
  }
  const bool tells = LinkCountTellsSubfolders(folder);
  const std::lock_guard<std::mutex> lock(mountsMutex_);
  linkCountTells_.emplace(mount, tells);
  return tells;
}

bool PosixFileSystem::Exists(const std::string& path, AttributeMask mask) const {
  if (path.empty() || IsHiddenName(path)) return false;
  struct stat st;
  if (stat(path.c_str(), &st) != 0) return false;
  if (S_ISREG(st.st_mode)) return true;
  return Includes(mask, AttributeMask::kDirectory) && S_ISDIR(st.st_mode);
}

bool PosixFileSystem::IsFolder(const std::string& path) const {
  struct stat st;
  return !path.empty() && stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::optional<std::vector<std::string>> PosixFileSystem::ListFiles(
    const std::string& folder) const {
  const UniqueFd fd(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!fd) return std::nullopt;
  return FileNamesOf(fd.Get(), [this] { BetweenBatches(); });
}

std::optional<std::vector<std::string>> PosixFileSystem::ListSubfolders(
    const std::string& folder) const {
  // A folder with a link count of 2 has no subfolder at all. Most folders of
  // a tree are such leaves; a walk that skips reading them reads each of them
  // only once, when it is cleaned.
  struct statx st;
  if (statx(AT_FDCWD, folder.c_str(), AT_STATX_DONT_SYNC, STATX_TYPE | STATX_NLINK | STATX_MNT_ID,
            &st) == 0 &&
      S_ISDIR(st.stx_mode) && st.stx_nlink == 2 && LinkCountTells(MountKey(st), folder))
    return std::vector<std::string>{};
  std::vector<std::string> names;
  const bool listed = ForEachEntry(
      folder,
      [&](int fd, const dirent64* e) {
        if (e->d_name[0] == '.') return;  // hidden, and the "." and ".." entries
        if (EntryType(fd, e, /*follow=*/false) == S_IFDIR) names.emplace_back(e->d_name);
      },
      [this] { BetweenBatches(); });
  if (!listed) return std::nullopt;
  return names;
}

std::unique_ptr<FolderHandle> PosixFileSystem::OpenFolder(const std::string& path) const {
  return PosixFolderHandle::Open(path);
}

std::unique_ptr<Trash> PosixFileSystem::OpenTrash() const {
  return std::make_unique<FreedesktopTrash>(FreedesktopTrash::ForThisUser());
}

std::unique_ptr<TrashReturn> PosixFileSystem::OpenTrashReturn() const {
  return std::make_unique<FreedesktopTrashReturn>(geteuid());
}

bool PosixFileSystem::IsTrashFolder(const std::string& path) const { return ::IsTrashFolder(path); }

bool PosixFileSystem::IsInsideTrash(const std::string& path) const { return ::IsInsideTrash(path); }

namespace {

// The kernel's fs.protected_symlinks rule (may_follow_link in fs/namei.c),
// exactly: a link may be followed when the one following it owns it, or
// when the folder holding it is not both sticky and writable by others, or
// when that folder's owner also owns the link. So a link another user
// planted in a shared folder such as /tmp is never followed, while the
// user's own links, and root's links in root's /tmp, still are. Root gets no
// exception of its own, as in the kernel: root following a stranger's link
// in /tmp is just how root gets tricked into writing where it should not.
// The program applies the rule itself because the sysctl may be off (it is
// on most distributions, off on some machines), and the list file is
// written where it must never be tricked.
bool MayFollowLink(const struct stat& link, const struct stat& folder, uid_t follower) {
  if (link.st_uid == follower) return true;
  if ((folder.st_mode & (S_ISVTX | S_IWOTH)) != (S_ISVTX | S_IWOTH)) return true;
  return folder.st_uid == link.st_uid;
}

// The folder part ("" for none) and the last name of a path.
void SplitPath(const std::string& path, std::string& folder, std::string& name) {
  const auto slash = path.find_last_of('/');
  folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
  name = slash == std::string::npos ? path : path.substr(slash + 1);
}

UniqueFd OpenFolderPath(int at, const std::string& folder) {
  return UniqueFd(
      openat(at, folder.empty() ? "." : folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
}

// The file a path names, as its folder held open and its name in there,
// links in the last place followed only where the rule above allows. The
// name is never a link when this returns true: it is a file, something
// else, or nothing yet. Links on the way to the folder are the kernel's to
// resolve (with its own copy of the rule when the sysctl is on). False, with
// errno set, when a link may not be followed or the path leads nowhere.
bool ResolveLastName(const std::string& path, UniqueFd& folderFd, std::string& name) {
  std::string folder;
  SplitPath(path, folder, name);
  folderFd = OpenFolderPath(AT_FDCWD, folder);
  if (!folderFd) return false;
  for (int hops = 0; hops < 40; ++hops) {  // the kernel's own limit of links
    if (name.empty() || name == "." || name == "..") {
      errno = EISDIR;
      return false;
    }
    // The link itself, held: its owner and its target are read from the
    // very link checked, whatever is put in its place meanwhile.
    const UniqueFd link(openat(folderFd.Get(), name.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
    if (!link) return errno == ENOENT;
    struct stat linkStat, folderStat;
    if (fstat(link.Get(), &linkStat) != 0) return false;
    if (!S_ISLNK(linkStat.st_mode)) return true;
    if (fstat(folderFd.Get(), &folderStat) != 0) return false;
    if (!MayFollowLink(linkStat, folderStat, geteuid())) {
      errno = EACCES;
      return false;
    }
    char target[PATH_MAX];
    const ssize_t n = readlinkat(link.Get(), "", target, sizeof target);
    if (n <= 0 || n == static_cast<ssize_t>(sizeof target)) {
      if (n >= 0) errno = ENAMETOOLONG;
      return false;
    }
    std::string next;
    SplitPath(std::string(target, static_cast<std::size_t>(n)), next, name);
    // A relative target is taken from the link's own folder.
    UniqueFd nextFd =
        next.empty() ? UniqueFd(dup(folderFd.Get())) : OpenFolderPath(folderFd.Get(), next);
    if (!nextFd) return false;
    folderFd = std::move(nextFd);
  }
  errno = ELOOP;
  return false;
}

}  // namespace

bool PosixFileSystem::ReadFile(const std::string& path, std::string& bytes,
                               std::size_t maxBytes) const {
  UniqueFd folder;
  std::string name;
  if (!ResolveLastName(path, folder, name)) return false;
  // Not blocking: a FIFO in the list's place must not hang the start.
  const UniqueFd fd(
      openat(folder.Get(), name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
  if (!fd) return false;
  struct stat st;
  if (fstat(fd.Get(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  // A file far beyond the limit is refused before it costs memory; one that
  // grows while it is read is cut off at the limit and refused too.
  if (static_cast<unsigned long long>(st.st_size) > maxBytes) return false;
  std::string content;
  char buffer[65536];
  for (;;) {
    const ssize_t n = read(fd.Get(), buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (n == 0) break;
    content.append(buffer, static_cast<std::size_t>(n));
    if (content.size() > maxBytes) return false;
  }
  bytes = std::move(content);
  return true;
}

namespace {

// A new file of our own beside the one to replace, under a name no other
// writer uses (two copies of the program may close at the same time). The
// name is hidden, so file lists never show it while it exists.
int CreateTempBeside(int folder, const std::string& name, std::string& temp) {
  static std::mt19937 random{std::random_device{}()};
  for (int attempt = 0; attempt < 100; ++attempt) {
    temp = "." + name + "." + std::to_string(getpid()) + "." + std::to_string(random());
    const int fd =
        openat(folder, temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

// The new file takes the old one's owner, group and mode: root saving a
// user's list leaves it the user's, and a list kept private stays so. The
// mode comes after the owner, since a change of owner clears set-id bits.
bool TakeOwnerAndMode(int fd, const struct stat& old) {
  struct stat now;
  if (fstat(fd, &now) != 0) return false;
  if ((now.st_uid != old.st_uid || now.st_gid != old.st_gid) &&
      fchown(fd, old.st_uid, old.st_gid) != 0)
    return false;
  return fchmod(fd, old.st_mode & 07777) == 0;
}

// Overwrites the file itself, for a list whose folder this user may not
// write: no second file can be made there. The new bytes go in with one
// write and the rest is cut off after them; a save that is killed in the
// middle of this can leave a mix of both lists, which the folder leaves no
// way to avoid. An unchanged list is not written at all.
bool WriteInPlace(int folder, const std::string& name, const std::string& bytes) {
  const UniqueFd fd(openat(folder, name.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
  struct stat st;
  if (!fd || fstat(fd.Get(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  if (static_cast<std::size_t>(st.st_size) == bytes.size()) {
    std::string now(bytes.size(), '\0');
    if (pread(fd.Get(), now.data(), now.size(), 0) == static_cast<ssize_t>(now.size()) &&
        now == bytes)
      return true;
  }
  if (lseek(fd.Get(), 0, SEEK_SET) != 0 || !WriteAll(fd.Get(), bytes)) return false;
  return ftruncate(fd.Get(), static_cast<off_t>(bytes.size())) == 0 && fsync(fd.Get()) == 0;
}

}  // namespace

bool PosixFileSystem::ReplaceFile(const std::string& path, const std::string& bytes) {
  // Through a link, the file it names is the one replaced, as a plain write
  // would have done; but only a link the rule allows to be followed.
  UniqueFd folder;
  std::string name;
  if (!ResolveLastName(path, folder, name)) return false;
  struct stat old;
  const bool hadOld = fstatat(folder.Get(), name.c_str(), &old, AT_SYMLINK_NOFOLLOW) == 0;
  // A file this user may not write stays as it is, even where the folder
  // would allow replacing it.
  if (hadOld && (!S_ISREG(old.st_mode) || faccessat(folder.Get(), name.c_str(), W_OK, 0) != 0))
    return false;

  // Write beside the old file, flush, then rename over it: a crash, a kill or
  // a full disk leaves the old file or the new one, never a truncated one.
  std::string temp;
  const UniqueFd fd(CreateTempBeside(folder.Get(), name, temp));
  if (!fd) {
    // A folder that is not ours to write, holding a list that is.
    const bool folderClosed = errno == EACCES || errno == EPERM || errno == EROFS;
    return hadOld && folderClosed && WriteInPlace(folder.Get(), name, bytes);
  }
  // Where the new file cannot take the old one's owner (a user saving a file
  // of another user's that the user may write), the old file is written in
  // place instead, so that it stays whose it was.
  if (hadOld && !TakeOwnerAndMode(fd.Get(), old)) {
    unlinkat(folder.Get(), temp.c_str(), 0);
    return WriteInPlace(folder.Get(), name, bytes);
  }
  bool ok = WriteAll(fd.Get(), bytes) && fsync(fd.Get()) == 0;
  ok = ok && renameat(folder.Get(), temp.c_str(), folder.Get(), name.c_str()) == 0;
  if (!ok) {
    unlinkat(folder.Get(), temp.c_str(), 0);
    return false;
  }
  // The rename itself reaches the disk with the folder.
  const UniqueFd sync(openat(folder.Get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (sync) fsync(sync.Get());
  return true;
}

std::string PosixFileSystem::KeepAside(const std::string& path, const std::string& suffix) {
  std::string folder, name;
  SplitPath(path, folder, name);
  const UniqueFd folderFd = OpenFolderPath(AT_FDCWD, folder);
  if (!folderFd) return std::string();
  // The entry itself is renamed, link or not, and never over another file:
  // a list kept aside before stays too.
  for (int n = 1; n < 100; ++n) {
    const std::string kept = name + suffix + (n == 1 ? std::string() : "." + std::to_string(n));
    if (RenameNoReplace(folderFd.Get(), name.c_str(), folderFd.Get(), kept.c_str()))
      return folder + kept;
    if (errno != EEXIST) break;
  }
  return std::string();
}

bool PosixFileSystem::IsWritableFile(const std::string& path) const {
  UniqueFd folder;
  std::string name;
  if (!ResolveLastName(path, folder, name)) return false;
  struct stat st;
  return fstatat(folder.Get(), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
         S_ISREG(st.st_mode) && faccessat(folder.Get(), name.c_str(), W_OK, 0) == 0;
}

FileLock PosixFileSystem::LockFile(const std::string& path) {
  UniqueFd folder;
  std::string name;
  if (!ResolveLastName(path, folder, name))
    return FileLock(errno == ENOENT ? FileLock::State::kNone : FileLock::State::kRefused);
  // Not blocking: a FIFO in the file's place must not hang the start.
  UniqueFd fd(openat(folder.Get(), name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
  if (!fd) return FileLock(errno == ENOENT ? FileLock::State::kNone : FileLock::State::kRefused);
  struct stat st;
  if (fstat(fd.Get(), &st) != 0 || !S_ISREG(st.st_mode)) return FileLock(FileLock::State::kRefused);
  return FileLock(std::move(fd));
}

FileLock PosixFileSystem::LockOrMakeLockFile(const std::string& path) {
  std::string folderPath, name;
  SplitPath(path, folderPath, name);
  const UniqueFd folder = OpenFolderPath(AT_FDCWD, folderPath);
  if (!folder) return FileLock();
  constexpr int kOpen = O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
  // Two starts may make it at the same moment: the one that finds it made
  // opens the other's.
  for (int attempt = 0; attempt < 2; ++attempt) {
    UniqueFd fd(openat(folder.Get(), name.c_str(), kOpen));
    if (!fd && errno == ENOENT) {
      fd = UniqueFd(openat(folder.Get(), name.c_str(), kOpen | O_CREAT | O_EXCL, 0644));
      if (!fd && errno == EEXIST) continue;
      // A folder this user may not make files in: there is no lock file.
      if (!fd) return FileLock();
      // Whatever the umask: another user must be able to open it.
      fchmod(fd.Get(), 0644);
    }
    if (!fd) return FileLock(FileLock::State::kRefused);
    struct stat st;
    if (fstat(fd.Get(), &st) != 0 || !S_ISREG(st.st_mode))
      return FileLock(FileLock::State::kRefused);
    return FileLock(std::move(fd));
  }
  return FileLock(FileLock::State::kRefused);
}

std::string PosixFileSystem::ProgramFolder() const {
  char buffer[PATH_MAX];
  const ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  if (n <= 0) return "/";
  return ParentFolder(std::string_view(buffer, static_cast<std::size_t>(n)));
}

bool PosixFileSystem::IsWritableFolder(const std::string& path) const {
  // access() also says no for a folder on a file system mounted read-only.
  return IsFolder(path) && access(path.c_str(), W_OK | X_OK) == 0;
}

bool PosixFileSystem::CreateFolders(const std::string& path) { return MakeOwnFolders(path); }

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
