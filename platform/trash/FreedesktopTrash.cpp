// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/trash/FreedesktopTrash.h"

#include <fcntl.h>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "platform/files/FileIdentityOf.h"
#include "platform/files/OwnFolder.h"
#include "platform/files/PathText.h"
#include "platform/files/RenameNoReplace.h"
#include "platform/files/StayReasonFromErrno.h"
#include "platform/files/UniqueFd.h"
#include "platform/interfaces/FileSystem.h"
#include "platform/trash/TrashInfo.h"
#include "platform/trash/TrashPlaces.h"

namespace {

constexpr int kFolderFlags = O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
constexpr int kHomeTrashFlags = O_PATH | O_DIRECTORY | O_CLOEXEC;

// The mount a descriptor or path lies on: a bind mount is a mount of its own
// even on the same device, and a rename never crosses one. Kernels before
// statx knew mount ids give the device instead.
bool MountOf(int dirFd, const char* path, int flags, std::uint64_t& mount) {
  struct statx st;
  if (statx(dirFd, path, flags | AT_STATX_DONT_SYNC, STATX_MNT_ID, &st) != 0) return false;
  mount = (st.stx_mask & STATX_MNT_ID)
              ? st.stx_mnt_id
              : ((std::uint64_t{st.stx_dev_major} << 32) | st.stx_dev_minor) | (1ull << 63);
  return true;
}

bool MountOfFd(int fd, std::uint64_t& mount) { return MountOf(fd, "", AT_EMPTY_PATH, mount); }

// The path of a held folder as the kernel knows it now: no links, no "..".
std::string PathOfFd(int fd) {
  char link[64];
  std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
  std::string path(4096, '\0');
  const ssize_t n = readlink(link, path.data(), path.size());
  if (n <= 0 || static_cast<std::size_t>(n) >= path.size() || path[0] != '/') return std::string();
  path.resize(static_cast<std::size_t>(n));
  return path;
}

// The highest folder above `folder` (an absolute path without links) on the
// same mount: the mount's top folder. Empty when it cannot be told.
std::string TopFolderOf(const std::string& folder, std::uint64_t mount) {
  std::string top = folder;
  while (top != "/") {
    const std::string up = ParentFolder(top);
    std::uint64_t upMount = 0;
    if (!MountOf(AT_FDCWD, up.c_str(), AT_SYMLINK_NOFOLLOW, upMount)) return std::string();
    if (upMount != mount) break;
    top = up;
  }
  return top;
}

// Files kept in memory only: a trash there would lose its content at the
// next start, and pseudo file systems hold no user files at all.
bool KeepsNoTrash(int fd) {
  struct statfs fs;
  if (fstatfs(fd, &fs) != 0) return true;
  switch (static_cast<unsigned long>(fs.f_type)) {
    case TMPFS_MAGIC:
    case RAMFS_MAGIC:
    case PROC_SUPER_MAGIC:
    case SYSFS_MAGIC:
    case DEVPTS_SUPER_MAGIC:
    case CGROUP_SUPER_MAGIC:
    case CGROUP2_SUPER_MAGIC:
      return true;
    default:
      return false;
  }
}

// The top folder of `mount` at `path`, held: it must still be on that mount
// when it is opened.
UniqueFd OpenTopFolder(const std::string& path, std::uint64_t mount) {
  UniqueFd top(open(path.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
  std::uint64_t topMount = 0;
  if (!top || !MountOfFd(top.Get(), topMount) || topMount != mount) return UniqueFd();
  return top;
}

// A shared .Trash counts only as a real folder with the sticky bit:
// otherwise anyone could have made it to read what others throw away.
bool IsSharedTrash(const struct stat& st) { return S_ISDIR(st.st_mode) && (st.st_mode & S_ISVTX); }

// $topdir/.Trash/$uid, made when missing, when $topdir/.Trash is a shared
// trash. The folder checked is the one opened, so that nobody can put
// another in its place between the check and the open.
UniqueFd OpenSharedTrash(int topFd, const std::string& uid, uid_t user) {
  const UniqueFd shared(openat(topFd, ".Trash", kFolderFlags));
  struct stat st;
  if (!shared || fstat(shared.Get(), &st) != 0 || !IsSharedTrash(st)) return UniqueFd();
  return MakeOwnFolder(shared.Get(), uid.c_str(), user);
}

// $topdir/.Trash-$uid, made when missing.
UniqueFd OpenOwnTopTrash(int topFd, const std::string& name, uid_t user) {
  return MakeOwnFolder(topFd, name.c_str(), user);
}

class FreedesktopTrashFolder : public TrashFolder {
 public:
  FreedesktopTrashFolder(FreedesktopTrash& trash, FreedesktopTrash::Bin* bin, int folderFd,
                         StayReason refused, std::string folder, std::string encodedFolder)
      : trash_(trash),
        bin_(bin),
        folderFd_(folderFd),
        refused_(refused),
        folder_(std::move(folder)),
        encodedFolder_(std::move(encodedFolder)) {}

  TrashOutcome Move(const std::string& name) override;
  StayReason Refusal() const override { return refused_; }

 private:
  TrashOutcome Refused(StayReason reason) const { return TrashOutcome{reason, {}, {}}; }

  FreedesktopTrash& trash_;
  FreedesktopTrash::Bin* bin_;
  int folderFd_;
  StayReason refused_;
  std::string folder_;         // with a trailing "/"
  std::string encodedFolder_;  // as Path= begins for this folder's files
};

TrashOutcome FreedesktopTrashFolder::Move(const std::string& name) {
  if (refused_ != StayReason::kNone) return Refused(refused_);
  if (name.empty() || name.find('/') != std::string::npos || name == "." || name == "..")
    return Refused(StayReason::kOther);
  const TrashBin& bin = bin_->trash;
  const std::string record =
      TrashInfoText(encodedFolder_ + EncodeTrashPath(name), trash_.DeletionDateNow());
  TrashNames& names = trash_.Names();
  std::string trashName = TrashNames::PlainFits(name) ? name : names.Unique(name);
  // The plain name once, then names of this run's own: a clash with them
  // means someone made such a name on purpose, so only a few are tried.
  for (int attempt = 0; attempt < 4; ++attempt, trashName = names.Unique(name)) {
    const std::string infoName = trashName + ".trashinfo";
    // In the mode of ours while the run's mark is held: a kill before the
    // file has gone leaves a record the next run knows for ours.
    UniqueFd info(openat(bin.info.Get(), infoName.c_str(),
                         O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                         bin.mark.RecordMode()));
    if (!info) {
      if (errno == EEXIST) continue;
      return Refused(StayReasonFromErrno(errno));
    }
    const ssize_t written = write(info.Get(), record.data(), record.size());
    const int writeError = errno;
    if (!info.Close() || written != static_cast<ssize_t>(record.size())) {
      unlinkat(bin.info.Get(), infoName.c_str(), 0);
      return Refused(written < 0 ? StayReasonFromErrno(writeError) : StayReason::kNoSpace);
    }
    if (!RenameNoReplace(folderFd_, name.c_str(), bin.files.Get(), trashName.c_str())) {
      const int error = errno;
      unlinkat(bin.info.Get(), infoName.c_str(), 0);
      if (error == EEXIST) continue;  // files/ has the name without a record
      return Refused(StayReasonFromErrno(error));
    }
    // A folder put in the file's place since it was listed goes back: the
    // run removes files only.
    struct stat st;
    const bool looked = fstatat(bin.files.Get(), trashName.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0;
    if (looked && S_ISDIR(st.st_mode)) {
      if (RenameNoReplace(bin.files.Get(), trashName.c_str(), folderFd_, name.c_str()))
        unlinkat(bin.info.Get(), infoName.c_str(), 0);
      return Refused(StayReason::kFolderChanged);
    }
    return TrashOutcome{StayReason::kNone, TrashedFile{bin.folder, trashName, folder_ + name},
                        looked ? FileIdentityOf(st) : FileIdentity{}};
  }
  return Refused(StayReason::kOther);
}

}  // namespace

FreedesktopTrash::Places FreedesktopTrash::ForThisUser() {
  return Places{HomeTrashFolder(), geteuid()};
}

FreedesktopTrash::FreedesktopTrash(Places places)
    : places_(std::move(places)), runId_(NewRunId()) {}
FreedesktopTrash::FreedesktopTrash(Places places, TrashNames names)
    : places_(std::move(places)), names_(names), runId_(NewRunId()) {}
FreedesktopTrash::~FreedesktopTrash() = default;

const std::string& FreedesktopTrash::DeletionDateNow() {
  const std::time_t now = std::time(nullptr);
  if (now != dateSecond_) {
    dateSecond_ = now;
    date_ = TrashDeletionDate(now);
  }
  return date_;
}

FreedesktopTrash::Bin* FreedesktopTrash::HomeBin() {
  if (home_) return home_;
  bins_.push_back(std::make_unique<Bin>());
  home_ = bins_.back().get();
  home_->refused = StayReason::kNoTrash;
  TrashBin& bin = home_->trash;
  bin.folder = WithoutTrailingSeparator(places_.homeTrash);
  if (bin.folder.empty() || bin.folder[0] != '/') return home_;
  // The home trash serves its mount even when it cannot be made: files
  // there then stay, they do not go to a trash at the top of the mount.
  for (std::string at = bin.folder;; at = ParentFolder(at)) {
    if (MountOf(AT_FDCWD, at.c_str(), 0, homeMount_)) break;
    if (at == "/") return home_;
  }
  // The home trash is this user's own setting: a link to it is followed.
  // It is made (with the folders on its way) only when it is not there.
  const auto open = [&] { return UniqueFd(::open(bin.folder.c_str(), kHomeTrashFlags)); };
  UniqueFd trashFd = open();
  if (!trashFd && errno == ENOENT && MakeOwnFolders(bin.folder)) trashFd = open();
  if (!trashFd) return home_;
  const StayReason why = OpenBinFolders(trashFd.Get(), places_.uid, MissingFolders::kMake, bin);
  std::uint64_t filesMount = 0;
  if (why != StayReason::kNone) {
    home_->refused = why;
  } else if (MountOfFd(bin.files.Get(), filesMount)) {
    homeMount_ = filesMount;
    home_->refused = StayReason::kNone;
    bin.mark = RunMark::Set(std::move(trashFd), bin, runId_);
  }
  return home_;
}

std::unique_ptr<FreedesktopTrash::Bin> FreedesktopTrash::TopBin(int folderFd,
                                                                const std::string& folder,
                                                                std::uint64_t mount) const {
  auto bin = std::make_unique<Bin>();
  bin->refused = StayReason::kNoTrash;
  bin->topFolder = TopFolderOf(folder, mount);
  if (bin->topFolder.empty() || KeepsNoTrash(folderFd)) return bin;
  const UniqueFd top = OpenTopFolder(bin->topFolder, mount);
  if (!top) return bin;
  const std::string uid = std::to_string(places_.uid);
  const std::string topPath = bin->topFolder == "/" ? std::string() : bin->topFolder;
  UniqueFd trashFd = OpenSharedTrash(top.Get(), uid, places_.uid);
  if (trashFd) {
    bin->trash.folder = topPath + "/.Trash/" + uid;
  } else {
    const std::string own = ".Trash-" + uid;
    trashFd = OpenOwnTopTrash(top.Get(), own, places_.uid);
    if (!trashFd) {
      bin->refused = WhyNotOwnFolder(top.Get(), own.c_str(), places_.uid);
      return bin;
    }
    bin->trash.folder = topPath + "/" + own;
  }
  bin->refused = OpenBinFolders(trashFd.Get(), places_.uid, MissingFolders::kMake, bin->trash);
  if (bin->refused == StayReason::kNone)
    bin->trash.mark = RunMark::Set(std::move(trashFd), bin->trash, runId_);
  return bin;
}

FreedesktopTrash::Bin* FreedesktopTrash::BinFor(int folderFd, const std::string& folder) {
  std::uint64_t mount = 0;
  if (!MountOfFd(folderFd, mount)) return nullptr;
  if (const auto found = byMount_.find(mount); found != byMount_.end()) return found->second;
  // The home trash for its own mount, the trash at the top of the mount for
  // any other.
  Bin* chosen = HomeBin();
  if (homeMount_ == 0 || homeMount_ != mount) {
    bins_.push_back(TopBin(folderFd, folder, mount));
    chosen = bins_.back().get();
  }
  byMount_.emplace(mount, chosen);
  return chosen;
}

std::unique_ptr<TrashFolder> FreedesktopTrash::From(const FolderHandle& folder,
                                                    const std::string& folderPath) {
  const int fd = folder.Descriptor();
  std::string path = PathOfFd(fd);
  if (path.empty()) path = WithoutTrailingSeparator(folderPath);
  struct stat st;
  StayReason refused = StayReason::kNone;
  if (fstat(fd, &st) != 0 || st.st_nlink == 0) refused = StayReason::kGone;
  Bin* bin = refused == StayReason::kNone ? BinFor(fd, path) : nullptr;
  if (!bin && refused == StayReason::kNone) refused = StayReason::kNoTrash;
  if (bin && bin->refused != StayReason::kNone) refused = bin->refused;

  std::string withSlash = WithTrailingSeparator(path);
  std::string encoded;
  if (bin && refused == StayReason::kNone) {
    if (bin->topFolder.empty()) {
      encoded = EncodeTrashPath(withSlash);
    } else {
      // Relative to the top folder, so the record still holds when the
      // mount is mounted elsewhere.
      if (const auto below = PathBelow(withSlash, bin->topFolder))
        encoded = EncodeTrashPath(*below);
      else
        refused = StayReason::kFolderChanged;
    }
  }
  return std::make_unique<FreedesktopTrashFolder>(*this, bin, fd, refused, std::move(withSlash),
                                                  std::move(encoded));
}
