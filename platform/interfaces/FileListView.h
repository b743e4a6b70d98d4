// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>
#include <string>
#include <vector>

// One listing of a file list, shared by the list and whatever shows it.
using FileNames = std::shared_ptr<const std::vector<std::string>>;

// The file list (File1) as a run points it: at each folder it cleans, with
// the pattern of the checked extensions.
class FileListView {
 public:
  virtual ~FileListView() = default;

  // Fails, leaving the list as it was, for a path that is not an existing
  // folder.
  virtual bool SetPath(const std::string& path) = 0;

  virtual void SetPattern(const std::string& pattern) = 0;
  virtual const std::string& Pattern() const = 0;

  // Points the list at `folder`, with the names its files matching the
  // list's pattern had a moment ago, as the caller read them from the
  // folder: a re-read without reading it again.
  virtual void SetListed(const std::string& folder, FileNames names) = 0;
};
