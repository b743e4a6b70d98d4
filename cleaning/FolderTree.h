// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "cleaning/SortedTextList.h"

class FileSystem;
class MessageBoxService;

// The folder tree of a whole-tree run: every folder below the path it is
// given, collected before any of them is cleaned.
//
// The walk goes level by level: every folder of one level is listed before
// any of the level below it. folders holds every folder found, sorted, with
// the path the walk was given; in the order they were found, the folders of
// one level follow those of the level above, so the level being expanded is
// a stretch of that list and needs no list of its own.
class FolderTree {
 public:
  FolderTree(FileSystem& fs, MessageBoxService& messageBox);

  // Fills folders with the path and every folder below it; shows a message
  // and leaves the list empty when the path is not found.
  void Collect(const std::string& path);
  SortedTextList folders;

  // Told of every folder the walk finds, as it finds it (not the path it was
  // given), so that work on the folders can start while the walk goes on.
  std::function<void(const std::string& folder)> onFolderFound;

  // When set, called after each folder the walk finds and each it lists,
  // and between the names of a long listing;
  // false ends the walk there, with the folders found so far.
  std::function<bool()> whileWalking;

 private:
  // The full paths of the immediate subfolders of a folder, none when
  // the folder cannot be listed (a folder that has vanished is passed over).
  std::vector<std::string> SubfoldersOf(const std::string& folder) const;
  // Adds the subfolders of a folder to folders; false when the walk is to end.
  bool ExpandInto(const std::string& folder);
  // Once told to stop, the walk asks no more.
  bool KeepWalking() const {
    if (!stopped_ && whileWalking && !whileWalking()) stopped_ = true;
    return !stopped_;
  }

  FileSystem& fs_;
  MessageBoxService& messageBox_;
  mutable bool stopped_ = false;
};
