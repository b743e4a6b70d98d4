// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "support/TempTree.h"

// The changes a hostile user makes to a tree while a run cleans it, and what
// must have gone and stayed after. Every run of the program (the window's,
// and the one without a window) is held to the same table.

enum class Mode { DeleteForGood, Trash };
inline void PrintTo(Mode mode, std::ostream* out) {
  *out << (mode == Mode::Trash ? "trash" : "delete for good");
}

// Each case sets up "w" (dropped) and "outside" (with files of the same
// names as inside, so that a delete by path through a link would hit them),
// then changes the tree at one pump of the run.
struct SwapCase {
  const char* name;
  bool folderOnly;
  std::function<void(TempTree&)> setUp;
  // Given the tree and the name of the folder being cleaned, right after its
  // files were listed (in the window: the caption at the run's pump).
  std::function<void(TempTree&, const std::string&)> atPump;
  std::vector<const char*> gone;  // inside, in both modes: the run went on
  std::vector<const char*> kept;  // in both modes: refused, or never a file
  // Folders of the run's list that had become links by their turn, which
  // the run passes over and tells of once at its end.
  int passedOver = 0;
};

inline void Swap(TempTree& tree, const std::string& relative, const std::string& target) {
  // The original moves out of the way, outside the dropped folder.
  std::string moved = relative;
  for (char& c : moved)
    if (c == '/') c = '_';
  ASSERT_EQ(std::rename(tree.Path(relative).c_str(), tree.Path("moved-" + moved).c_str()), 0);
  tree.Link(relative, target);
}

inline const SwapCase kSwapCases[] = {
    {"a_later_folder_becomes_a_link_to_outside",
     false,
     [](TempTree& t) {
       t.File("w/a.bak");
       t.File("w/b/x.bak");
       t.File("w/c/y.bak");
     },
     [](TempTree& t, const std::string& caption) {
       if (caption == "w") Swap(t, "w/b", t.Path("outside"));
     },
     {"w/a.bak", "w/c/y.bak"},
     {"moved-w_b/x.bak"},
     1},
    {"the_folder_being_cleaned_becomes_a_link_after_its_listing",
     false,
     [](TempTree& t) {
       t.File("w/b/x.bak");
       t.File("w/c/y.bak");
     },
     [](TempTree& t, const std::string& caption) {
       if (caption == "b") Swap(t, "w/b", t.Path("outside"));
     },
     {"w/c/y.bak"},
     {"moved-w_b/x.bak"},
     1},
    {"a_parent_of_later_folders_becomes_a_link",
     false,
     [](TempTree& t) {
       t.File("w/p/q/x.bak");
       t.File("w/z/y.bak");
     },
     [](TempTree& t, const std::string& caption) {
       if (caption == "w") Swap(t, "w/p", t.Path("outside"));
     },
     {"w/z/y.bak"},
     {"moved-w_p/q/x.bak"},
     2},
    {"a_later_folder_becomes_a_link_to_a_folder_inside",
     false,
     [](TempTree& t) {
       t.File("w/b/x.bak");
       t.File("w/c/x.bak");
       t.File("w/c/y.bak");
     },
     [](TempTree& t, const std::string& caption) {
       if (caption == "w") Swap(t, "w/b", "c");
     },
     {"w/c/x.bak", "w/c/y.bak"},
     {"moved-w_b/x.bak"},
     1},
    {"the_dropped_folder_becomes_a_link_in_a_whole_tree_run",
     false,
     [](TempTree& t) {
       t.File("w/a.bak");
       t.File("w/q/x.bak");
     },
     [](TempTree& t, const std::string& caption) {
       if (caption == "w") Swap(t, "w", t.Path("outside"));
     },
     {},
     {"moved-w/a.bak", "moved-w/q/x.bak"},
     2},
    {"the_dropped_folder_becomes_a_link_while_cleaned_alone",
     true,
     [](TempTree& t) { t.File("w/x.bak"); },
     [](TempTree& t, const std::string& caption) {
       if (caption == "w") Swap(t, "w", t.Path("outside"));
     },
     {},
     {"moved-w/x.bak"},
     1},
    {"a_listed_file_becomes_a_folder",
     false,
     [](TempTree& t) {
       t.File("w/x.bak");
       t.File("w/sub/y.bak");
     },
     [](TempTree& t, const std::string& caption) {
       if (caption != "w") return;
       std::remove(t.Path("w/x.bak").c_str());
       t.File("w/x.bak/inner.txt");
     },
     {"w/sub/y.bak"},
     {"w/x.bak/inner.txt"}},
    {"a_listed_file_becomes_a_link_to_a_file_outside",
     false,
     [](TempTree& t) {
       t.File("w/x.bak");
       t.File("w/sub/y.bak");
     },
     [](TempTree& t, const std::string& caption) {
       if (caption != "w") return;
       std::remove(t.Path("w/x.bak").c_str());
       t.Link("w/x.bak", t.Path("outside/x.bak"));
     },
     {"w/x.bak", "w/sub/y.bak"},
     {}},  // the link goes, as a link
    {"links_already_in_the_tree",
     false,
     [](TempTree& t) {
       t.File("w/a.bak");
       t.Link("w/to-folder", t.Path("outside"));
       t.Link("w/to-file.bak", t.Path("outside/x.bak"));
       t.Link("w/dangling.bak", t.Path("nowhere.bak"));
       t.Link("w/loop", ".");
       t.Link("w/up", "..");
       t.Link("w/loop1.bak", "loop2.bak");
       t.Link("w/loop2.bak", "loop1.bak");
       t.Link("w/sub/back", t.Path("w"));
       t.File("w/sub/y.bak");
     },
     [](TempTree&, const std::string&) {},
     {"w/a.bak", "w/to-file.bak", "w/sub/y.bak"},
     {"w/to-folder", "w/dangling.bak", "w/loop", "w/up", "w/loop1.bak", "w/loop2.bak",
      "w/sub/back"}},
};
