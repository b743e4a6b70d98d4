// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>
#include <vector>

// A folder tree made by a test and removed after it. Trees live under the
// build folder rather than /tmp: nothing is trashed on a tmpfs.
class TempTree {
 public:
  TempTree();
  ~TempTree();
  TempTree(const TempTree&) = delete;
  TempTree& operator=(const TempTree&) = delete;

  const std::string& Root() const { return root_; }
  // root/relative
  std::string Path(const std::string& relative) const;

  // Creates a file (and the folders it needs) under the root.
  void File(const std::string& relative, const std::string& content = "x") const;
  void Folder(const std::string& relative) const;
  void Link(const std::string& relative, const std::string& target) const;
  bool Exists(const std::string& relative) const;  // without following a link

  // Every entry below the root, as sorted relative paths; folders end in "/".
  std::vector<std::string> Listing() const;

  // A folder for this test process, removed at its end.
  static const std::string& SessionRoot();
  static void MakeDirs(const std::string& path);
  static void RemoveAll(const std::string& path);

 private:
  std::string root_;
};

// The whole content of a file, byte for byte; nothing when it cannot be read.
std::optional<std::string> FileBytes(const std::string& path);
