// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/interfaces/FileIdentity.h"

// A lock comes back as the held descriptor of platform/files/FileLock.h:
// named here, included only by those who take or make one.
class FileLock;

class Trash;
class TrashReturn;

// A folder held open, so that what is removed in it is removed in exactly
// this folder, whatever its path leads to by then.
class FolderHandle {
 public:
  virtual ~FolderHandle() = default;

  // The folder at `relative` below this one, reached without following any
  // link and without leaving this folder; null when a link is on the way,
  // the path climbs out, or the folder is not there.
  virtual std::unique_ptr<FolderHandle> OpenBeneath(const std::string& relative) const = 0;

  // Removes the file `name` of this folder for good: a link goes as a link,
  // its target is not touched, and a folder is never removed. On failure
  // errno says why.
  virtual bool DeleteFile(const std::string& name) = 0;

  // The names of the files of this very folder that a file list shows:
  // regular files and links to regular files, hidden names left out. Empty
  // when the folder cannot be read. `between` runs between batches of names
  // (a window handles its events there through a listing of a million).
  // Only names `keep` takes are listed, and nothing more is asked of the
  // others (a link is followed only for a name kept).
  using KeepName = std::function<bool(std::string_view name)>;
  virtual std::optional<std::vector<std::string>> ListFiles(
      const std::function<void()>& between = {}, const KeepName& keep = {}) const = 0;

  // Whether `path`, as another program resolves it now (links followed),
  // leads to this very folder: what was listed by that path is what is here.
  virtual bool IsReachedBy(const std::string& path) const = 0;

  // The open descriptor of the folder, for the calls that work from it (the
  // trash moves files out of it); it lives as long as the handle.
  virtual int Descriptor() const = 0;

  // Which folder this is.
  virtual FileIdentity Identity() const = 0;
  // Whether the entry `name` of this folder is there and is no folder (a
  // file, or a link itself, whatever it leads to).
  virtual bool HoldsFile(const std::string& name) const = 0;
};

// What an existence test accepts, as bits added to an ordinary file. A
// hidden or system entry is never accepted.
enum class AttributeMask : int {
  kNormal = 0,          // an ordinary file
  kDirectory = 1 << 0,  // an ordinary file or a folder
};

constexpr bool Includes(AttributeMask mask, AttributeMask attribute) {
  return (static_cast<int>(mask) & static_cast<int>(attribute)) != 0;
}

// What the program asks of the file system. Paths and names are native byte
// strings: on Linux a name that is not valid UTF-8 is still a name.
//
// "Hidden" and "system" are the attributes the logic filters on. On Linux a
// hidden entry is one whose name begins with "."; a system entry is anything
// that is neither a regular file nor a folder (sockets, FIFOs, devices,
// dangling links).
class FileSystem {
 public:
  virtual ~FileSystem() = default;

  // Whether an entry is there that the mask accepts.
  virtual bool Exists(const std::string& path, AttributeMask mask) const = 0;

  // A folder a file list can be pointed at: an existing folder, reached
  // through links if need be (a dropped link to a folder opens that folder).
  virtual bool IsFolder(const std::string& path) const = 0;

  // Names of the files of a folder that a file list shows: regular files and
  // links to regular files, hidden names left out, in the listing's order.
  // Empty when the folder cannot be listed.
  virtual std::optional<std::vector<std::string>> ListFiles(const std::string& folder) const = 0;

  // Names of the immediate subfolders of a folder: real folders only, never
  // links, hidden names left out, in the listing's order. Empty when the
  // folder cannot be listed.
  virtual std::optional<std::vector<std::string>> ListSubfolders(
      const std::string& folder) const = 0;

  // Opens a folder for removing files in it and below it. The path is
  // followed as given, links included: a dropped link to a folder opens that
  // folder. Null when the path is not a folder.
  virtual std::unique_ptr<FolderHandle> OpenFolder(const std::string& path) const = 0;

  // The trash as one run uses it, for the user of this process.
  virtual std::unique_ptr<Trash> OpenTrash() const = 0;
  // The way back out of this user's trash folders, for one undo.
  virtual std::unique_ptr<TrashReturn> OpenTrashReturn() const = 0;

  // Whether the folder at `path` is a trash folder, which no run cleans: the
  // home trash, or a trash at the top of a mount.
  virtual bool IsTrashFolder(const std::string& path) const = 0;
  // Whether `path` is a trash folder or lies inside one.
  virtual bool IsInsideTrash(const std::string& path) const = 0;

  // The whole content of a file, when it is no longer than maxBytes. A link
  // that another user planted in a folder others may write (as /tmp) is not
  // followed: the file counts as unreadable.
  virtual bool ReadFile(const std::string& path, std::string& bytes,
                        std::size_t maxBytes) const = 0;

  // Replaces a file with new content in one step: readers see the old file or
  // the new one, never a part of either. The file keeps its owner, group and
  // mode. A file whose folder this user may not write, but which the user
  // may, is written in place. Links are followed as ReadFile follows them.
  virtual bool ReplaceFile(const std::string& path, const std::string& bytes) = 0;

  // Renames the entry at path to its own name with suffix added, beside
  // itself, never over another entry (a number is added to the name
  // instead); gives the new path, or nothing when it could not be renamed.
  virtual std::string KeepAside(const std::string& path, const std::string& suffix) = 0;

  // Whether path, as ReadFile follows it, is an ordinary file this user may
  // write.
  virtual bool IsWritableFile(const std::string& path) const = 0;

  // An exclusive lock (FileLock) on the ordinary file at path, reached as
  // ReadFile reaches it and opened for reading only; kNone when no file is
  // there.
  virtual FileLock LockFile(const std::string& path) = 0;
  // The same on a file that is there only to be locked, made empty where it
  // is missing and the folder lets this user make files; never a link. It is
  // made readable by every user, so that any user who may write what it
  // guards can take it.
  virtual FileLock LockOrMakeLockFile(const std::string& path) = 0;

  // The folder that holds the running program.
  virtual std::string ProgramFolder() const = 0;

  // Whether this user may create and replace files in the folder.
  virtual bool IsWritableFolder(const std::string& path) const = 0;

  // Creates the folder and every missing folder above it; true when the
  // folder exists afterwards.
  virtual bool CreateFolders(const std::string& path) = 0;

  // The folder where this user's programs keep their settings; empty when the
  // user has none.
  virtual std::string UserConfigFolder() const = 0;

  // While set, a listing calls it between batches of names, so that a run
  // can keep its window answering through a folder of a million entries.
  void SetBetweenBatches(std::function<void()> call) { betweenBatches_ = std::move(call); }
  void BetweenBatches() const {
    if (betweenBatches_) betweenBatches_();
  }

 private:
  std::function<void()> betweenBatches_;
};
