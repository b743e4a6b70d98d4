// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <dirent.h>
#include <signal.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "support/ChildProcess.h"
#include "support/MountsLock.h"
#include "support/ProgramRun.h"
#include "support/TempTree.h"
#include "support/TextLines.h"
#include "support/TreeSnapshot.h"

// Trash runs and undos killed with SIGKILL in the middle, at random moments:
// a kill between a record and its file's move leaves the record alone in
// info/, which trash clients list as an entry with nothing behind it. The
// next run on that trash clears such records of ours, and only ours.

namespace {

// Calls each(name, hasFile) for every record of the trash folder `trash`:
// the record's name in info/, and whether its file is in files/.
template <typename Each>
void ForEachRecord(const std::string& trash, Each each) {
  const std::string suffix = ".trashinfo";
  for (const auto& [entry, kind] : TreeSnapshot(trash + "/info")) {
    if (entry.size() <= suffix.size() ||
        entry.compare(entry.size() - suffix.size(), suffix.size(), suffix) != 0)
      continue;
    struct stat st;
    const std::string file = trash + "/files/" + entry.substr(0, entry.size() - suffix.size());
    each(entry, lstat(file.c_str(), &st) == 0);
  }
}

// The records of the trash folder `trash` whose file is not in its files/.
std::set<std::string> RecordsWithoutFile(const std::string& trash) {
  std::set<std::string> records;
  ForEachRecord(trash, [&](const std::string& entry, bool hasFile) {
    if (!hasFile) records.insert(entry);
  });
  return records;
}

// The paths, below `folder`, of the files the trash folder `trash` holds with
// a record that says they came from there.
std::multiset<std::string> TrashedFrom(const std::string& trash, const std::string& folder) {
  std::multiset<std::string> names;
  // The test's names need no percent-encoding.
  const std::string prefix = "Path=" + folder + "/";
  ForEachRecord(trash, [&](const std::string& entry, bool hasFile) {
    if (!hasFile) return;
    std::ifstream record(trash + "/info/" + entry);
    for (std::string line; std::getline(record, line);)
      if (line.rfind(prefix, 0) == 0) names.insert(line.substr(prefix.size()));
  });
  return names;
}

class TrashCrashTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Another program's records without their files: gio's, whose file was
    // taken out of files/ by hand, and one written by hand.
    tree.Folder("home/.local/share");
    tree.File("other/gio.bak", "gio's");
    const ProgramResult gio = RunProgram({"gio", "trash", tree.Path("other/gio.bak")}, env);
    ASSERT_EQ(gio.status, 0) << gio.output;
    ASSERT_EQ(std::remove((trash + "/files/gio.bak").c_str()), 0);
    tree.File("home/.local/share/Trash/info/handmade.bak.trashinfo",
              "[Trash Info]\nPath=" + tree.Path("other/handmade.bak") +
                  "\nDeletionDate=2026-12-20T10:00:00\n");
    ASSERT_EQ(RecordsWithoutFile(trash), others);
  }

  // The marks runs of ours keep in the trash while they work there: a look
  // at the trash folder's own names, cheap enough to be made every moment.
  std::set<std::string> RunMarks() const {
    std::set<std::string> marks;
    if (DIR* dir = opendir(trash.c_str())) {
      while (const dirent* e = readdir(dir))
        if (std::string_view(e->d_name).rfind(".baksweep-run-", 0) == 0) marks.insert(e->d_name);
      closedir(dir);
    }
    return marks;
  }

  // Until the run started last has set its mark in the trash: it is at
  // work there. Timed from the start of the process instead, a kill on a
  // loaded machine could come before any work, a hundred times over. A run
  // that ends before it is seen is killed all the same, to no effect.
  void WaitUntilAtWork(const std::set<std::string>& marksBefore, pid_t pid) const {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < until && kill(pid, 0) == 0) {
      for (const std::string& mark : RunMarks())
        if (!marksBefore.count(mark)) return;
      // A process that has ended but not been waited for is a zombie: done.
      if (ProcessState(pid) == 'Z') return;
      std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
  }

  static char ProcessState(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    const std::size_t close = text.rfind(')');
    return close == std::string::npos || close + 2 >= text.size() ? 'Z' : text[close + 2];
  }

  // Kills `start()` at a random moment of its work, `rounds` times and then
  // on until a kill has left a record without its file (at most 100 times);
  // the number of kills, and of those that left such a record.
  template <typename Start>
  std::pair<int, int> KillRepeatedly(int rounds, Start start, int minMs, int maxMs) {
    std::mt19937 random(std::random_device{}());
    std::uniform_int_distribution<int> delay(minMs, maxMs);
    int leftRecords = 0;
    int round = 0;
    for (; round < 100 && (round < rounds || leftRecords == 0); ++round) {
      const std::set<std::string> marksBefore = RunMarks();
      const std::unique_ptr<ProgramRun> run = start(round);
      WaitUntilAtWork(marksBefore, run->Pid());
      std::this_thread::sleep_for(std::chrono::milliseconds(delay(random)));
      kill(run->Pid(), SIGKILL);
      EXPECT_TRUE(run->Wait());
      if (RecordsWithoutFile(trash).size() > others.size()) ++leftRecords;
    }
    return {round, leftRecords};
  }

  // The next trash run on that trash: the real program's, of one file.
  void RunOnce() {
    tree.File("last/last.bak", "last");
    ProgramRun run(BAKSWEEP_PROGRAM, {"--no-window", tree.Path("last")}, env);
    ASSERT_TRUE(run.Wait());
    ASSERT_EQ(run.exitCode, 0) << run.err;
  }

  // What the trash clients see afterwards: every entry of ours has its file,
  // and another program's records are all still there.
  void ExpectEveryEntryToHaveItsFile() {
    EXPECT_EQ(RecordsWithoutFile(trash), others);
    // Both clients read the trash at the top of every mount too.
    const MountsLock still(MountsLock::Use::kListingEveryMount);
    std::set<std::string> inFiles;
    for (const auto& [entry, kind] : TreeSnapshot(trash + "/files"))
      if (entry != "." && entry.find('/') == std::string::npos) inFiles.insert(entry);
    const ProgramResult listed = RunProgram({"trash-list"}, env);
    ASSERT_EQ(listed.status, 0) << listed.output;
    std::size_t ours = 0;
    for (const std::string& line : Lines(listed.output))
      ours += line.find(" " + tree.Root() + "/") != std::string::npos &&
              line.find(tree.Path("other/")) == std::string::npos;
    EXPECT_EQ(ours, inFiles.size()) << listed.output;
    // gio lists what files/ holds, each with its record.
    const ProgramResult gio =
        RunProgram({"dbus-run-session", "--", "gio", "list", "trash://"}, env);
    ASSERT_EQ(gio.status, 0) << gio.output;
    const std::vector<std::string> gioLines = Lines(gio.output);
    const std::set<std::string> gioListed(gioLines.begin(), gioLines.end());
    for (const std::string& name : inFiles) EXPECT_EQ(gioListed.count(name), 1u) << name;
  }

  // After `kills` kills of which `left` left a record without its file: the
  // next run clears them, and the trash clients see every entry whole.
  void ExpectTheNextRunToClear(int kills, int left) {
    RunOnce();
    ExpectEveryEntryToHaveItsFile();
    RecordProperty("kills", kills);
    RecordProperty("kills_that_left_records", left);
    std::printf("%d of %d kills left a record without its file\n", left, kills);
    EXPECT_GT(left, 0) << "no kill landed between a record and its file";
  }

  TempTree tree;
  const std::string home = tree.Path("home");
  const std::string trash = home + "/.local/share/Trash";
  const std::vector<std::string> env = {"HOME=" + home, "XDG_DATA_HOME=" + home + "/.local/share",
                                        "LC_ALL=C.UTF-8"};
  const std::set<std::string> others = {"gio.bak.trashinfo", "handmade.bak.trashinfo"};
};

TEST_F(TrashCrashTest,
       a_trash_run_or_undo_killed_in_the_middle_leaves_no_record_past_the_next_run) {
  // Each kill meets a full folder of its own: a kill in the middle of a
  // trash run leaves files in the trash for good, so one folder shared by
  // every round would be empty after a few, and the kills after that would
  // land on a process with nothing left to move.
  const auto folderOf = [](int round) { return "w" + std::to_string(round); };
  const auto fileOf = [&](int round, int i) {
    return folderOf(round) + "/f" + std::to_string(i) + ".bak";
  };
  constexpr int kFiles = 300;
  // A process that moves them into the trash and back until it is killed.
  const auto [kills, left] = KillRepeatedly(
      20,
      [&](int round) {
        for (int i = 0; i < kFiles; ++i) tree.File(fileOf(round, i), "content");
        return std::make_unique<ProgramRun>(
            BAKSWEEP_TRASH_MOVER, std::vector<std::string>{tree.Path(folderOf(round))}, env);
      },
      0, 150);
  // Nothing is lost: each file is in its folder or in the trash, once. In
  // the trash it may have another name: a record a kill left behind holds
  // its name until the next run clears it.
  const std::multiset<std::string> trashed = TrashedFrom(trash, tree.Root());
  for (int round = 0; round < kills; ++round) {
    for (int i = 0; i < kFiles; ++i) {
      const std::string file = fileOf(round, i);
      EXPECT_EQ(tree.Exists(file) + trashed.count(file), 1u) << file;
    }
  }

  ExpectTheNextRunToClear(kills, left);
}

TEST_F(TrashCrashTest,
       the_real_program_killed_during_a_trash_run_leaves_no_record_past_the_next_run) {
  const auto [kills, left] = KillRepeatedly(
      10,
      [&](int round) {
        const std::string folder = "r" + std::to_string(round);
        for (int i = 0; i < 2000; ++i)
          tree.File(folder + "/d" + std::to_string(i % 20) + "/" + folder + "f" +
                        std::to_string(i) + ".bak",
                    "content");
        return std::make_unique<ProgramRun>(
            BAKSWEEP_PROGRAM, std::vector<std::string>{"--no-window", tree.Path(folder)}, env);
      },
      0, 40);

  ExpectTheNextRunToClear(kills, left);
}

}  // namespace
