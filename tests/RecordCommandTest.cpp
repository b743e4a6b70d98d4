// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "support/ProgramRun.h"
#include "support/RecordFiles.h"
#include "support/ScopedEnv.h"
#include "support/TempTree.h"
#include "support/TextLines.h"

// The runs on record from a terminal: the real executable lists them, lists
// a run's files with where each is now, and puts a trash run back; a run
// killed in the middle leaves a record that says so and holds what it did.

namespace {

constexpr char kProgram[] = BAKSWEEP_PROGRAM;

class RecordCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    tree.Folder("bin");
    std::filesystem::copy_file(kProgram, tree.Path("bin/baksweep"));
    tree.Folder("home/.local/share");
  }

  // The program without a display, in English unless asked; `wrapper` runs
  // it (taskset, say).
  ProgramRun& Start(const std::vector<std::string>& args, std::vector<std::string> env = {},
                    const std::vector<std::string>& wrapper = {}) {
    std::vector<std::string> all = {"DISPLAY",
                                    "WAYLAND_DISPLAY",
                                    "QT_QPA_PLATFORM",
                                    "LC_ALL",
                                    "LANGUAGE",
                                    "LANG=C.UTF-8",
                                    "HOME=" + tree.Path("home"),
                                    "XDG_DATA_HOME=" + tree.Path("home/.local/share"),
                                    "XDG_CONFIG_HOME=" + tree.Path("home/.config"),
                                    "XDG_STATE_HOME=" + tree.Path("home/.local/state")};
    all.insert(all.end(), env.begin(), env.end());
    std::vector<std::string> command = wrapper;
    command.push_back(tree.Path("bin/baksweep"));
    command.insert(command.end(), args.begin(), args.end());
    const std::string program = command.front();
    command.erase(command.begin());
    run_ = std::make_unique<ProgramRun>(program, command, all);
    return *run_;
  }
  ProgramRun& Run(const std::vector<std::string>& args, std::vector<std::string> env = {}) {
    Start(args, std::move(env));
    EXPECT_TRUE(run_->Wait()) << "the program did not end";
    return *run_;
  }
  // A run's id, as its summary names it.
  static std::string IdOf(const ProgramRun& r) {
    const std::size_t at = r.err.rfind(" (record ");
    if (at == std::string::npos) return {};
    const std::size_t from = at + 9;
    return r.err.substr(from, r.err.find(')', from) - from);
  }
  // --history ID: each file's path with where it is now.
  std::map<std::string, std::string> WhereNow(const std::string& id) {
    std::map<std::string, std::string> where;
    for (const std::string& line : Lines(Run({"--history", id}).out)) {
      const std::size_t tab = line.find('\t');
      where[line.substr(tab + 1)] = line.substr(0, tab);
    }
    return where;
  }

  TempTree tree;
  const ScopedEnv state{"XDG_STATE_HOME", tree.Path("home/.local/state")};
  std::unique_ptr<ProgramRun> run_;
};

TEST_F(RecordCommandTest, undo_of_a_command_line_run_puts_its_files_back_and_a_second_exits_2) {
  tree.File("a/one.bak", "1");
  tree.File("a/sub/two.bak", "2");
  tree.File("b/three.bak", "3");
  const ProgramRun& trash = Run({"--no-window", tree.Path("a"), tree.Path("b")});
  ASSERT_EQ(trash.exitCode, 0) << trash.err;
  const std::string id = IdOf(trash);
  ASSERT_FALSE(id.empty()) << trash.err;
  ASSERT_FALSE(tree.Exists("a/sub/two.bak"));
  // A later run for good is no trash run: the undo without an id passes it.
  tree.File("c/four.bak", "4");
  const std::string forGood = IdOf(Run({"--no-window", "--for-good", tree.Path("c")}));
  ASSERT_FALSE(forGood.empty());

  const ProgramRun& undo = Run({"--undo"});
  EXPECT_EQ(undo.exitCode, 0) << undo.err;
  // One line for each path the run was given.
  EXPECT_EQ(undo.err, "baksweep: 2 files were put back\nbaksweep: 1 files were put back\n");
  EXPECT_EQ(FileBytes(tree.Path("a/one.bak")), "1");
  EXPECT_EQ(FileBytes(tree.Path("a/sub/two.bak")), "2");
  EXPECT_EQ(FileBytes(tree.Path("b/three.bak")), "3");
  EXPECT_EQ(WhereNow(id),
            (std::map<std::string, std::string>{{tree.Path("a/one.bak"), "put-back"},
                                                {tree.Path("a/sub/two.bak"), "put-back"},
                                                {tree.Path("b/three.bak"), "put-back"}}));

  struct Case {
    std::vector<std::string> args;
    std::string err;
  } cases[] = {
      {{"--undo", id}, "baksweep: " + id + ": nothing of this run is left in the trash\n"},
      {{"--undo", forGood},
       "baksweep: " + forGood +
           ": this run removed its files for good; there is nothing to "
           "put back\n"},
      {{"--undo", "20270102-000000-1"}, "baksweep: 20270102-000000-1: no such run on record\n"},
      {{"--undo", "../state/x"}, "baksweep: ../state/x: no such run on record\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.back());
    const ProgramRun& again = Run(c.args);
    EXPECT_EQ(again.exitCode, 2);
    EXPECT_EQ(again.err, c.err);
  }
}

TEST_F(RecordCommandTest, a_file_whose_place_is_taken_stays_in_the_trash_and_the_undo_exits_1) {
  tree.File("w/a.bak", "old a");
  tree.File("w/b.bak", "old b");
  const std::string id = IdOf(Run({"--no-window", "--folder-only", tree.Path("w")}));
  tree.File("w/a.bak", "new a");

  const ProgramRun& undo = Run({"--undo", id}, {"LANG=ja_JP.UTF-8"});
  EXPECT_EQ(undo.exitCode, 1) << undo.err;
  EXPECT_NE(undo.err.find("1個のﾌｧｲﾙを元に戻しました"), std::string::npos) << undo.err;
  EXPECT_NE(undo.err.find("1個のﾌｧｲﾙを元に戻せませんでした"), std::string::npos) << undo.err;
  EXPECT_EQ(FileBytes(tree.Path("w/a.bak")), "new a");
  EXPECT_EQ(FileBytes(tree.Path("w/b.bak")), "old b");
  EXPECT_EQ(WhereNow(id), (std::map<std::string, std::string>{{tree.Path("w/a.bak"), "in-trash"},
                                                              {tree.Path("w/b.bak"), "put-back"}}));
}

TEST_F(RecordCommandTest, history_lists_each_run_and_each_file_where_it_is_now) {
  const std::string odd = "odd\n\xff.bak";  // a line feed and a byte that is not UTF-8
  tree.File("w/" + odd);
  tree.File("w/x.bak");
  tree.File("w/keep.txt");
  const std::string trash = IdOf(Run({"--no-window", tree.Path("w")}));
  tree.File("v/y.bak");
  const std::string forGood = IdOf(Run({"--no-window", "--for-good", tree.Path("v")}));
  tree.File("u/z.bak");
  Run({"--no-window", "--dry-run", tree.Path("u")});  // a dry run is no run

  const ProgramRun& list = Run({"--history"});
  EXPECT_EQ(list.exitCode, 0) << list.err;
  const std::vector<std::string> lines = Lines(list.out);
  ASSERT_EQ(lines.size(), 2u) << list.out;
  const std::vector<std::string> first = Lines(lines[0], '\t');
  const std::vector<std::string> second = Lines(lines[1], '\t');
  ASSERT_EQ(first.size(), 7u);
  ASSERT_EQ(second.size(), 7u);
  EXPECT_EQ(first[0], trash);
  EXPECT_EQ((std::vector<std::string>{first[2], first[3], first[4], first[5], first[6]}),
            (std::vector<std::string>{"trash", "2", "0", "done", tree.Path("w")}));
  EXPECT_EQ(first[1].size(), std::string("2027-01-02 10:00:00").size()) << first[1];
  EXPECT_EQ(second[0], forGood);
  EXPECT_EQ((std::vector<std::string>{second[2], second[3], second[5], second[6]}),
            (std::vector<std::string>{"for-good", "1", "done", tree.Path("v")}));

  // With -0 a path may hold a line feed: each ends with a NUL, its bytes as they are.
  const ProgramRun& files = Run({"--history", trash, "-0"});
  EXPECT_EQ(files.exitCode, 0) << files.err;
  const std::vector<std::string> paths = Lines(files.out, '\0');
  EXPECT_EQ(std::set<std::string>(paths.begin(), paths.end()),
            (std::set<std::string>{"in-trash\t" + tree.Path("w/" + odd),
                                   "in-trash\t" + tree.Path("w/x.bak")}));
  EXPECT_EQ(WhereNow(forGood),
            (std::map<std::string, std::string>{{tree.Path("v/y.bak"), "removed-for-good"}}));
}

TEST_F(RecordCommandTest, a_record_that_fails_its_checks_is_named_and_nothing_of_it_is_undone) {
  tree.File("w/a.bak", "a");
  tree.File("w/s/b.bak", "b");
  const std::string id = IdOf(Run({"--no-window", tree.Path("w")}));
  const std::string path = tree.Path("home/.local/state/baksweep/" + id + ".jsonl");
  std::string bytes = FileBytes(path).value();
  // The second folder's line edited by hand to send its files elsewhere
  // than below the run's start.
  std::vector<std::string> lines = Lines(bytes);
  ASSERT_GE(lines.size(), 5u);
  std::size_t folderLines = 0;
  for (std::string& line : lines)
    if (line.find("\"type\":\"folder\"") != std::string::npos && ++folderLines == 2)
      line = "{\"type\":\"folder\",\"path\":\"/etc\",\"start\":\"" + tree.Path("w") +
             "\",\"below\":\"s\",\"id\":\"1:2:3:4\"}";
  std::string edited;
  for (const std::string& line : lines) edited += line + "\n";
  std::ofstream(path, std::ios::trunc | std::ios::binary) << edited;

  const ProgramRun& undo = Run({"--undo", id});
  EXPECT_EQ(undo.exitCode, 2);
  EXPECT_NE(undo.err.find(id + ": line "), std::string::npos) << undo.err;
  EXPECT_FALSE(tree.Exists("w/a.bak"));  // not even the files before the bad line
  EXPECT_FALSE(tree.Exists("w/s/b.bak"));

  // The history lists what it can read and names the record it cannot.
  tree.File("v/c.bak");
  const std::string good = IdOf(Run({"--no-window", tree.Path("v")}));
  chmod(path.c_str(), 0644);
  std::ofstream(path, std::ios::app) << "\x7f"
                                        "ELF garbage\n";
  chmod(path.c_str(), 0622);  // and now open to others as well
  const ProgramRun& list = Run({"--history"});
  EXPECT_EQ(list.exitCode, 1);
  EXPECT_EQ(Lines(list.out).size(), 1u);
  EXPECT_EQ(Lines(list.out).front().substr(0, good.size()), good);
  EXPECT_EQ(list.err, "baksweep: " + id +
                          ": the record is not a file of this user's alone and is not read\n");
}

TEST_F(RecordCommandTest, a_killed_run_reads_as_cut_short_and_holds_every_folder_before_its_last) {
  // Enough folders that the run is still working when it is killed; one
  // worker (taskset), so that one folder at most is under way.
  constexpr int kFolders = 300;
  for (int f = 0; f < kFolders; ++f)
    for (int i = 0; i < 20; ++i)
      tree.File("w/f" + std::to_string(f) + "/" + std::to_string(i) + ".bak");
  ProgramRun& r = Start({"--no-window", tree.Path("w")}, {}, {"/usr/bin/taskset", "-c", "0"});
  // Killed once its record holds a few folders.
  const std::string folder = tree.Path("home/.local/state/baksweep");
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  for (;;) {
    std::error_code ec;
    std::uintmax_t size = 0;
    for (const auto& e : std::filesystem::directory_iterator(folder, ec)) size += e.file_size();
    if (size > 8000 || std::chrono::steady_clock::now() > until) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  kill(r.Pid(), SIGKILL);
  ASSERT_TRUE(r.Wait());
  ASSERT_EQ(r.endedBySignal, SIGKILL);

  const std::vector<std::string> ids = RecordedIds();
  ASSERT_EQ(ids.size(), 1u);
  const ProgramRun& list = Run({"--history"});
  ASSERT_EQ(Lines(list.out).size(), 1u);
  EXPECT_EQ(Lines(Lines(list.out).front(), '\t')[5], "cut-short") << list.out;

  const ProgramRun& files = Run({"--history", ids.front()});
  EXPECT_EQ(files.exitCode, 1);
  EXPECT_EQ(files.err, "baksweep: " + ids.front() +
                           ": the record was cut short: the run was killed before its end\n");
  std::set<std::string> listed;
  for (const std::string& line : Lines(files.out)) {
    EXPECT_EQ(line.substr(0, 9), "in-trash\t") << line;
    listed.insert(line.substr(9));
  }
  ASSERT_FALSE(listed.empty());
  // Every file listed is gone; every file gone is listed, but for those of
  // the one folder the run was in when it was killed.
  std::set<std::string> unlisted;
  for (int f = 0; f < kFolders; ++f)
    for (int i = 0; i < 20; ++i) {
      const std::string relative = "w/f" + std::to_string(f) + "/" + std::to_string(i) + ".bak";
      const bool gone = !tree.Exists(relative);
      if (listed.count(tree.Path(relative))) {
        EXPECT_TRUE(gone) << relative;
      }
      if (gone && !listed.count(tree.Path(relative))) unlisted.insert("f" + std::to_string(f));
    }
  EXPECT_LE(unlisted.size(), 1u);
  EXPECT_LT(listed.size(), static_cast<std::size_t>(kFolders * 20))
      << "the run ended before the kill";
}

}  // namespace

namespace {

TEST_F(RecordCommandTest, history_and_undo_refuse_what_they_do_not_take) {
  tree.File("w/a.bak");
  const std::string id = IdOf(Run({"--no-window", tree.Path("w")}));
  const std::string oneId =
      "baksweep: --history and --undo take at most one ID and no option but -0.";
  struct Case {
    std::vector<std::string> args;
    std::string firstLine;
  } cases[] = {
      {{"--history", id, id}, oneId},
      {{"--undo", id, id}, oneId},
      {{"--history", "--undo", id}, oneId},
      {{"--undo", "-0", id}, oneId},
      {{"--history", "--no-window", id}, oneId},
      {{"--undo", "--for-good"}, oneId},
      {{"--history", "-0"}, "baksweep: -0 is only for --dry-run or --verbose, or --history ID."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.size());
    const ProgramRun& r = Run(c.args);
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(Lines(r.err).front(), c.firstLine);
    EXPECT_EQ(r.out, "");
  }
  EXPECT_EQ(WhereNow(id).begin()->second, "in-trash");  // nothing was put back
}

}  // namespace
