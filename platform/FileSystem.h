#pragma once

#include <optional>
#include <string>
#include <vector>

// What the program asks of the file system. Paths and names are native byte
// strings: on Linux a name that is not valid UTF-8 is still a name.
//
// "Hidden" and "system" are the attributes the logic filters on. On Linux a
// hidden entry is one whose name begins with "."; a system entry is anything
// that is neither a regular file nor a folder (sockets, FIFOs, devices,
// dangling links).
class FileSystem {
 public:
  // Attribute masks of the existence test.
  static constexpr int kNormal = 0;      // an ordinary file
  static constexpr int kDirectory = 16;  // an ordinary file or a folder

  virtual ~FileSystem() = default;

  // kNormal: an existing file that is neither a folder nor hidden nor system.
  // kDirectory: an existing folder or file that is neither hidden nor system.
  virtual bool Exists(const std::string& path, int attributeMask) const = 0;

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

  // Removes one file (a link is removed as a link) for good.
  virtual bool DeleteFile(const std::string& path) = 0;

  // The whole content of a file.
  virtual bool ReadFile(const std::string& path, std::string& bytes) const = 0;

  // Replaces a file with new content in one step: readers see the old file or
  // the new one, never a part of either.
  virtual bool ReplaceFile(const std::string& path, const std::string& bytes) = 0;

  // The folder that holds the running program.
  virtual std::string ProgramFolder() const = 0;
};
