// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>

// The shape of a benchmark tree. The same shape and seed always give the same
// tree, byte for byte in every name, so each contender gets its own fresh copy
// of exactly the same tree.
struct TreeShape {
  std::string name;          // small, medium, large, flat, matching, wide, million
  int depth = 0;             // levels of folders below the root
  int fanOut = 0;            // mean number of subfolders of a folder above the last level
  int filesPerFolder = 0;    // mean number of file slots of a folder
  int flatFiles = 0;         // when set: one folder with exactly this many file slots
  bool allMatching = false;  // every file slot a backup file (of a flat tree)
  bool bareFolders = false;  // folders without hidden folders or links in them
};

// small: about 2,800 folders and 20,000 files; medium: about 7,400 and 66,000;
// large: about 20,000 and 200,000; flat: one folder of 100,000 files;
// matching: one folder of 200,000 backup files and nothing else; wide: one
// folder of 500,000 empty folders; million: one folder of 1,000,000 backup
// files.
bool ShapeByName(const std::string& name, TreeShape& shape);

struct TreeCounts {
  std::uint64_t folders = 0;  // real folders, the root included
  std::uint64_t files = 0;    // regular files
  std::uint64_t links = 0;    // symbolic links of every kind
};

// Makes the tree under caseDir/tree, and the files that links lead to outside
// it under caseDir/outside. caseDir must not exist yet.
//
// About 30% of the file slots are backup files in mixed case (X.BAK, y.Xlk);
// the rest are near misses (report.bak.txt, a.bak~, plain names), hidden
// files (some of them .bak), links to files inside and outside the tree,
// dangling links, a few names in UTF-8 and a few that are not UTF-8 at all.
// Some folders hold a hidden folder with backup files in it, some a link to a
// folder (back up the tree, or outside it); the first folder below the root is
// named old.bak. Files are empty, so that a run costs what the programs do
// rather than what the disk does with freed blocks.
TreeCounts GenerateTree(const TreeShape& shape, std::uint64_t seed, const std::string& caseDir);
