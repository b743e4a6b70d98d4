// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/messages/MessageText.h"
#include "support/ChildProcess.h"
#include "support/LogicFixture.h"
#include "support/MountsLock.h"
#include "support/ScopedEnv.h"
#include "support/ScratchMount.h"
#include "support/TempTree.h"
#include "support/TreeSnapshot.h"

// What a run put into the trash, as the trash clients that Debian ships see
// it: GIO (gio, through the gvfs trash of a session bus of its own) and
// trash-cli. Each lists every file with its original path and brings it back
// there with its content.

namespace {

// The file of a name the trash already holds from an earlier run.
constexpr const char* kAgain = "w/again.bak";

// name below the tree -> content
const std::map<std::string, std::string> kFiles = {
    {"w/plain.bak", "a plain name"},
    {"w/a b%.bak", "a blank and a percent sign"},
    {"w/\xff\xfe.bak", "a name that is not UTF-8"},
    {"w/one/two/deep.bak", "two folders down"},
    {kAgain, "the second of its name"},
};

bool IsUtf8(const std::string& s) { return QString::fromUtf8(s).toUtf8().toStdString() == s; }

std::set<std::string> Lines(const std::string& text) {
  std::set<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.insert(line);
  return lines;
}

class TrashClientsTest : public LogicFixture {
 protected:
  void SetUp() override {
    LogicFixture::SetUp();
    SetList({{QStringLiteral("bak"), true}});
    ChooseMode(/*trash=*/true);
  }

  // The clients see this test's trash and no other.
  std::vector<std::string> ClientEnv() const {
    return {"HOME=" + home, "XDG_DATA_HOME=" + home + "/.local/share", "LC_ALL=C.UTF-8"};
  }
  // Both read the trash at the top of every mount.
  ProgramResult Gio(std::vector<std::string> args) const {
    args.insert(args.begin(), {"dbus-run-session", "--", "gio"});
    const MountsLock still(MountsLock::Use::kListingEveryMount);
    return RunProgram(args, ClientEnv());
  }
  ProgramResult Client(const std::vector<std::string>& args, const std::string& input = "") const {
    const MountsLock still(MountsLock::Use::kListingEveryMount);
    return RunProgram(args, ClientEnv(), input);
  }

  // The files of the table trashed by two runs: the first leaves a file of
  // the name kAgain in the trash, the second takes the rest.
  void TrashTheTable() {
    tree.File("earlier/again.bak", "the first of its name");
    ASSERT_TRUE(Drop({tree.Path("earlier")}));
    for (const auto& [name, content] : kFiles) tree.File(name, content);
    ASSERT_TRUE(Drop({tree.Path("w")}));
    for (const auto& [name, content] : kFiles) ASSERT_FALSE(tree.Exists(name)) << name;
    EXPECT_TRUE(boxes.shown.empty());
  }
  // The URI gio gives the trashed file that came from `path`.
  std::string GioUri(const std::string& path) const {
    const ProgramResult listed = Gio({"trash", "--list"});
    for (const std::string& line : Lines(listed.output))
      if (line.size() > path.size() + 1 &&
          line.compare(line.size() - path.size() - 1, std::string::npos, "\t" + path) == 0)
        return line.substr(0, line.find('\t'));
    ADD_FAILURE() << "gio lists no " << path << " in\n" << listed.output;
    return {};
  }
  // Ctrl+Z, and the undo it queues.
  void PressUndo() {
    form->PressUndo();
    QCoreApplication::processEvents();
  }

  void ExpectTheTableBack() const {
    for (const auto& [name, content] : kFiles) {
      SCOPED_TRACE(name);
      EXPECT_EQ(FileBytes(tree.Path(name)), content);
    }
  }

  TempTree tree;
  const std::string home = tree.Path("home");
  const ScopedEnv homeEnv{"HOME", home};
  const ScopedEnv dataEnv{"XDG_DATA_HOME", home + "/.local/share"};
};

// The only name of the table that is not UTF-8.
const std::string kNotUtf8 = "\xff\xfe.bak";

TEST_F(TrashClientsTest, gio_lists_every_trashed_file_and_restores_it) {
  TrashTheTable();
  // A twin of the name that is not UTF-8, trashed by gio itself: the clients
  // bring such a name back in a form of their own, and ours must come back
  // exactly as gio's own record does.
  tree.File("twin/" + kNotUtf8, "trashed by gio");
  const ProgramResult twin = Gio({"trash", tree.Path("twin/" + kNotUtf8)});
  ASSERT_EQ(twin.status, 0) << twin.output;

  const ProgramResult listed = Gio({"list", "-a", "trash::orig-path", "trash://"});
  ASSERT_EQ(listed.status, 0) << listed.output;
  for (const auto& [name, content] : kFiles) {
    if (!IsUtf8(name)) continue;  // gio shows such a path escaped
    EXPECT_NE(listed.output.find("trash::orig-path=" + tree.Path(name) + "\n"), std::string::npos)
        << name << " in\n"
        << listed.output;
  }
  EXPECT_NE(listed.output.find("trash::orig-path=" + tree.Path("earlier/again.bak")),
            std::string::npos);

  // "URI<TAB>original path" for each; every one restored by its URI.
  const ProgramResult trashList = Gio({"trash", "--list"});
  ASSERT_EQ(trashList.status, 0) << trashList.output;
  std::vector<std::string> uris;
  // The clients look into the trash at the top of every mount: other tests
  // may have one mounted at the same time. Only this test's files count.
  for (const std::string& line : Lines(trashList.output))
    if (line.rfind("trash:///", 0) == 0 && line.find("\t" + tree.Root() + "/") != std::string::npos)
      uris.push_back(line.substr(0, line.find('\t')));
  EXPECT_EQ(uris.size(), kFiles.size() + 2) << trashList.output;
  for (const std::string& uri : uris) {
    const ProgramResult restored = Gio({"trash", "--restore", uri});
    EXPECT_EQ(restored.status, 0) << uri << ": " << restored.output;
  }

  for (const auto& [name, content] : kFiles) {
    if (!IsUtf8(name)) continue;
    SCOPED_TRACE(name);
    EXPECT_EQ(FileBytes(tree.Path(name)), content);
  }
  EXPECT_EQ(FileBytes(tree.Path("earlier/again.bak")), "the first of its name");
  // gio's twin came back under some name; ours is back under the same one.
  const auto twinBack = TreeSnapshot(tree.Path("twin"));
  ASSERT_EQ(twinBack.size(), 2u);
  const std::string restoredAs = std::prev(twinBack.end())->first;
  EXPECT_EQ(FileBytes(tree.Path("twin/" + restoredAs)), "trashed by gio");
  EXPECT_EQ(FileBytes(tree.Path("w/" + restoredAs)), "a name that is not UTF-8");
  const auto trash = TreeSnapshot(home + "/.local/share/Trash");
  EXPECT_EQ(trash.size(), 3u) << "nothing left in the trash but files/ and info/";
}

TEST_F(TrashClientsTest, a_record_reads_as_gio_writes_it) {
  // The same names trashed by gio into a trash of its own: the Path= lines
  // must be the same bytes, the folder apart.
  TrashTheTable();
  const std::string gioHome = tree.Path("gio-home");
  tree.Folder("gio-home/share");
  for (const auto& [name, content] : kFiles) {
    const std::string twin = "twin/" + name.substr(2);
    tree.File(twin, content);
    const ProgramResult trashed =
        RunProgram({"gio", "trash", tree.Path(twin)},
                   {"HOME=" + gioHome, "XDG_DATA_HOME=" + gioHome + "/share"});
    ASSERT_EQ(trashed.status, 0) << trashed.output;
  }
  const auto PathLines = [](const std::string& infoFolder, const std::string& folder) {
    std::multiset<std::string> lines;
    for (const auto& [entry, kind] : TreeSnapshot(infoFolder)) {
      if (entry == ".") continue;
      for (const std::string& line : Lines(FileBytes(infoFolder + "/" + entry).value_or("")))
        if (line.rfind("Path=", 0) == 0) {
          std::string path = line.substr(5);
          const std::size_t at = path.find(folder);
          if (at != std::string::npos) path.replace(at, folder.size(), "FOLDER/");
          lines.insert(path);
        }
    }
    return lines;
  };
  auto ours = PathLines(home + "/.local/share/Trash/info", "/w/");
  ours.erase(ours.find(tree.Path("earlier/again.bak")));
  EXPECT_EQ(ours, PathLines(gioHome + "/share/Trash/info", "/twin/"));
}

TEST_F(TrashClientsTest, trash_cli_lists_every_trashed_file_and_restores_it) {
  TrashTheTable();

  const ProgramResult listed = Client({"trash-list"});
  ASSERT_EQ(listed.status, 0) << listed.output;
  std::multiset<std::string> origins;
  for (const std::string& line : Lines(listed.output))  // "YYYY-MM-DD hh:mm:ss PATH"
    if (line.size() > 20 && line.compare(20, tree.Root().size() + 1, tree.Root() + "/") == 0)
      origins.insert(line.substr(20));
  std::multiset<std::string> expected = {tree.Path("earlier/again.bak")};
  for (const auto& [name, content] : kFiles)
    // trash-cli 0.17 decodes Path= as UTF-8 and shows other bytes as U+FFFD.
    expected.insert(IsUtf8(name) ? tree.Path(name) : tree.Path("w/\xef\xbf\xbd\xef\xbf\xbd.bak"));
  EXPECT_EQ(origins, expected) << listed.output;

  // trash-restore asks which of the files trashed from below a path; each
  // original path names one file here.
  for (const auto& [name, content] : kFiles) {
    // It would write the file back under the U+FFFD name it decoded, as it
    // does with gio's own record of such a name; gio's restore is above.
    if (!IsUtf8(name)) continue;
    SCOPED_TRACE(name);
    const ProgramResult restored = Client({"trash-restore", tree.Path(name)}, "0\n");
    EXPECT_EQ(restored.status, 0) << restored.output;
    EXPECT_EQ(FileBytes(tree.Path(name)), content);
  }
  const ProgramResult earlier = Client({"trash-restore", tree.Path("earlier/again.bak")}, "0\n");
  EXPECT_EQ(earlier.status, 0) << earlier.output;
  EXPECT_EQ(FileBytes(tree.Path("earlier/again.bak")), "the first of its name");
}

// A trash a tool that empties every trash would find beyond this test's
// own: one of this user's at the top of a mount, which it must not empty;
// empty when there is none. (No test mounts a file system while it runs.)
std::string AnotherTrashToEmpty() {
  std::ifstream mounts("/proc/self/mounts");
  const std::string uid = std::to_string(geteuid());
  for (std::string device, point, rest; mounts >> device >> point && std::getline(mounts, rest);) {
    if (point.find('\\') != std::string::npos) return point;  // escaped: taken to hold one
    struct stat st;
    for (const std::string& trash : {point + "/.Trash-" + uid, point + "/.Trash/" + uid})
      if (lstat(trash.c_str(), &st) == 0) return trash;
  }
  return {};
}

TEST_F(TrashClientsTest, an_undo_counts_only_what_another_tool_left_in_the_trash) {
  // The run's files, by their place below the case's folder.
  const std::vector<std::string> run = {"a.bak", "b.bak", "sub/c.bak", "sub/d.bak"};
  using Places = std::set<std::string>;
  struct Case {
    const char* name;
    std::function<void(const std::string& folder)> other;  // what the other tool does
    Places backByOther;                                    // of the run, put back by it
    Places backByUndo;
    bool emptiesEveryTrash;
  };
  const auto restoreByGio = [this](const std::string& path) {
    const ProgramResult restored = Gio({"trash", "--restore", GioUri(path)});
    EXPECT_EQ(restored.status, 0) << restored.output;
  };
  const auto runClient = [this](const std::vector<std::string>& args, const std::string& input) {
    const ProgramResult result = Client(args, input);
    EXPECT_EQ(result.status, 0) << result.output;
  };
  const Case cases[] = {
      {"gio restores some",
       [&](const std::string& f) {
         restoreByGio(f + "a.bak");
         restoreByGio(f + "sub/c.bak");
       },
       {"a.bak", "sub/c.bak"},
       {"b.bak", "sub/d.bak"},
       false},
      {"trash-restore restores one",
       [&](const std::string& f) {
         runClient({"trash-restore", f + "b.bak"}, "0\n");
       },
       {"b.bak"},
       {"a.bak", "sub/c.bak", "sub/d.bak"},
       false},
      {"trash-rm removes some",
       [&](const std::string& f) {
         runClient({"trash-rm", f + "a.bak"}, "");
         runClient({"trash-rm", f + "sub/d.bak"}, "");
       },
       {},
       {"b.bak", "sub/c.bak"},
       false},
      {"gio empties the trash",
       [&](const std::string&) {
         const ProgramResult emptied = Gio({"trash", "--empty"});
         EXPECT_EQ(emptied.status, 0) << emptied.output;
       },
       {},
       {},
       true},
      {"trash-empty empties the trash",
       [&](const std::string&) { runClient({"trash-empty"}, ""); },
       {},
       {},
       true},
  };
  int n = 0;
  std::string notRun;
  for (const Case& t : cases) {
    SCOPED_TRACE(t.name);
    const std::string folder = "case" + std::to_string(n++) + "/";
    // Held from the look for another trash until the tool is done.
    std::optional<MountsLock> still;
    if (t.emptiesEveryTrash) {
      still.emplace(MountsLock::Use::kListingEveryMount);
      if (const std::string other = AnotherTrashToEmpty(); !other.empty()) {
        notRun += std::string(" ") + t.name + " (" + other + ")";
        continue;
      }
    }
    for (const std::string& place : run) tree.File(folder + place, place);
    ASSERT_TRUE(Drop({tree.Path(folder)}));
    ASSERT_EQ(form->runOutcome, InWindow(Message(MessageId::kRunTrashed).With(2).With(run.size())));
    t.other(tree.Path(folder));
    boxes.shown.clear();

    PressUndo();

    // Restored by the other tool or removed: either way no longer in the trash.
    const std::size_t gone = run.size() - t.backByUndo.size();
    Places there;
    for (const std::string& place : run)
      if (tree.Exists(folder + place)) {
        EXPECT_EQ(FileBytes(tree.Path(folder + place)), place);
        there.insert(place);
      }
    Places back = t.backByOther;
    back.insert(t.backByUndo.begin(), t.backByUndo.end());
    EXPECT_EQ(there, back);
    EXPECT_EQ(form->runOutcome,
              t.backByUndo.empty()
                  ? InWindow(MessageId::kNothingToUndo)
                  : InWindow(Message(MessageId::kUndoBack).With(t.backByUndo.size())));
    EXPECT_EQ(boxes.shown,
              (std::vector<ScriptedMessageBox::Shown>{
                  {InWindow(Message(MessageId::kUndoGone).With(gone)), MsgIcon::kExclamation}}))
        << "what the trash no longer holds is counted as that, not as left in it";

    // Nothing of the run is in the trash any more.
    boxes.shown.clear();
    form->runOutcome.clear();
    PressUndo();
    EXPECT_EQ(form->runOutcome, InWindow(MessageId::kNothingToUndo));
    EXPECT_TRUE(boxes.shown.empty());
    ExpectIdle();
  }
  if (!notRun.empty())
    GTEST_SKIP() << "not run, for a trash of this user's beyond the test's would be emptied:"
                 << notRun;
}

TEST_F(TrashClientsTest, what_stayed_is_offered_again_and_what_another_tool_restored_is_not) {
  for (const char* place : {"w/a.bak", "w/b.bak", "w/sub/c.bak"}) tree.File(place, place);
  ASSERT_TRUE(Drop({tree.Path("w")}));
  const ProgramResult restored = Gio({"trash", "--restore", GioUri(tree.Path("w/a.bak"))});
  ASSERT_EQ(restored.status, 0) << restored.output;
  tree.File("w/b.bak", "another's");

  PressUndo();

  EXPECT_EQ(FileBytes(tree.Path("w/sub/c.bak")), "w/sub/c.bak");
  EXPECT_EQ(FileBytes(tree.Path("w/b.bak")), "another's");
  EXPECT_EQ(form->runOutcome, InWindow(Message(MessageId::kUndoBack).With(1)));
  EXPECT_EQ(boxes.shown, (std::vector<ScriptedMessageBox::Shown>{
                             {InWindow(Message(MessageId::kUndoStayed)
                                           .With(1)
                                           .Then(MessageId::kUndoStayedWhere)
                                           .Then(Message(MessageId::kUndoGone).With(1))),
                              MsgIcon::kExclamation}}));

  // Once its place is free, the one that stayed comes back, and no word
  // more of the one gio restored.
  ASSERT_EQ(std::remove(tree.Path("w/b.bak").c_str()), 0);
  boxes.shown.clear();
  PressUndo();
  EXPECT_EQ(FileBytes(tree.Path("w/b.bak")), "w/b.bak");
  EXPECT_EQ(FileBytes(tree.Path("w/a.bak")), "w/a.bak");
  EXPECT_EQ(form->runOutcome, InWindow(Message(MessageId::kUndoBack).With(1)));
  EXPECT_TRUE(boxes.shown.empty());
  PressUndo();
  EXPECT_EQ(form->runOutcome, InWindow(MessageId::kNothingToUndo));
  ExpectIdle();
}

TEST_F(TrashClientsTest, a_file_on_a_second_file_system_goes_to_the_trash_at_its_top) {
  const ScratchMount disk(tree.Path("w/disk"), ScratchMount::Kind::Ext4);
  if (!disk.Mounted()) GTEST_SKIP() << "no second file system to test with: " << disk.Why();
  const std::string uid = std::to_string(geteuid());
  const std::string file = "w/disk/sub/disk.bak";

  for (const bool byGio : {true, false}) {
    SCOPED_TRACE(byGio ? "gio" : "trash-cli");
    tree.File(file, "on the second file system");
    ASSERT_TRUE(Drop({tree.Path("w")}));
    ASSERT_FALSE(tree.Exists(file));
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(FileBytes(disk.Path() + "/.Trash-" + uid + "/files/disk.bak"),
              "on the second file system");
    EXPECT_FALSE(tree.Exists("home/.local/share/Trash/files/disk.bak"));

    if (byGio) {
      const ProgramResult listed = Gio({"trash", "--list"});
      ASSERT_EQ(listed.status, 0) << listed.output;
      std::string uri;
      for (const std::string& line : Lines(listed.output))
        if (line.size() > tree.Path(file).size() &&
            line.compare(line.size() - tree.Path(file).size(), std::string::npos,
                         tree.Path(file)) == 0)
          uri = line.substr(0, line.find('\t'));
      ASSERT_FALSE(uri.empty()) << "gio lists its original path:\n" << listed.output;
      const ProgramResult restored = Gio({"trash", "--restore", uri});
      EXPECT_EQ(restored.status, 0) << restored.output;
    } else {
      const ProgramResult listed = Client({"trash-list"});
      EXPECT_NE(listed.output.find(" " + tree.Path(file) + "\n"), std::string::npos)
          << listed.output;
      const ProgramResult restored = Client({"trash-restore", tree.Path(file)}, "0\n");
      EXPECT_EQ(restored.status, 0) << restored.output;
    }
    EXPECT_EQ(FileBytes(tree.Path(file)), "on the second file system");
  }
}

}  // namespace
