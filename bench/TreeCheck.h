// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// Every entry below a folder, by path relative to it ("a/b.bak"), without
// following links. The value tells the kind: "d" a folder, "f" a regular file,
// "o" anything else, and for a link "l" then the kind it leads to ("f", "d",
// or "x" when it leads nowhere) and its target: "lf:target7.txt".
using Listing = std::map<std::string, std::string>;

Listing ListTree(const std::string& root);

// Which files a contender is asked to remove.
enum class Selection {
  // What BakSweep removes in a whole-tree run with bak and xlk checked: files
  // and links to files whose name ends in .bak or .xlk in any case and does
  // not begin with "."; hidden folders and links to folders are not entered.
  kBakSweep,
  // What `find DIR \( -iname '*.bak' -o -iname '*.xlk' \) -type f -not -name
  // '.*' -delete` removes: the same names, but regular files only (no links),
  // in hidden folders too.
  kFindAsGiven,
};

// The paths (relative) that a contender asked for this selection must remove.
std::vector<std::string> Selected(const Listing& before, Selection selection);

// Empty when after is exactly before without the removed paths; otherwise a
// few lines that say what differs.
std::string CompareAfterRemoval(const Listing& before, const Listing& after,
                                const std::vector<std::string>& removed);

// Empty when the trash under trashDir (with files/ and info/) holds exactly
// the given files, each with a .trashinfo whose Path= names its old place
// (absolute), of the kind it had there.
std::string CheckTrash(const std::string& trashDir, const std::string& treeRoot,
                       const Listing& before, const std::vector<std::string>& trashed);

// Folders that BakSweep's walk yields for the tree: the root and every real
// folder below it that is not hidden and has no hidden folder above it.
std::uint64_t WalkedFolders(const Listing& listing);
