// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/interfaces/FileListView.h"
#include "platform/text/FileNameOrder.h"

class FileSystem;

// What a file list (File1) holds: the files of one folder that match a
// pattern, hidden and system files left out, in the order a file manager
// lists them. The run points it at folders and reads its names; the
// window's list shows it.
//
// Pointing it at a folder and setting the pattern take effect at the next
// re-read; the listing is read at most once however both were set, and it is
// read before anyone looks at it.
class FileListing : public FileListView {
 public:
  explicit FileListing(FileSystem& fs);

  // Fails, leaving the listing as it was, for a path that is not an existing
  // folder. The folder is kept as a full path without a trailing separator,
  // except for the root.
  bool SetPath(const std::string& path) override;
  const std::string& Path() const { return path_; }

  void SetPattern(const std::string& pattern) override;
  const std::string& Pattern() const override { return pattern_; }

  // Reads the folder again.
  void Refresh();
  // Points the list at `folder`, with the names its files matching the
  // list's pattern had a moment ago, in the listing's order, as the caller
  // read them from the folder: a re-read without reading it again. They
  // are put in the list's order when they are first looked at.
  void SetListed(const std::string& folder, FileNames names) override;

  std::size_t ListCount() const;
  const std::string& List(std::size_t index) const;
  // The latest listing as a whole.
  FileNames Names() const;

  // Called whenever what the listing holds may have changed: a new folder, a
  // new pattern, a new reading.
  void OnChange(std::function<void()> onChange) { onChange_ = std::move(onChange); }

 private:
  void ListIfStale() const;
  void Relist();
  void PutInOrder();
  void Changed() const;

  FileSystem& fs_;
  FileNameOrder order_;
  FileNames names_ = std::make_shared<const std::vector<std::string>>();
  FileNames unordered_;  // given by SetListed, not yet in order
  static constexpr std::size_t kOrderWhenShown = 4096;
  std::string path_;
  std::string pattern_ = "*";
  bool stale_ = true;
  std::function<void()> onChange_;
};
