// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <signal.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include "support/ProgramRun.h"
#include "support/RecordFiles.h"
#include "support/ScopedEnv.h"
#include "support/SwapCases.h"
#include "support/TempTree.h"
#include "support/TextLines.h"
#include "support/TreeSnapshot.h"

// The program from a terminal: the real executable, copied into a folder of
// the test's own so that the list beside it is the test's, run with no
// display at all.

namespace {

// The path of the built program, put in by the build as a string literal.
constexpr char kProgram[] = BAKSWEEP_PROGRAM;

class CommandLineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    tree.Folder("bin");
    // A copy rather than a link, so that the folder of the executable is the test's "bin" and a
    // bak.lst put there is the one it finds.
    std::filesystem::copy_file(kProgram, Program());
    tree.Folder("home/.local/share");
    tree.Folder("outside");
  }

  std::string Program() const { return tree.Path("bin/baksweep"); }
  std::string ListFile() const { return tree.Path("bin/bak.lst"); }
  std::string TrashFiles() const { return tree.Path("home/.local/share/Trash/files"); }

  // Runs the program without any display, in English unless asked.
  ProgramRun& Run(const std::vector<std::string>& args, std::vector<std::string> env = {},
                  const ProgramStreams& streams = {}) {
    // A program that does not end is reported here but the run is still returned, so the caller's
    // own checks follow and show what it wrote.
    Start(args, std::move(env), streams);
    EXPECT_TRUE(run_->Wait()) << "the program did not end";
    return *run_;
  }

  // Starts the program as Run() does, and leaves the waiting to the test.
  ProgramRun& Start(const std::vector<std::string>& args, std::vector<std::string> env = {},
                    const ProgramStreams& streams = {}) {
    std::vector<std::string> all = {"DISPLAY",
                                    "WAYLAND_DISPLAY",
                                    "QT_QPA_PLATFORM",
                                    "LC_ALL",
                                    "LC_MESSAGES",
                                    "LANGUAGE",
                                    "LANG=C.UTF-8",
                                    "HOME=" + tree.Path("home"),
                                    "XDG_DATA_HOME=" + tree.Path("home/.local/share"),
                                    "XDG_CONFIG_HOME=" + tree.Path("home/.config"),
                                    "XDG_STATE_HOME=" + tree.Path("home/.local/state")};
    all.insert(all.end(), env.begin(), env.end());
    run_ = std::make_unique<ProgramRun>(Program(), args, all, streams);
    return *run_;
  }

  // What a run's summary ends with when it is on record: the newest
  // record's id.
  std::string RecordMark(bool japanese = false) const {
    const std::vector<std::string> ids = RecordedIds();
    if (ids.empty()) return "<no record>";
    return (japanese ? " (記録" : " (record ") + ids.back() + ")";
  }
  // The lines of standard error, the mark of the run's record (checked to
  // be the newest's) left out of the last, the summary.
  std::vector<std::string> ErrLines(const ProgramRun& r) const {
    std::vector<std::string> lines = Lines(r.err);
    if (lines.empty()) return lines;
    std::string& line = lines.back();
    for (const std::string& mark : {RecordMark(false), RecordMark(true)})
      if (line.ends_with(mark)) line.resize(line.size() - mark.size());
    return lines;
  }
  // The last line of standard error: the summary, without its record's mark.
  std::string Summary(const ProgramRun& r) const {
    const auto lines = ErrLines(r);
    return lines.empty() ? std::string() : lines.back();
  }

  std::set<std::string> Trashed() const {
    std::set<std::string> names;
    // Before anything has been trashed the folder does not exist. With the error code given, the
    // iterator is then simply at its end and the result is an empty set, not an exception.
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(TrashFiles(), ec))
      names.insert(e.path().filename().string());
    return names;
  }

  TempTree tree;
  // The records the program writes are read from here.
  const ScopedEnv state{"XDG_STATE_HOME", tree.Path("home/.local/state")};

 private:
  // Holds one run at a time. A new Run() or Start() replaces it, so a reference returned earlier
  // must not be used afterwards; tests that compare two runs copy the output of the first before
  // starting the second.
  std::unique_ptr<ProgramRun> run_;
};

// A small tree with every kind of entry a run tells apart.
void MakeTree(const TempTree& t) {
  // With the default list four of these go: a.bak, B.XLK, sub/c.bak and sub/deep/d.xlk. The other
  // five stay. A whole-tree run visits four folders, "w", "sub", "sub/deep" and "old.bak"; the
  // hidden ".dot" is not among them.
  t.File("w/a.bak");
  t.File("w/B.XLK");
  t.File("w/keep.txt");
  t.File("w/report.bak.txt");
  t.File("w/.hidden.bak");
  t.File("w/.dot/in-hidden.bak");
  t.File("w/sub/c.bak");
  t.File("w/sub/deep/d.xlk");
  t.File("w/old.bak/inside.txt");
}

TEST_F(CommandLineTest, help_and_version_answer_on_standard_output_in_the_users_language) {
  struct Case {
    const char* name;
    std::vector<std::string> args;
    std::string lang;
    std::vector<std::string> shown;
  };
  const Case cases[] = {
      {"help in English",
       {"--help"},
       "LANG=C.UTF-8",
       {"Usage:", "--no-window", "--folder-only", "--for-good", "--dry-run", "-0", "PATH",
        "Deletes for good instead of moving to the trash."}},
      {"short help", {"-h"}, "LANG=en_US.UTF-8", {"--no-window", "Options:"}},
      {"help in Japanese",
       {"--help"},
       "LANG=ja_JP.UTF-8",
       {"--no-window", "ごみ箱へ移さずに完全に削除します。", "オプション"}},
      {"Japanese from the messages locale",
       {"--help"},
       "LC_MESSAGES=ja_JP.UTF-8",
       {"ｳｨﾝﾄﾞｳを開かずに"}},
      {"version", {"--version"}, "LANG=C.UTF-8", {"baksweep " BAKSWEEP_VERSION "\n"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ProgramRun& r = Run(c.args, {c.lang});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.err, "");
    for (const std::string& text : c.shown) EXPECT_NE(r.out.find(text), std::string::npos) << text;
  }
  // Japanese only where the locale is.
  EXPECT_EQ(Run({"--help"}).out.find("ごみ箱"), std::string::npos);
  EXPECT_FALSE(tree.Exists("bin/bak.lst"));
}

// The columns a terminal gives a line: two for a wide or full-width
// character, as ICU classes it, one for any other.
std::size_t TerminalColumns(const std::string& line) {
  std::size_t columns = 0;
  const auto* bytes = reinterpret_cast<const uint8_t*>(line.data());
  const auto length = static_cast<int32_t>(line.size());
  for (int32_t i = 0; i < length;) {
    UChar32 c;
    U8_NEXT(bytes, i, length, c);
    const auto width = u_getIntPropertyValue(c, UCHAR_EAST_ASIAN_WIDTH);
    columns += width == U_EA_WIDE || width == U_EA_FULLWIDTH ? 2 : 1;
  }
  return columns;
}

TEST_F(CommandLineTest, help_fits_a_terminal_of_80_columns_in_every_language) {
  for (const char* lang : {"LANG=C", "LANG=C.UTF-8", "LANG=en_US.UTF-8", "LANG=ja_JP.UTF-8"}) {
    SCOPED_TRACE(lang);
    const ProgramRun& r = Run({"--help"}, {lang});
    ASSERT_EQ(r.exitCode, 0);
    std::istringstream lines(r.out);
    std::string line;
    // The first line names the program as it was started, a path as long
    // as the folder it was started from.
    ASSERT_TRUE(std::getline(lines, line));
    std::size_t counted = 0;
    for (; std::getline(lines, line); ++counted) EXPECT_LE(TerminalColumns(line), 80u) << line;
    EXPECT_GT(counted, 20u) << "the whole help was read";
  }
}

TEST_F(CommandLineTest, bad_usage_exits_2_with_a_message_and_removes_nothing) {
  MakeTree(tree);
  ASSERT_EQ(mkfifo(tree.Path("fifo").c_str(), 0600), 0);
  tree.Link("dangling", tree.Path("nowhere"));
  const auto before = TreeSnapshot(tree.Path("w"));
  const std::string w = tree.Path("w");
  struct Case {
    const char* name;
    std::vector<std::string> args;
    std::string said;
  };
  const Case cases[] = {
      {"unknown option", {"--no-window", "--bogus", w}, "bogus"},
      {"a run option without --no-window", {"--for-good", w}, "--for-good is only for --no-window"},
      {"dry run without --no-window", {"--dry-run", w}, "--dry-run is only for --no-window"},
      {"-0 without --dry-run", {"--no-window", "-0", w}, "-0 is only for --dry-run"},
      {"no path", {"--no-window", "--for-good"}, "No PATH given"},
      {"a path that is not there", {"--no-window", tree.Path("nothing")}, "no such file or folder"},
      {"one path of several not there, the others untouched",
       {"--no-window", "--for-good", w, tree.Path("nothing")},
       "nothing: no such file or folder"},
      {"an option of a value", {"--no-window", "--for-good=yes", w}, "for-good"},
      {"a FIFO",
       {"--no-window", "--for-good", w, tree.Path("fifo")},
       "fifo: neither a file nor a folder"},
      {"a link to nothing",
       {"--no-window", "--for-good", tree.Path("dangling"), w},
       "dangling: no such file or folder"},
      {"a name that would break the line and drive the terminal, shown as it is",
       {"--no-window", tree.Path("gone\n\x1b[2J")},
       "gone\\n\\x1b[2J: no such file or folder"},
      {"-0 without a list",
       {"--no-window", "-0", "--for-good", w},
       "-0 is only for --dry-run or --verbose"},
      {"-v, which is no longer --version", {"-v"}, "-v is only for --no-window"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ProgramRun& r = Run(c.args);
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find(c.said), std::string::npos) << r.err;
    EXPECT_EQ(TreeSnapshot(tree.Path("w")), before);
  }
}

TEST_F(CommandLineTest, each_option_cleans_what_the_window_would_with_the_same_choices) {
  // The options of one run, the files that must go, whether they land in the trash and the exact
  // summary after the program's name.
  struct Case {
    const char* name;
    std::vector<std::string> options;
    std::vector<const char*> gone;
    bool trashed;
    const char* summary;
  };
  const std::vector<const char*> all = {"w/a.bak", "w/B.XLK", "w/sub/c.bak", "w/sub/deep/d.xlk"};
  const std::vector<const char*> top = {"w/a.bak", "w/B.XLK"};
  const Case cases[] = {
      {"whole tree into the trash (the default)",
       {},
       all,
       true,
       "files removed: 4, files that stayed: 0, folders visited: 4"},
      {"whole tree for good",
       {"--for-good"},
       all,
       false,
       "files removed: 4, files that stayed: 0, folders visited: 4"},
      {"folder alone into the trash",
       {"--folder-only"},
       top,
       true,
       "files removed: 2, files that stayed: 0, folders visited: 1"},
      {"folder alone for good",
       {"--folder-only", "--for-good"},
       top,
       false,
       "files removed: 2, files that stayed: 0, folders visited: 1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MakeTree(tree);
    // "--no-window" is in each call; the options of the case stand between it and the path.
    std::vector<std::string> args = {"--no-window"};
    args.insert(args.end(), c.options.begin(), c.options.end());
    args.push_back(tree.Path("w"));
    const ProgramRun& r = Run(args);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(Summary(r), std::string("baksweep: ") + c.summary);
    std::set<std::string> expectTrashed;
    for (const char* gone : c.gone) {
      EXPECT_FALSE(tree.Exists(gone)) << gone;
      // The trash holds the files of all folders side by side under their bare names. The four
      // names here differ, so none has to be renamed there.
      expectTrashed.insert(std::filesystem::path(gone).filename().string());
    }
    for (const char* kept : {"w/keep.txt", "w/report.bak.txt", "w/.hidden.bak",
                             "w/.dot/in-hidden.bak", "w/old.bak/inside.txt"})
      EXPECT_TRUE(tree.Exists(kept)) << kept;
    if (c.options.size() == 1 && c.options[0] == "--folder-only") {
      EXPECT_TRUE(tree.Exists("w/sub/c.bak"));
    }
    // A run for good must leave the trash empty, not merely remove the files from the tree.
    EXPECT_EQ(Trashed(), c.trashed ? expectTrashed : std::set<std::string>{});
    // Tree and trash are both emptied, so that the next case finds in the trash just what it put
    // there itself.
    TempTree::RemoveAll(tree.Path("w"));
    TempTree::RemoveAll(tree.Path("home/.local/share/Trash"));
  }
  // Read, never written: no list appears beside the program.
  EXPECT_FALSE(tree.Exists("bin/bak.lst"));
}

TEST_F(CommandLineTest, paths_of_every_kind_are_cleaned_as_a_drop_of_them_would_be) {
  tree.File("w/a.bak");
  tree.File("w/keep.txt");
  tree.File("w/sub/b.bak");
  tree.File("v/c.bak");
  tree.Link("link", tree.Path("w"));
  // Paths as typed, the folder to start from (empty for no change), and what must be gone or kept
  // afterwards.
  struct Case {
    const char* name;
    std::vector<std::string> paths;
    std::string cwd;
    std::vector<const char*> gone;
    std::vector<const char*> kept;
  };
  // The link case expects "link" itself to stay while the files in the folder it leads to go. The
  // relative case starts in "v" and names "../w/sub/./", so b.bak goes but a.bak, one level
  // higher, is kept.
  const Case cases[] = {
      {"a file stands for its folder and the tree below",
       {tree.Path("w/keep.txt")},
       "",
       {"w/a.bak", "w/sub/b.bak"},
       {"w/keep.txt", "v/c.bak"}},
      {"every path in turn",
       {tree.Path("w"), tree.Path("v")},
       "",
       {"w/a.bak", "w/sub/b.bak", "v/c.bak"},
       {}},
      {"a link to a folder cleans that folder",
       {tree.Path("link")},
       "",
       {"w/a.bak", "w/sub/b.bak"},
       {"link", "v/c.bak"}},
      {"a relative path from the current folder",
       {"../w/sub/./"},
       "v",
       {"w/sub/b.bak"},
       {"w/a.bak", "v/c.bak"}},
      {"the current folder itself", {"."}, "v", {"v/c.bak"}, {"w/a.bak"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Puts back what the case before removed, so each case starts from the same three files.
    for (const char* f : {"w/a.bak", "w/sub/b.bak", "v/c.bak"}) tree.File(f);
    std::vector<std::string> args = {"--no-window", "--for-good"};
    args.insert(args.end(), c.paths.begin(), c.paths.end());
    if (!c.cwd.empty()) {
      // The child inherits the current folder of the test process, so changing it here is what
      // gives a relative path its meaning.
      ASSERT_EQ(chdir(tree.Path(c.cwd).c_str()), 0);
    }
    const ProgramRun& r = Run(args);
    // Done before the checks, so that a failing case does not leave the test process in a folder
    // of the tree.
    ASSERT_EQ(chdir(tree.Root().c_str()), 0);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    for (const char* gone : c.gone) EXPECT_FALSE(tree.Exists(gone)) << gone;
    for (const char* kept : c.kept) EXPECT_TRUE(tree.Exists(kept)) << kept;
  }
}

TEST_F(CommandLineTest, a_dry_run_removes_nothing_and_lists_exactly_what_the_real_run_removes) {
  // The four combinations of removal and scope. The list of a dry run has to match the real run in
  // each, since the trash and the scope both decide what can go.
  for (const bool forGood : {false, true}) {
    for (const bool folderOnly : {false, true}) {
      SCOPED_TRACE(std::string(forGood ? "for good" : "trash") +
                   (folderOnly ? ", folder alone" : ", whole tree"));
      MakeTree(tree);
      // A space and a percent sign must come out in the list as they are, without any encoding.
      tree.File("w/sub/deep/e f%.bak");
      // The link is made before its target, which follows on the next line; by the time the
      // program starts, it leads to a real file and counts as a match.
      tree.Link("w/to-file.bak", tree.Path("outside/o.bak"));
      tree.File("outside/o.bak");
      tree.Link("w/dangling.bak", tree.Path("nowhere"));
      std::vector<std::string> options = {"--no-window"};
      if (forGood) options.push_back("--for-good");
      if (folderOnly) options.push_back("--folder-only");
      std::vector<std::string> dry = options;
      dry.push_back("--dry-run");
      dry.push_back(tree.Path("w"));
      options.push_back(tree.Path("w"));

      // Nothing in the tree or outside it changes, and nothing is trashed.
      auto before = TreeSnapshot(tree.Root(), "w");
      before.merge(TreeSnapshot(tree.Root(), "outside"));
      // The same two parts of the tree as in the first snapshot. The home folder is left out,
      // since it is not part of the comparison; the trash has its own check below.
      const auto Now = [&] {
        auto now = TreeSnapshot(tree.Root(), "w");
        now.merge(TreeSnapshot(tree.Root(), "outside"));
        return now;
      };
      const ProgramRun& listing = Run(dry);
      EXPECT_EQ(listing.exitCode, 0) << listing.err;
      EXPECT_EQ(Now(), before);
      EXPECT_TRUE(Trashed().empty());
      // Copied now, because the real run further down replaces the run that "listing" refers to.
      const std::vector<std::string> listed = Lines(listing.out);
      const std::string drySummary = Summary(listing);
      EXPECT_NE(
          drySummary.find("files that would be removed: " + std::to_string(listed.size()) + ","),
          std::string::npos)
          << drySummary;

      const ProgramRun& real = Run(options);
      EXPECT_EQ(real.exitCode, 0) << real.err;
      std::vector<std::string> removed;
      // What the real run removed is worked out from the disk: every path of the snapshot under
      // "w" that is no longer there. The program's own account of it is not used.
      for (const auto& [path, entry] : before) {
        if (path.rfind("w/", 0) != 0) continue;
        if (!tree.Exists(path)) removed.push_back(tree.Path(path));
      }
      // The snapshot comes in the order of its paths but the listing in that of the folder
      // collection, so the listing is sorted before the two are compared.
      std::vector<std::string> sortedListed = listed;
      std::sort(sortedListed.begin(), sortedListed.end());
      EXPECT_EQ(sortedListed, removed);
      // The whole tree gives the four files of MakeTree, "e f%.bak" and the link to a file, 6. The
      // folder alone gives a.bak, B.XLK and that link, 3. The dangling link is in neither.
      EXPECT_EQ(listed.size(), folderOnly ? 3u : 6u);
      EXPECT_TRUE(tree.Exists("outside/o.bak"));
      TempTree::RemoveAll(tree.Path("w"));
      TempTree::RemoveAll(tree.Path("home/.local/share/Trash"));
    }
  }
}

TEST_F(CommandLineTest, the_listing_comes_in_the_order_of_the_folder_collection) {
  // Folders sort without regard to case, each before the folders inside it,
  // whatever order the workers finish them in; the names of one folder in
  // byte order.
  std::vector<std::string> expected;
  // The folders stand here in the order expected. "b" comes between "A" and "C", where plain byte
  // order would put both capitals first, and "/A/x" follows "/A" at once.
  for (const char* folder : {"", "/A", "/A/x", "/b", "/C", "/C/d/e"}) {
    // Made in the reverse of the expected order, so a listing that merely kept the order of
    // creation would not pass.
    for (const char* name : {"2.bak", "1.bak"}) tree.File(std::string("w") + folder + "/" + name);
    for (const char* name : {"1.bak", "2.bak"})
      expected.push_back(tree.Path("w") + folder + "/" + name);
  }
  // Enough folders around them for every worker to have work.
  for (int i = 0; i < 200; ++i) tree.File("w/b/f" + std::to_string(1000 + i) + "/k.txt");
  // One run over many folders: the workers finish them in no fixed order, and the output has to be
  // put in order before it is written.
  const ProgramRun& r = Run({"--no-window", "--dry-run", tree.Path("w")});
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(Lines(r.out), expected);
  // Six folders with two matches each make 12 files. The folders are "w", "A", "A/x", "b", "C",
  // "C/d" and "C/d/e", 7, plus the 200 under "b", 207 in all.
  EXPECT_EQ(Summary(r),
            "baksweep: files that would be removed: 12, files that would stay: 0, folders visited: "
            "207 (dry run)");
}

TEST_F(CommandLineTest, a_dry_run_lists_the_names_of_a_folder_in_byte_order) {
  // Byte order is neither a language's collation nor the natural order of
  // numbers: capitals before small letters, digits one by one, a name that
  // is not UTF-8 and a Japanese one by their bytes. They are made in yet
  // another order.
  const std::string japanese = "\xE3\x83\x90\xE3\x83\x83\xE3\x82\xAF.bak";  // バック.bak
  const std::vector<std::string> made = {"a2.bak", japanese,  "B.bak", "caf\xE9.bak",
                                         "_x.bak", "a10.bak", "a.bak", "Z.bak"};
  // For example "a.bak", "a10.bak" and "a2.bak": the dot (0x2E) comes before "1" (0x31), which
  // comes before "2" (0x32). "caf\xE9" follows by its "c", and the Japanese name is last because
  // its first byte is 0xE3.
  const std::vector<std::string> byteOrder = {"B.bak",   "Z.bak",  "_x.bak",      "a.bak",
                                              "a10.bak", "a2.bak", "caf\xE9.bak", japanese};
  for (const std::string& name : made) tree.File("w/" + name);
  std::vector<std::string> expected;
  for (const std::string& name : byteOrder) expected.push_back(tree.Path("w/" + name));
  // The order would not come by chance from the folder itself.
  std::vector<std::string> listedByFolder;
  for (const auto& e : std::filesystem::directory_iterator(tree.Path("w")))
    listedByFolder.push_back(e.path().string());
  // A guard on the test itself: if the file system happened to give the expected order, the checks
  // below would prove nothing.
  ASSERT_NE(listedByFolder, expected);
  // The order must not follow the locale, so the same list is expected under all three.
  for (const char* locale : {"LANG=en_US.UTF-8", "LANG=ja_JP.UTF-8", "LANG=C.UTF-8"}) {
    SCOPED_TRACE(locale);
    const ProgramRun& r = Run({"--no-window", "--dry-run", tree.Path("w")}, {locale});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(Lines(r.out), expected);
  }
}

TEST_F(CommandLineTest, nul_ends_each_listed_path_so_any_name_survives) {
  // A newline is allowed in a file name, and a list with one path on each line could not tell it
  // from the end of a path.
  const std::string newline = "two\nlines.bak";
  const std::string notUtf8 = "caf\xe9.bak";
  tree.File("w/" + newline);
  tree.File("w/" + notUtf8);
  tree.File("w/\xff-folder/plain.bak");
  const ProgramRun& r = Run({"--no-window", "--dry-run", "-0", tree.Path("w")});
  EXPECT_EQ(r.exitCode, 0);
  ASSERT_FALSE(r.out.empty());
  // The NUL ends each path and does not merely separate them, so the last path has one too.
  EXPECT_EQ(r.out.back(), '\0');
  std::vector<std::string> listed = Lines(r.out, '\0');
  std::sort(listed.begin(), listed.end());
  std::vector<std::string> expected = {tree.Path("w/" + newline), tree.Path("w/" + notUtf8),
                                       tree.Path("w/\xff-folder/plain.bak")};
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(listed, expected);
  // The same names go in a real run, and a path given in bytes that are not
  // UTF-8 is taken as it is.
  const ProgramRun& real = Run({"--no-window", "--for-good", tree.Path("w/\xff-folder")});
  // The folder was named by a byte that is not valid UTF-8 at its start. A path converted to text
  // and back would no longer find it.
  EXPECT_EQ(real.exitCode, 0);
  EXPECT_FALSE(tree.Exists("w/\xff-folder/plain.bak"));
  EXPECT_EQ(Run({"--no-window", "--for-good", tree.Path("w")}).exitCode, 0);
  EXPECT_FALSE(tree.Exists("w/" + newline));
  EXPECT_FALSE(tree.Exists("w/" + notUtf8));
}

// Files enough for a listing of more than 64 KiB, the most any pipe holds
// before its writer waits.
void MakeLongListing(const TempTree& t, int files = 1500) {
  // Each name has 60 + 6 + 4 = 70 bytes, so 1500 files give at least 105000 bytes of listing,
  // above the 65536 of 64 KiB. Counting from 100000 keeps the number at six digits, so all the
  // names are of one length.
  const std::string padding(60, 'p');
  for (int i = 0; i < files; ++i) t.File("w/" + padding + std::to_string(100000 + i) + ".bak");
}

// Counts lines and not occurrences. The tests use it to show that a failure is told once, however
// many writes it spoiled.
std::size_t LinesHolding(const std::string& text, const std::string& piece) {
  const auto lines = Lines(text);
  return static_cast<std::size_t>(std::count_if(lines.begin(), lines.end(), [&](const auto& line) {
    return line.find(piece) != std::string::npos;
  }));
}

TEST_F(CommandLineTest, output_that_cannot_be_written_fails_with_one_message) {
  MakeLongListing(tree);
  tree.File("w/x/a.bak");
  const auto before = TreeSnapshot(tree.Path("w"));
  const std::string w = tree.Path("w");
  struct Case {
    const char* name;
    std::vector<std::string> args;
  };
  // Short and long output are both here because they can fail at different moments: a short text
  // may sit in a buffer until the program flushes it at its end, while a long one meets the error
  // on the way.
  const Case cases[] = {
      {"help", {"--help"}},
      {"version", {"--version"}},
      {"a short dry-run list", {"--no-window", "--dry-run", "--folder-only", tree.Path("w/x")}},
      {"a long dry-run list", {"--no-window", "--dry-run", w}},
      {"a NUL-ended list", {"--no-window", "--dry-run", "-0", w}},
  };
  // (A verbose run's list: output_that_fails_stops_a_verbose_run.)
  for (const Case& c : cases) {
    for (const bool closed : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (closed ? ", closed" : ", full disk"));
      ProgramStreams streams;
      if (closed)
        streams.outClosed = true;
      else
        streams.outFile = "/dev/full";
      // On Linux every write to /dev/full fails for lack of space, so no disk has to be filled for
      // this.
      const ProgramRun& r = Run(c.args, {}, streams);
      EXPECT_EQ(r.exitCode, 2) << r.err;
      // Exactly one line, even for the long list, where many writes could have failed one after
      // the other.
      EXPECT_EQ(LinesHolding(r.err, "cannot write to standard output: "), 1u) << r.err;
      EXPECT_NE(r.err.find(closed ? "it is closed" : "no space left on the device"),
                std::string::npos)
          << r.err;
    }
  }
  // The listing cases were dry runs, so a failed output must not have cost a file either.
  EXPECT_EQ(TreeSnapshot(tree.Path("w")), before);
  // A run that writes nothing there needs no standard output.
  ProgramStreams closed;
  closed.outClosed = true;
  // Without -v a real run has nothing to write to standard output, so a closed one must not keep
  // it from working.
  const ProgramRun& quiet = Run({"--no-window", "--for-good", w}, {}, closed);
  EXPECT_EQ(quiet.exitCode, 0) << quiet.err;
  EXPECT_FALSE(tree.Exists("w/x/a.bak"));
}

// The files left in the folder w.
std::size_t FilesIn(const std::string& folder) {
  // Counts every entry of the folder itself without going into subfolders, and gives 0 when the
  // folder cannot be opened.
  std::size_t n = 0;
  std::error_code ec;
  for (auto it = std::filesystem::directory_iterator(folder, ec);
       !ec && it != std::filesystem::directory_iterator(); ++it)
    ++n;
  return n;
}

TEST_F(CommandLineTest, output_that_fails_stops_a_verbose_run) {
  MakeLongListing(tree);
  const std::string w = tree.Path("w");
  // A closed one is found first: nothing goes.
  ProgramStreams closed;
  closed.outClosed = true;
  const ProgramRun& refused = Run({"--no-window", "-v", "--for-good", w}, {}, closed);
  EXPECT_EQ(refused.exitCode, 2);
  EXPECT_EQ(Lines(refused.err),
            std::vector<std::string>{"baksweep: cannot write to standard output: it is closed"});
  EXPECT_EQ(FilesIn(w), 1500u);
  // A full disk is found at the first line: the run stops there, and says
  // what went.
  ProgramStreams full;
  full.outFile = "/dev/full";
  const ProgramRun& r = Run({"--no-window", "-v", "--for-good", w}, {}, full);
  EXPECT_EQ(r.exitCode, 2);
  const std::size_t went = 1500 - FilesIn(w);
  EXPECT_GE(went, 1u);
  EXPECT_LT(went, 1500u);
  EXPECT_EQ(ErrLines(r),
            (std::vector<std::string>{
                "baksweep: cannot write to standard output: no space left on the device",
                "baksweep: files removed: " + std::to_string(went) +
                    ", files that stayed: 0, folders visited: 1 (interrupted)"}));
}

TEST_F(CommandLineTest, verbose_lists_each_file_that_went_and_nothing_else) {
  for (const bool forGood : {false, true}) {
    for (const bool nul : {false, true}) {
      SCOPED_TRACE(std::string(forGood ? "for good" : "trash") + (nul ? ", -0" : ""));
      MakeTree(tree);
      // A fifth match beside the four of MakeTree, with a newline in its name to tell the two
      // kinds of list apart.
      tree.File("w/sub/two\nlines.bak");
      const auto before = TreeSnapshot(tree.Root(), "w");
      std::vector<std::string> args = {"--no-window", "--verbose", tree.Path("w")};
      // These options stand after the path on purpose or not, and the program must take them there
      // as well as before it.
      if (forGood) args.push_back("--for-good");
      if (nul) args.push_back("-0");
      const ProgramRun& r = Run(args);
      EXPECT_EQ(r.exitCode, 0) << r.err;
      std::vector<std::string> listed = Lines(r.out, nul ? '\0' : '\n');
      std::sort(listed.begin(), listed.end());
      std::vector<std::string> removed;
      // Folders are in the snapshot too, but none is ever removed, so what is missing afterwards
      // is files alone.
      for (const auto& [path, entry] : before)
        if (!tree.Exists(path)) removed.push_back(tree.Path(path));
      if (nul) {
        EXPECT_EQ(listed, removed);
      } else {
        // Five files give six lines here, because "two\nlines.bak" is split; with -0 the list
        // matches path by path.
        EXPECT_EQ(listed.size(), removed.size() + 1) << "the name with a newline is two lines";
      }
      EXPECT_EQ(removed.size(), 5u);
      EXPECT_EQ(Summary(r), "baksweep: files removed: 5, files that stayed: 0, folders visited: 4");
      TempTree::RemoveAll(tree.Path("w"));
      TempTree::RemoveAll(tree.Path("home/.local/share/Trash"));
    }
  }
  // A dry run lists what would go once, verbose or not.
  MakeTree(tree);
  // The text is copied out of the run, since the next call replaces it.
  const std::string dry = Run({"--no-window", "--dry-run", tree.Path("w")}).out;
  // Equal output means that -v does not add a second listing to the one a dry run already gives.
  EXPECT_EQ(Run({"--no-window", "--dry-run", "-v", tree.Path("w")}).out, dry);
  EXPECT_EQ(Lines(dry).size(), 4u);
}

// Waits until the program has taken `signal` (it is no longer pending).
bool WaitUntilTaken(const ProgramRun& r, int signal) {
  // A limit of 30 seconds, on a clock that does not jump when the system time is set, so a signal
  // that is never taken fails the test and does not hang it. Taken means delivered to the program,
  // not that the program has finished acting on it.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!SignalTaken(r.Pid(), signal)) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

TEST_F(CommandLineTest, a_signal_stops_the_run_between_files_and_the_summary_says_so) {
  // A verbose run whose output nobody reads yet holds still once the pipe is
  // full: the signal comes in the middle of the run, whatever the machine's
  // speed. The files listed, the files gone and the trash records are then
  // one and the same set.
  struct Case {
    const char* name;
    std::vector<int> signals;
    bool forGood;
  };
  const Case cases[] = {
      {"SIGINT, into the trash", {SIGINT}, false},
      {"SIGTERM, for good", {SIGTERM}, true},
      {"SIGHUP, into the trash", {SIGHUP}, false},
      {"a second signal of another kind asks nothing more", {SIGINT, SIGTERM}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MakeLongListing(tree);
    const auto before = TreeSnapshot(tree.Root(), "w");
    std::vector<std::string> args = {"--no-window", "-v", tree.Path("w")};
    if (c.forGood) args.push_back("--for-good");
    ProgramRun& r = Start(args);
    ASSERT_TRUE(r.WaitUntilHeldByOut()) << "the run did not start";
    for (const int signal : c.signals) {
      ASSERT_EQ(kill(r.Pid(), signal), 0);
      ASSERT_TRUE(WaitUntilTaken(r, signal));
    }
    ASSERT_TRUE(r.Wait());
    EXPECT_EQ(r.endedBySignal, 0) << "ended by the signal, not by the run";
    EXPECT_EQ(r.exitCode, 128 + c.signals.front());

    std::vector<std::string> listed = Lines(r.out);
    std::sort(listed.begin(), listed.end());
    std::vector<std::string> gone;
    std::set<std::string> goneNames;
    for (const auto& [path, entry] : before) {
      if (tree.Exists(path)) continue;
      gone.push_back(tree.Path(path));
      goneNames.insert(std::filesystem::path(path).filename().string());
    }
    EXPECT_EQ(listed, gone);
    EXPECT_GT(gone.size(), 0u);
    EXPECT_LT(gone.size(), 1500u) << "the run went to its end";
    EXPECT_EQ(ErrLines(r),
              std::vector<std::string>{"baksweep: files removed: " + std::to_string(gone.size()) +
                                       ", files that stayed: 0, folders visited: 1 (interrupted)"});
    std::set<std::string> records;
    std::error_code ec;
    for (const auto& e :
         std::filesystem::directory_iterator(tree.Path("home/.local/share/Trash/info"), ec))
      records.insert(e.path().stem().string());
    EXPECT_EQ(Trashed(), c.forGood ? std::set<std::string>{} : goneNames);
    EXPECT_EQ(records, Trashed()) << "a file in the trash without its record, or the other way";
    TempTree::RemoveAll(tree.Path("w"));
    TempTree::RemoveAll(tree.Path("home/.local/share/Trash"));
  }
  // In Japanese, the same mark.
  MakeLongListing(tree);
  ProgramRun& r = Start({"--no-window", "-v", tree.Path("w")}, {"LANG=ja_JP.UTF-8"});
  ASSERT_TRUE(r.WaitUntilHeldByOut());
  ASSERT_EQ(kill(r.Pid(), SIGINT), 0);
  ASSERT_TRUE(WaitUntilTaken(r, SIGINT));
  ASSERT_TRUE(r.Wait());
  EXPECT_EQ(r.exitCode, 128 + SIGINT);
  EXPECT_NE(Summary(r).find("調べたﾌｫﾙﾀﾞ: 1 (中断しました)"), std::string::npos) << r.err;
}

TEST_F(CommandLineTest, a_second_signal_of_the_same_kind_ends_the_program_at_once) {
  MakeLongListing(tree);
  ProgramRun& r = Start({"--no-window", "-v", "--for-good", tree.Path("w")});
  ASSERT_TRUE(r.WaitUntilHeldByOut());
  // The first asks the run to stop, and the run waits on its output, which
  // nobody reads; the second does not wait for it.
  ASSERT_EQ(kill(r.Pid(), SIGINT), 0);
  // Needed before the next kill: a signal sent again while the first is still pending is merged
  // with it, and the program would see just one.
  ASSERT_TRUE(WaitUntilTaken(r, SIGINT));
  ASSERT_EQ(kill(r.Pid(), SIGINT), 0);
  // Only then is the output read: read at once, it would let the run end by
  // the first before the second is taken.
  ASSERT_TRUE(WaitUntilTaken(r, SIGINT)) << "the second signal is never taken";
  ASSERT_TRUE(r.Wait());
  // Here the signal itself must have ended the program. An exit code of 130 would mean that the
  // run had stopped in order after the first one.
  EXPECT_EQ(r.endedBySignal, SIGINT) << r.err;
}

TEST_F(CommandLineTest, a_terminal_shows_one_progress_line_rewritten_in_place_and_cleared) {
  // A verbose run held still by its unread output takes longer than a
  // second whatever the machine; standard error is a pseudo-terminal, or a
  // pipe, which gets nothing but the summary.
  const std::string clear = "\r\x1b[K";
  struct Case {
    const char* name;
    bool terminal;
    unsigned short columns;
  };
  const Case cases[] = {
      {"a terminal", true, 80},
      {"a narrow terminal: the line is cut to fit", true, 30},
      {"a pipe", false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MakeLongListing(tree);
    ProgramStreams streams;
    streams.errOnTerminal = c.terminal;
    streams.terminalColumns = c.columns;
    ProgramRun& r = Start({"--no-window", "-v", "--for-good", tree.Path("w")}, {}, streams);
    ASSERT_TRUE(r.WaitForOut());
    if (c.terminal) {
      ASSERT_TRUE(r.WaitForErr(clear + "baksweep: folders")) << r.err;
    } else {
      std::this_thread::sleep_for(std::chrono::seconds(2));
    }
    // Then read slowly, so that the counts change all along.
    const auto start = std::chrono::steady_clock::now();
    while (r.ReadOut(2048)) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    ASSERT_TRUE(r.Wait());
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(Lines(r.out).size(), 1500u);
    TempTree::RemoveAll(tree.Path("w"));
    const std::string summary =
        "baksweep: files removed: 1500, files that stayed: 0, folders visited: 1" + RecordMark() +
        "\n";
    if (!c.terminal) {
      EXPECT_EQ(r.err, summary);
      continue;
    }
    // Every draw starts at the start of the line and clears it; the last
    // clear comes right before the summary, and no draw ends its line.
    ASSERT_GE(r.err.size(), summary.size() + clear.size());
    EXPECT_EQ(r.err.substr(r.err.size() - summary.size() - clear.size()), clear + summary);
    EXPECT_EQ(r.err.find('\n'), r.err.size() - 1);
    std::size_t draws = 0;
    for (std::size_t at = 0; (at = r.err.find(clear + "baksweep: ", at)) != std::string::npos;
         at += clear.size()) {
      const std::size_t end = std::min(r.err.find('\r', at + 1), r.err.size());
      if (r.err.compare(at, end - at, clear + summary) == 0) break;
      ++draws;
      EXPECT_LT(end - at - clear.size(), c.columns) << r.err.substr(at, end - at);
    }
    // A few times a second at most: drawn once the run took a second, and
    // again at most every quarter of a second.
    EXPECT_GE(draws, 1u);
    EXPECT_LE(static_cast<double>(draws), 2 + seconds * 4) << seconds << " s";
    if (c.columns == 80) {
      EXPECT_NE(r.err.find(clear + "baksweep: folders visited: 1, files removed: "),
                std::string::npos)
          << r.err;
    }
  }
}

TEST_F(CommandLineTest, a_pipe_closed_by_its_reader_ends_the_program_by_sigpipe_as_other_tools) {
  MakeLongListing(tree);
  for (const bool ignored : {false, true}) {
    SCOPED_TRACE(ignored ? "SIGPIPE ignored" : "SIGPIPE as by default");
    ProgramStreams streams;
    // An ignored signal stays ignored in a program started by its parent, so both dispositions can
    // be met in practice.
    streams.ignoreSigpipe = ignored;
    ProgramRun& r = Start({"--no-window", "--dry-run", tree.Path("w")}, {}, streams);
    // The reading end goes away while the program still has more to write than the pipe could
    // hold, so it is bound to notice.
    r.CloseOut();
    ASSERT_TRUE(r.Wait());
    if (!ignored) {
      // SIGPIPE is 13 on Linux, which gives 141, the code a shell shows for a tool ended in this
      // way. No message goes with it, as the next line checks.
      EXPECT_EQ(r.exitCode, 128 + SIGPIPE) << r.err;
      EXPECT_EQ(r.err, "");
    } else {
      // Where the parent ignores it, the write fails as any other.
      EXPECT_EQ(r.exitCode, 2) << r.err;
      EXPECT_EQ(LinesHolding(r.err, "cannot write to standard output: nothing reads the pipe"), 1u)
          << r.err;
    }
  }
}

TEST_F(CommandLineTest, files_that_stay_make_the_exit_code_1_and_are_counted) {
  // No trash takes files on a tmpfs: each one stays where it is.
  char shm[] = "/dev/shm/baksweep-test-XXXXXX";
  if (!mkdtemp(shm)) GTEST_SKIP() << "no /dev/shm here";
  const std::string folder = shm;
  ASSERT_EQ(mkdir((folder + "/sub").c_str(), 0700), 0);
  for (const char* name : {"/a.bak", "/b.xlk", "/keep.txt", "/sub/c.bak"}) {
    FILE* f = std::fopen((folder + name).c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fclose(f);
  }
  const ProgramRun& dry = Run({"--no-window", "--dry-run", folder});
  const std::string drySummary = Summary(dry);
  const std::string dryOut = dry.out;
  const std::vector<std::string> japanese =
      ErrLines(Run({"--no-window", folder}, {"LANG=ja_JP.UTF-8"}));
  const std::vector<std::string> plainC = ErrLines(Run({"--no-window", folder}, {"LANG=C"}));
  const ProgramRun& r = Run({"--no-window", folder});
  const std::string summary = Summary(r);
  const std::vector<std::string> said = ErrLines(r);
  const bool stayed = access((folder + "/a.bak").c_str(), F_OK) == 0;
  TempTree::RemoveAll(folder);
  ASSERT_TRUE(stayed) << "the trash took a file on a tmpfs";
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(summary, "baksweep: files removed: 0, files that stayed: 3, folders visited: 2");
  // The window's end-of-run message, once, before the summary, a line for
  // each of its lines, every word of it in the locale's one language.
  const std::vector<std::string> english{
      "baksweep: 3 files could not be removed", "baksweep: reason: this file system has no trash",
      "baksweep: folder: " + folder + " and 1 other folders", summary};
  EXPECT_EQ(said, english);
  EXPECT_EQ(plainC, english);
  EXPECT_EQ(japanese,
            (std::vector<std::string>{"baksweep: 3個のﾌｧｲﾙを削除出来ませんでした",
                                      "baksweep: 理由: このﾌｧｲﾙｼｽﾃﾑにはごみ箱がありません",
                                      "baksweep: ﾌｫﾙﾀﾞ: " + folder + " ほか1個のﾌｫﾙﾀﾞ",
                                      "baksweep: 削除したﾌｧｲﾙ: 0、残ったﾌｧｲﾙ: 3、調べたﾌｫﾙﾀﾞ: 2"}));
  // A dry run knows it too.
  EXPECT_EQ(dryOut, "");
  EXPECT_EQ(drySummary,
            "baksweep: files that would be removed: 0, files that would stay: 3, folders visited: "
            "2 (dry run)");
}

TEST_F(CommandLineTest, a_hidden_folder_is_cleaned_alone_and_never_as_a_tree) {
  tree.File("w/.hidden/a.bak");
  // A hidden folder is not found by the collection, as in the window.
  const ProgramRun& hidden = Run({"--no-window", "--for-good", tree.Path("w/.hidden")});
  // As a tree it yields no folder to visit, so it is an error of the given path and not a run that
  // found nothing to do.
  EXPECT_EQ(hidden.exitCode, 2);
  EXPECT_NE(hidden.err.find("the path to clean was not found"), std::string::npos) << hidden.err;
  EXPECT_TRUE(tree.Exists("w/.hidden/a.bak"));
  // Cleaned alone, it is a folder like any other.
  const ProgramRun& alone =
      Run({"--no-window", "--for-good", "--folder-only", tree.Path("w/.hidden")});
  // The path itself is used without a collection here, so the leading dot of its last name does
  // not count.
  EXPECT_EQ(alone.exitCode, 0) << alone.err;
  EXPECT_FALSE(tree.Exists("w/.hidden/a.bak"));
}

TEST_F(CommandLineTest, every_message_speaks_the_locale_s_one_language_a_line_for_each_line) {
  // Every way the command line speaks, the window's messages included, word
  // for word under an English and a Japanese locale; each line of a message
  // on a line of its own after the program's name, LF-ended.
  tree.File("w/a.bak");
  tree.File("w/.hidden/b.bak");
  ASSERT_EQ(mkfifo(tree.Path("fifo").c_str(), 0600), 0);
  const std::string list = ListFile();
  struct Case {
    const char* name;
    std::string list;  // bak.lst beside the program; none when empty
    std::vector<std::string> args;
    std::string outFile;
    int exitCode;
    std::vector<std::string> english;
    std::vector<std::string> japanese;
  };
  const std::string w = tree.Path("w");
  const Case cases[] = {
      {"a run",
       "",
       {"--no-window", "--dry-run", w},
       "",
       0,
       {"files that would be removed: 1, files that would stay: 0, folders visited: 1 (dry run)"},
       {"削除されるﾌｧｲﾙ: 1、残るﾌｧｲﾙ: 0、調べたﾌｫﾙﾀﾞ: 1 (実際には削除していません)"}},
      {"a path that is not there",
       "",
       {"--no-window", tree.Path("nothing")},
       "",
       2,
       {tree.Path("nothing") + ": no such file or folder"},
       {tree.Path("nothing") + ": そのようなﾌｧｲﾙやﾌｫﾙﾀﾞはありません"}},
      {"a FIFO",
       "",
       {"--no-window", tree.Path("fifo")},
       "",
       2,
       {tree.Path("fifo") + ": neither a file nor a folder"},
       {tree.Path("fifo") + ": ﾌｧｲﾙでもﾌｫﾙﾀﾞでもありません"}},
      {"a hidden folder as a tree",
       "",
       {"--no-window", "--dry-run", tree.Path("w/.hidden")},
       "",
       2,
       {"the path to clean was not found (a hidden file or folder is cleaned with --folder-only "
        "alone)",
        "files that would be removed: 0, files that would stay: 0, folders visited: 0 (dry run)"},
       {"バックアップ元のパスが見つかりませんでした (隠しﾌｧｲﾙや隠しﾌｫﾙﾀﾞは --folder-only "
        "でのみ掃除します)",
        "削除されるﾌｧｲﾙ: 0、残るﾌｧｲﾙ: 0、調べたﾌｫﾙﾀﾞ: 0 (実際には削除していません)"}},
      {"no extension checked",
       "bak\tFalse\r\n\r\n",
       {"--no-window", w},
       "",
       2,
       {"no extension is checked in the list"},
       {"拡張子リストでチェックされた拡張子がありません"}},
      {"a list read in part",
       "bak\tTrue\r\n\x85\x40\tTrue\r\n\r\n",
       {"--no-window", "--dry-run", w},
       "",
       0,
       {"the extension list has lines that could not be read", list, "the file stays as it is",
        "files that would be removed: 1, files that would stay: 0, folders visited: 1 (dry run)"},
       {"拡張子リストに読み込めない行がありました", list, "元のﾌｧｲﾙは書き換えません",
        "削除されるﾌｧｲﾙ: 1、残るﾌｧｲﾙ: 0、調べたﾌｫﾙﾀﾞ: 1 (実際には削除していません)"}},
      {"an extension twice in the list",
       "bak\tTrue\r\nbak\tTrue\r\n\r\n",
       {"--no-window", "--dry-run", w},
       "",
       0,
       {"an extension stands twice in the list",
        "files that would be removed: 1, files that would stay: 0, folders visited: 1 (dry run)"},
       {"拡張子リストに同じ拡張子が2度あります",
        "削除されるﾌｧｲﾙ: 1、残るﾌｧｲﾙ: 0、調べたﾌｫﾙﾀﾞ: 1 (実際には削除していません)"}},
      {"bad usage",
       "",
       {"--for-good", w},
       "",
       2,
       {"--for-good is only for --no-window.", "See baksweep --help."},
       {"--for-good は --no-window と一緒にしか使えません。",
        "baksweep --help を参照してください。"}},
      {"-0 without a list",
       "",
       {"--no-window", "-0", w},
       "",
       2,
       {"-0 is only for --dry-run or --verbose, or --history ID.", "See baksweep --help."},
       {"-0 は --dry-run か --verbose、または --history ID と一緒にしか使えません。",
        "baksweep --help を参照してください。"}},
      {"standard output full",
       "",
       {"--version"},
       "/dev/full",
       2,
       {"cannot write to standard output: no space left on the device"},
       {"標準出力に書き込めません: ﾃﾞｨｽｸに空きがありません"}},
  };
  for (const Case& c : cases) {
    for (const bool japanese : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (japanese ? ", Japanese" : ", English"));
      TempTree::RemoveAll(list);
      if (!c.list.empty()) tree.File("bin/bak.lst", c.list);
      ProgramStreams streams;
      streams.outFile = c.outFile;
      const ProgramRun& r = Run(c.args, {japanese ? "LANG=ja_JP.UTF-8" : "LANG=C.UTF-8"}, streams);
      EXPECT_EQ(r.exitCode, c.exitCode);
      std::vector<std::string> expected;
      for (const std::string& line : japanese ? c.japanese : c.english)
        expected.push_back("baksweep: " + line);
      EXPECT_EQ(ErrLines(r), expected);
      EXPECT_EQ(r.err.back(), '\n');
      EXPECT_EQ(r.err.find('\r'), std::string::npos);
    }
  }
  EXPECT_TRUE(tree.Exists("w/a.bak"));
}

TEST_F(CommandLineTest, the_summary_speaks_japanese_under_a_japanese_locale) {
  tree.File("w/a.bak");
  const ProgramRun& r = Run({"--no-window", "--for-good", tree.Path("w")}, {"LANG=ja_JP.UTF-8"});
  EXPECT_EQ(r.exitCode, 0);
  // A real run words its counts differently from a dry one, so this is another text than the
  // Japanese summaries of the table above.
  EXPECT_EQ(Summary(r), "baksweep: 削除したﾌｧｲﾙ: 1、残ったﾌｧｲﾙ: 0、調べたﾌｫﾙﾀﾞ: 1");
}

TEST_F(CommandLineTest,
       the_checked_extensions_of_the_users_list_are_used_and_the_list_is_never_written) {
  // The bytes of the list and what they must lead to among the five files made for each case.
  struct Case {
    const char* name;
    std::string list;  // bak.lst beside the program, as the window saves it
    std::vector<const char*> gone;
    std::vector<const char*> kept;
  };
  // An entry is its text, a tab, "True" or "False" and CR LF. In the first case "~" matches "x.~".
  // In the third, c.exe stays although the list has "exe" checked. The last has no valid entry, so
  // "bak" and "xlk" apply.
  const Case cases[] = {
      {"checked and unchecked entries",
       "tmp\tTrue\r\nbak\tFalse\r\n~\tTrue\r\n\r\n",
       {"w/a.tmp", "w/x.~"},
       {"w/a.bak", "w/b.xlk"}},
      {"a blank entry stands for nothing",
       " \tTrue\r\nxlk\tTrue\r\n\r\n",
       {"w/b.xlk"},
       {"w/a.bak", "w/a.tmp"}},
      {"a forbidden extension never enters, quietly",
       "exe\tTrue\r\ntmp\tTrue\r\n\r\n",
       {"w/a.tmp"},
       {"w/c.exe", "w/a.bak"}},
      {"nothing usable: the defaults", "no tab here\r\n", {"w/a.bak", "w/b.xlk"}, {"w/a.tmp"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // One file for each extension that any case names, made anew every time because the tree is
    // removed at the end of the pass.
    for (const char* f : {"w/a.bak", "w/b.xlk", "w/a.tmp", "w/x.~", "w/c.exe"}) tree.File(f);
    tree.File("bin/bak.lst", c.list);
    const ProgramRun& r = Run({"--no-window", "--for-good", tree.Path("w")});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    for (const char* gone : c.gone) EXPECT_FALSE(tree.Exists(gone)) << gone;
    for (const char* kept : c.kept) EXPECT_TRUE(tree.Exists(kept)) << kept;
    // Byte for byte the same, so even a list with odd or useless lines is not tidied up by a run.
    EXPECT_EQ(FileBytes(ListFile()), c.list);
    TempTree::RemoveAll(tree.Path("w"));
  }
}

TEST_F(CommandLineTest, no_checked_extension_says_so_and_removes_nothing) {
  tree.File("w/a.bak");
  tree.File("bin/bak.lst", "bak\tFalse\r\nxlk\tFalse\r\n\r\n");
  const ProgramRun& r = Run({"--no-window", "--for-good", tree.Path("w")});
  // Nothing could be cleaned as asked, so this counts as a refusal. An exit code of 0 would tell a
  // script that the folder is clean.
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_NE(r.err.find("no extension is checked in the list"), std::string::npos) << r.err;
  EXPECT_TRUE(tree.Exists("w/a.bak"));
}

TEST_F(CommandLineTest, a_list_that_cannot_be_read_is_told_of_and_left_where_it_is) {
  struct Case {
    const char* name;
    std::string bytes;
    const char* truncateTo;  // made sparse to this size by truncate, or not
    const char* told;
  };
  // Two degrees of trouble: one line that cannot be decoded in a list that can be read otherwise,
  // and a file so large that it is not read at all. The messages differ accordingly.
  const Case cases[] = {
      {"bytes that are not code page 932", "bak\tTrue\r\n\x85\x40\tFalse\r\n", nullptr,
       "the extension list has lines that could not be read"},
      {"a list of a gigabyte", "tmp\tTrue\r\n", "1G", "the extension list could not be read"},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.name);
    tree.File("w/a.bak");
    tree.File("bin/bak.lst", t.bytes);
    if (t.truncateTo) {
      // Extending with truncate adds a hole and no data, so the gigabyte takes hardly any disk
      // space or time.
      ASSERT_EQ(std::system(
                    ("truncate -s " + std::string(t.truncateTo) + " '" + ListFile() + "'").c_str()),
                0);
    }
    struct stat before;
    ASSERT_EQ(stat(ListFile().c_str(), &before), 0);
    const ProgramRun& r = Run({"--no-window", "--dry-run", tree.Path("w")});
    EXPECT_NE(r.err.find(t.told), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("the file stays as it is"), std::string::npos) << r.err;
    struct stat after;
    ASSERT_EQ(stat(ListFile().c_str(), &after), 0);
    // A list written anew and moved into place would have another inode, and one written in place
    // another time of change, so the checks together cover both ways.
    EXPECT_EQ(after.st_ino, before.st_ino) << "the list stays where it is";
    EXPECT_EQ(after.st_size, before.st_size);
    EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
    // Left out for the gigabyte, which would have to be read into memory; its inode, size and time
    // have to do.
    if (!t.truncateTo) {
      EXPECT_EQ(FileBytes(ListFile()), t.bytes);
    }
    // Nor may the list be put aside under another name.
    EXPECT_FALSE(tree.Exists("bin/bak.lst.unreadable"));
    EXPECT_TRUE(tree.Exists("w/a.bak")) << "a dry run";
  }
}

TEST_F(CommandLineTest, paths_given_to_the_window_are_not_cleaned_before_its_question) {
  // As a file manager's "open" of a folder starts it: nothing goes until
  // the user has answered the window's question, here never.
  tree.File("w/a.bak");
  tree.File("w/sub/b.bak");
  tree.File("v/c.bak");
  // The first path below is relative, so the program has to start in the root of the tree for "w"
  // to mean the test's folder.
  ASSERT_EQ(chdir(tree.Root().c_str()), 0);
  // Started without the fixture's helpers: this run needs a Qt platform, here the one that draws
  // into memory, and it does not end by itself.
  ProgramRun window(Program(), {"w", tree.Path("v")},
                    {"QT_QPA_PLATFORM=offscreen", "LANG=C.UTF-8", "HOME=" + tree.Path("home"),
                     "XDG_DATA_HOME=" + tree.Path("home/.local/share"),
                     "XDG_CONFIG_HOME=" + tree.Path("home/.config")});
  // Time enough for a window that cleaned at once to have removed something. The window cannot end
  // meanwhile, as its question waits for an answer.
  std::this_thread::sleep_for(std::chrono::milliseconds(1500));
  EXPECT_TRUE(tree.Exists("w/a.bak"));
  // Asked to end, the window closes as at log-out, its question unanswered.
  kill(window.Pid(), SIGTERM);
  ASSERT_TRUE(window.Wait());
  // For the window the signal is an orderly end with code 0, unlike the run without a window,
  // which returns 128 plus the signal's number.
  EXPECT_EQ(window.exitCode, 0) << window.err;
  for (const char* file : {"w/a.bak", "w/sub/b.bak", "v/c.bak"}) EXPECT_TRUE(tree.Exists(file));
  EXPECT_TRUE(Trashed().empty());
}

TEST_F(CommandLineTest, links_in_the_tree_lead_nowhere_outside_in_the_real_program) {
  // The table's case of a tree that already holds links of every kind, with
  // the real program on many workers.
  const SwapCase* links = nullptr;
  for (const SwapCase& sc : kSwapCases)
    if (std::string(sc.name) == "links_already_in_the_tree") links = &sc;
  ASSERT_NE(links, nullptr);
  for (const bool forGood : {false, true}) {
    SCOPED_TRACE(forGood ? "for good" : "trash");
    // Files outside with names that would match, as bait: if a link were followed out of "w", one
    // of them would go and the snapshot would differ.
    for (const char* name : {"x.bak", "y.bak", "a.bak", "b/x.bak"})
      tree.File(std::string("outside/") + name, "outside");
    links->setUp(tree);
    // Taken after setUp(), which gets the whole tree and could add to this folder too.
    const auto outsideBefore = TreeSnapshot(tree.Path("outside"));
    std::vector<std::string> args = {"--no-window", tree.Path("w")};
    if (forGood) args.push_back("--for-good");
    const ProgramRun& r = Run(args);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(TreeSnapshot(tree.Path("outside")), outsideBefore);
    for (const char* gone : links->gone) EXPECT_FALSE(tree.Exists(gone)) << gone;
    for (const char* kept : links->kept) EXPECT_TRUE(tree.Exists(kept)) << kept;
    // Both folders are removed, so that the second pass can build the same files and links without
    // meeting old ones.
    TempTree::RemoveAll(tree.Path("w"));
    TempTree::RemoveAll(tree.Path("outside"));
  }
}

TEST_F(CommandLineTest, a_list_not_read_at_all_stops_the_run_and_one_read_in_part_gives_its_lines) {
  // Not read at all: the window's defaults are not the user's choice, so
  // nothing is removed.
  tree.File("w/a.bak");
  tree.File("w/a.tmp");
  tree.File("bin/bak.lst", "tmp\tTrue\r\n");
  // Grows the file to 65 MiB. Its first line is a valid, checked entry, and still it must not be
  // used, since the rest of the list is unknown.
  ASSERT_EQ(truncate(ListFile().c_str(), 65 << 20), 0);
  const ProgramRun& huge = Run({"--no-window", "--for-good", tree.Path("w")});
  // Both files stay: a.bak would have gone by the defaults and a.tmp by the one line that is
  // readable.
  EXPECT_EQ(huge.exitCode, 2);
  EXPECT_NE(huge.err.find("the extension list could not be read"), std::string::npos) << huge.err;
  EXPECT_TRUE(tree.Exists("w/a.bak"));
  EXPECT_TRUE(tree.Exists("w/a.tmp"));

  // A line of bytes that are no code page 932: the other lines are used.
  tree.File("bin/bak.lst", "tmp\tTrue\r\n\x81\x20\tTrue\r\n\r\n");
  // The unreadable line costs a message but neither the exit code nor the other entries.
  const ProgramRun& bad = Run({"--no-window", "--for-good", tree.Path("w")});
  EXPECT_EQ(bad.exitCode, 0) << bad.err;
  EXPECT_NE(bad.err.find("the extension list has lines that could not be read"), std::string::npos)
      << bad.err;
  EXPECT_FALSE(tree.Exists("w/a.tmp"));
  // The defaults are not added to make up for the lost line, so "bak" counts as not chosen.
  EXPECT_TRUE(tree.Exists("w/a.bak"));
}

TEST_F(CommandLineTest, a_run_without_a_window_goes_on_beside_an_open_window) {
  // The open window has the list; the run reads it too, is not handed over,
  // and the window goes on.
  tree.File("bin/bak.lst", "tmp\tTrue\r\n\r\n");
  tree.File("w/a.tmp");
  tree.File("w/b.bak");
  // A runtime folder that is the user's alone: the window takes no other,
  // and would put its lock and socket in the temporary folder.
  const std::string runtime = tree.Path("runtime");
  TempTree::MakeDirs(runtime);
  chmod(runtime.c_str(), 0700);
  ProgramRun window(Program(), {},
                    {"QT_QPA_PLATFORM=offscreen", "HOME=" + tree.Path("home"),
                     "XDG_DATA_HOME=" + tree.Path("home/.local/share"),
                     "XDG_CONFIG_HOME=" + tree.Path("home/.config"), "XDG_RUNTIME_DIR=" + runtime});
  // The window is up once it has taken over SIGTERM from the default.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  const std::string status = "/proc/" + std::to_string(window.Pid()) + "/status";
  bool up = false;
  while (!up && std::chrono::steady_clock::now() < deadline) {
    std::ifstream in(status);
    for (std::string line; std::getline(in, line);)
      if (line.rfind("SigCgt:", 0) == 0)
        up = (std::stoull(line.substr(7), nullptr, 16) & (1ull << (SIGTERM - 1))) != 0;
    if (!up) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ASSERT_TRUE(up);
  const ProgramRun& r =
      Run({"--no-window", "--for-good", tree.Path("w")}, {"XDG_RUNTIME_DIR=" + runtime});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_FALSE(tree.Exists("w/a.tmp"));
  EXPECT_TRUE(tree.Exists("w/b.bak"));
  EXPECT_EQ(kill(window.Pid(), 0), 0) << "the window ended";
  kill(window.Pid(), SIGTERM);
  ASSERT_TRUE(window.Wait());
  EXPECT_EQ(window.exitCode, 0) << window.err;
}

}  // namespace
