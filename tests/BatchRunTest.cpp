// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <set>
#include <string>
#include <vector>

#include "cleaning/BatchRun.h"
#include "platform/files/PosixFileSystem.h"
#include "support/Fakes.h"
#include "support/TempTree.h"

// What a program driving the run without a window sees of it while it
// works: a stop request, each file as it goes, and the counts so far.

namespace {

// Runs BatchRun on small trees of backup files and checks that the onRemoved callback, the live
// progress counters and the final summary agree with the files left on disk. Each test builds the
// folder w, fills a BatchOptions, constructs the run from it and then calls Clean. The callbacks
// write plain variables of the test without a lock, which holds only while the run makes its calls
// one at a time.
class BatchRunTest : public ::testing::Test {
 protected:
  // Folders w/f0 .. w/f<folders-1>, each with `files` backup files.
  void Tree(int folders, int files) {
    for (int f = 0; f < folders; ++f)
      for (int i = 0; i < files; ++i)
        tree.File("w/f" + std::to_string(f) + "/" + std::to_string(i) + ".bak");
  }
  std::size_t FilesLeft() const {
    const auto all = tree.Listing();
    // The length test comes first because size() - 4 would wrap around on a shorter path.
    // "w/f0/0.bak" has 10 characters and is compared from position 6.
    return static_cast<std::size_t>(std::count_if(all.begin(), all.end(), [](const std::string& p) {
      return p.size() > 4 && p.compare(p.size() - 4, 4, ".bak") == 0;
    }));
  }

  TempTree tree;
  PosixFileSystem fs;
  ScriptedMessageBox boxes;
};

TEST_F(BatchRunTest, a_stop_request_lets_no_new_file_start) {
  for (const unsigned threads : {1u, 4u}) {
    SCOPED_TRACE(std::to_string(threads) + " threads");
    Tree(8, 5);
    std::atomic<bool> stop{false};
    BatchOptions options;
    options.forGood = true;
    options.threads = threads;
    options.stop = &stop;
    std::size_t told = 0;
    // The stop is set inside the callback, so after one removal at the earliest. One thread can
    // then remove only that file; four can finish up to three more.
    options.onRemoved = [&](const std::string&) {
      ++told;
      stop = true;
    };
    BatchRun run(fs, boxes, "*.bak", options);
    run.Clean(tree.Path("w"));

    // Each worker may have had one file under way when the stop came.
    EXPECT_GE(run.Summary().removed, 1u);
    EXPECT_LE(run.Summary().removed, threads);
    EXPECT_EQ(told, run.Summary().removed);
    // Tree(8, 5) makes 40 files: with 3 removed, 37 must be left.
    EXPECT_EQ(FilesLeft(), 40 - run.Summary().removed);
    EXPECT_TRUE(run.Summary().stopped);
    EXPECT_EQ(run.Summary().stayed, 0u) << "a file never tried did not stay";
    EXPECT_EQ(run.Left().Count(), 0u);

    // A later path of the same run starts nothing.
    tree.File("v/a.bak");
    run.Clean(tree.Path("v"));
    EXPECT_TRUE(tree.Exists("v/a.bak"));
    TempTree::RemoveAll(tree.Path("w"));
    // Left in place, the file in v would be counted by FilesLeft() in the next pass, 41 files
    // instead of 40.
    TempTree::RemoveAll(tree.Path("v"));
  }
}

TEST_F(BatchRunTest, a_run_that_is_not_stopped_says_so) {
  Tree(2, 2);
  std::atomic<bool> stop{false};
  BatchOptions options;
  options.forGood = true;
  options.stop = &stop;
  BatchRun run(fs, boxes, "*.bak", options);
  run.Clean(tree.Path("w"));
  EXPECT_FALSE(run.Summary().stopped);
  EXPECT_EQ(run.Summary().removed, 4u);
  EXPECT_EQ(FilesLeft(), 0u);
}

TEST_F(BatchRunTest, each_removed_file_is_told_once_one_call_at_a_time_with_the_counts_so_far) {
  for (const bool forGood : {true, false}) {
    SCOPED_TRACE(forGood ? "for good" : "trash");
    Tree(24, 6);
    std::set<std::string> expected;
    for (int f = 0; f < 24; ++f)
      for (int i = 0; i < 6; ++i)
        expected.insert(tree.Path("w/f" + std::to_string(f) + "/" + std::to_string(i) + ".bak"));

    BatchOptions options;
    options.forGood = forGood;
    options.threads = 8;
    std::atomic<int> inside{0};
    bool overlapped = false;
    // A multiset keeps repeats: comparing it as a set finds a missing or foreign file, comparing
    // the sizes finds one told twice.
    std::multiset<std::string> told;
    // The callback needs the run's counters, but the run is built from options that already hold
    // the callback. So the pointer is filled in between construction and Clean.
    const BatchProgress* progress = nullptr;
    bool countsBehind = false;
    options.onRemoved = [&](const std::string& file) {
      // fetch_add returns the value before the addition, so anything but 0 means another call has
      // not left yet.
      if (inside.fetch_add(1) != 0) overlapped = true;
      told.insert(file);
      // The file told of is already counted.
      if (progress->removed.load() < told.size()) countsBehind = true;
      inside.fetch_sub(1);
    };
    BatchRun run(fs, boxes, "*.bak", options);
    progress = &run.Progress();
    run.Clean(tree.Path("w"));

    EXPECT_FALSE(overlapped);
    EXPECT_FALSE(countsBehind);
    EXPECT_EQ(std::set<std::string>(told.begin(), told.end()), expected);
    EXPECT_EQ(told.size(), expected.size());
    EXPECT_EQ(run.Progress().removed.load(), run.Summary().removed);
    EXPECT_EQ(run.Progress().folders.load(), run.Summary().folders);
    // The 24 folders and w itself.
    EXPECT_EQ(run.Summary().folders, 25u);
    TempTree::RemoveAll(tree.Path("w"));
  }
}

TEST_F(BatchRunTest, a_dry_run_tells_nothing_as_removed) {
  Tree(2, 2);
  BatchOptions options;
  options.dryRun = true;
  std::size_t told = 0;
  options.onRemoved = [&](const std::string&) { ++told; };
  std::vector<std::string> listed;
  BatchRun run(fs, boxes, "*.bak", options);
  run.Clean(tree.Path("w"), [&](const std::string& file) { listed.push_back(file); });
  EXPECT_EQ(told, 0u);
  EXPECT_EQ(listed.size(), 4u);
  // In a dry run this counts the files that would go, though the callback stays silent.
  EXPECT_EQ(run.Progress().removed.load(), 4u);
  EXPECT_EQ(FilesLeft(), 4u);
}

}  // namespace
