// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "extensions/ExtensionListFile.h"
#include "extensions/ExtensionRegistration.h"
#include "platform/messages/MessageText.h"
#include "support/LogicFixture.h"
#include "support/TempTree.h"
#include "support/WindowWords.h"

// Faults that only permission bits make: a file that cannot be removed, a
// folder that cannot be listed. Root passes every such check, so this
// program is run as an ordinary user (tests/run-as-user.sh).

namespace {

using Names = std::vector<std::string>;

class UnprivilegedFaultTest : public LogicFixture {
 protected:
  void SetUp() override {
    if (geteuid() == 0)
      GTEST_SKIP() << "permission bits do not bite for root: run through run-as-user.sh";
    LogicFixture::SetUp();
    SetList({{"bak", true}});
  }

  TempTree tree;
};

TEST_F(UnprivilegedFaultTest, what_cannot_be_removed_or_listed_stays_and_the_run_goes_on) {
  struct Case {
    const char* name;
    const char* folder;  // given the mode below, holding x.bak and deeper/y.bak
    mode_t mode;
    Names left;  // besides "w/", "w/after/" and the folder itself
  };
  const Case cases[] = {
      {"a read-only folder: its files cannot be removed",
       "w/ro",
       0555,
       {"w/ro/deeper/", "w/ro/x.bak"}},
      {"a folder that cannot be listed", "w/locked", 0000, {}},
      {"a folder that can be passed but not listed", "w/passable", 0311, {}},
      // Write bits of the file itself do not matter on Linux: its folder's do.
      {"a read-only file in a writable folder goes", "w/plain", 0755, {"w/plain/deeper/"}},
  };
  for (const bool trash : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (trash ? ", trash" : ", delete"));
      tree.File("w/before.bak");
      tree.File(std::string(c.folder) + "/x.bak");
      tree.File(std::string(c.folder) + "/deeper/y.bak");
      tree.File("w/after/z.bak");
      chmod(tree.Path(std::string(c.folder) + "/x.bak").c_str(), 0444);
      ASSERT_EQ(chmod(tree.Path(c.folder).c_str(), c.mode), 0);
      this->c().Check1->setChecked(trash);

      ASSERT_TRUE(Drop({tree.Path("w")}));

      ASSERT_EQ(chmod(tree.Path(c.folder).c_str(), 0755), 0);
      Names expected{"w/", "w/after/", std::string(c.folder) + "/"};
      expected.insert(expected.end(), c.left.begin(), c.left.end());
      if (c.mode == 0000 || c.mode == 0311) {
        // Never listed, never entered: all of it is as it was.
        expected.push_back(std::string(c.folder) + "/deeper/");
        expected.push_back(std::string(c.folder) + "/deeper/y.bak");
        expected.push_back(std::string(c.folder) + "/x.bak");
      }
      std::sort(expected.begin(), expected.end());
      EXPECT_EQ(tree.Listing(), expected);
      if (c.mode == 0555) {
        // Told once, at the end: the file of the read-only folder stayed.
        const QString told = FilesStayedBox(1, MessageId::kReasonPermission, tree.Path(c.folder));
        EXPECT_EQ(boxes.shown,
                  (std::vector<ScriptedMessageBox::Shown>{{told, MsgIcon::kExclamation}}));
      } else {
        EXPECT_TRUE(boxes.shown.empty());
      }
      boxes.shown.clear();
      ExpectIdle();
      TempTree::RemoveAll(tree.Path("w"));
    }
  }
}

TEST_F(UnprivilegedFaultTest, a_list_file_that_cannot_be_written_stays_and_the_window_closes) {
  const std::string old = "tmp\tFalse\r\nbak\tTrue\r\n\r\n";
  const std::string settings = std::string(std::getenv("XDG_CONFIG_HOME"));
  struct Case {
    const char* name;
    mode_t listMode, folderMode, settingsMode;
  };
  const Case cases[] = {
      {"a read-only list file", 0444, 0755, 0755},
      // Then the list would go to the settings folder, which is not
      // writable either.
      {"a read-only list in a read-only program folder, and a read-only settings folder", 0444,
       0555, 0555},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    programTree.File("bak.lst", old);
    TempTree::MakeDirs(settings);
    ASSERT_EQ(chmod(programTree.Path("bak.lst").c_str(), c.listMode), 0);
    ASSERT_EQ(chmod(programTree.Root().c_str(), c.folderMode), 0);
    ASSERT_EQ(chmod(settings.c_str(), c.settingsMode), 0);
    Start();
    ASSERT_EQ(Extensions().Count(), 2);

    EXPECT_TRUE(form->close()) << "the window closes all the same";

    chmod(programTree.Root().c_str(), 0755);
    chmod(settings.c_str(), 0755);
    std::ifstream in(programTree.Path("bak.lst"), std::ios::binary);
    const std::string now((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(now, old);
    ASSERT_EQ(boxes.shown.size(), 1u) << "the user is told once";
    EXPECT_TRUE(boxes.shown[0].text.startsWith(InWindow(MessageId::kListNotSaved)));
    EXPECT_EQ(session->Run().tree(), nullptr);
    chmod(programTree.Path("bak.lst").c_str(), 0644);
  }
}

// A writable bak.lst in a folder that is not: the user's list, read from
// there and written back into the same file.
TEST_F(UnprivilegedFaultTest, a_writable_list_in_a_read_only_folder_is_used_in_place) {
  struct Case {
    const char* name;
    const char* add;  // registered before the close, or nothing
    bool removeFirst;
    std::string saved;
  };
  const std::string old = "tmp\tFalse\r\nbak\tTrue\r\n\r\n";
  const Case cases[] = {
      {"a longer list", "old", false, "tmp\tFalse\r\nbak\tTrue\r\nold\tTrue\r\n\r\n"},
      {"a shorter list is cut to its length", nullptr, true, "bak\tTrue\r\n\r\n"},
      {"an unchanged list", nullptr, false, old},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.name);
    programTree.File("bak.lst", old);
    struct stat before;
    ASSERT_EQ(stat(programTree.Path("bak.lst").c_str(), &before), 0);
    // The lock file the window of the fixture made while the folder was open:
    // in a closed folder the window locks the list itself, and makes nothing.
    std::remove(programTree.Path("bak.lst.lock").c_str());
    ASSERT_EQ(chmod(programTree.Root().c_str(), 0555), 0);
    Start();
    EXPECT_EQ(session->ListFile().ListFilePath(), programTree.Path("bak.lst"));
    ASSERT_EQ(Extensions().Count(), 2);
    EXPECT_EQ(Extensions().Text(0), "tmp");
    if (t.add) session->Registration().RegisterExtension(QString::fromLatin1(t.add));
    if (t.removeFirst) Extensions().Remove(0);

    EXPECT_TRUE(form->close());

    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(FileBytes(programTree.Path("bak.lst")), t.saved);
    struct stat after;
    ASSERT_EQ(stat(programTree.Path("bak.lst").c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino) << "the same file, written in place";
    EXPECT_EQ(programTree.Listing(), (std::vector<std::string>{"bak.lst"}));
    ASSERT_EQ(chmod(programTree.Root().c_str(), 0755), 0);
  }
}

TEST_F(UnprivilegedFaultTest, a_list_that_cannot_be_read_is_kept_and_the_defaults_start) {
  struct Case {
    const char* name;
    mode_t listMode, folderMode;
    bool putAside;
  };
  const Case cases[] = {
      {"an unreadable list in a writable folder is put aside", 0000, 0755, true},
      // It cannot be renamed there, so it is never replaced.
      {"a list that may be written, not read, in a read-only folder", 0200, 0555, false},
  };
  const std::string old = "tmp\tFalse\r\n\r\n";
  const std::string list = programTree.Path("bak.lst");
  const std::string kept = list + ".unreadable";
  for (const Case& t : cases) {
    SCOPED_TRACE(t.name);
    programTree.File("bak.lst", old);
    ASSERT_EQ(chmod(list.c_str(), t.listMode), 0);
    ASSERT_EQ(chmod(programTree.Root().c_str(), t.folderMode), 0);
    Start();
    ASSERT_EQ(Extensions().Count(), 2);
    EXPECT_EQ(Extensions().Text(0), "bak") << "the defaults";
    const QString told = InWindow(t.putAside ? Message(MessageId::kListNotRead)
                                                   .Then(NameLine(list))
                                                   .Then(MessageId::kListKeptAs)
                                                   .Then(NameLine(kept))
                                             : Message(MessageId::kListNotRead)
                                                   .Then(NameLine(list))
                                                   .Then(MessageId::kListNotReplaced));
    EXPECT_EQ(boxes.shown, (std::vector<ScriptedMessageBox::Shown>{{told, MsgIcon::kExclamation}}));

    EXPECT_TRUE(form->close());

    EXPECT_EQ(boxes.shown.size(), 1u) << "told once";
    ASSERT_EQ(chmod(programTree.Root().c_str(), 0755), 0);
    const std::string& original = t.putAside ? kept : list;
    ASSERT_EQ(chmod(original.c_str(), 0644), 0);
    EXPECT_EQ(FileBytes(original), old) << "the user's list survives byte for byte";
    if (t.putAside) {
      EXPECT_EQ(FileBytes(list), "bak\tTrue\r\nxlk\tTrue\r\n\r\n");
    }
    std::remove(kept.c_str());
  }
}

// No lock file can be made beside a list in a folder closed to the user:
// the windows lock the list itself, which is written in place and so stays
// the file they lock.
TEST_F(UnprivilegedFaultTest, in_a_folder_closed_to_the_user_the_list_itself_is_locked) {
  Discard();
  programTree.File("bak.lst", "tmp\tFalse\r\n");
  std::remove(programTree.Path("bak.lst.lock").c_str());
  ASSERT_EQ(chmod(programTree.Root().c_str(), 0555), 0);
  Start();
  EXPECT_TRUE(boxes.shown.empty());
  ScriptedMessageBox besideBoxes;
  SessionWindow<ScriptedWindow> beside({besideBoxes, pump, fs});
  beside.session.Load();
  ASSERT_EQ(besideBoxes.shown.size(), 1u);
  EXPECT_TRUE(besideBoxes.shown[0].text.startsWith(InWindow(MessageId::kListInUse)));
  session->Registration().RegisterExtension(QStringLiteral("new"));
  beside.session.Registration().RegisterExtension(QStringLiteral("old"));

  EXPECT_TRUE(form->close());
  EXPECT_TRUE(beside.window.close());

  ASSERT_EQ(chmod(programTree.Root().c_str(), 0755), 0);
  EXPECT_EQ(FileBytes(programTree.Path("bak.lst")), "tmp\tFalse\r\nnew\tTrue\r\n\r\n");
  EXPECT_EQ(programTree.Listing(), (std::vector<std::string>{"bak.lst"}));
}

// The link root planted for this test (tests/run-as-user.sh): bak.lst in a
// sticky folder anyone may write, owned by a third user, leading to a file
// of this user's.
TEST_F(UnprivilegedFaultTest, a_link_another_user_planted_in_a_shared_folder_is_never_followed) {
  const char* planted = std::getenv("BAKSWEEP_TEST_PLANTED");
  if (!planted) GTEST_SKIP() << "run through run-as-user.sh as root to have the planted link";
  const std::string link = std::string(planted) + "/bak.lst";
  char target[4096] = {};
  ASSERT_GT(readlink(link.c_str(), target, sizeof target - 1), 0);
  const std::string mine = "echo this is my own file\n";
  { std::ofstream(target, std::ios::binary) << mine; }
  ASSERT_EQ(access(target, W_OK), 0) << "the user could write it: only the rule protects it";
  struct stat st;
  ASSERT_EQ(lstat(link.c_str(), &st), 0);
  ASSERT_NE(st.st_uid, geteuid());

  for (const bool plantedAfterStart : {false, true}) {
    SCOPED_TRACE(plantedAfterStart ? "found at the save" : "found at start");
    // At start: the program runs from the shared folder. At the save: the
    // list it loaded is saved to the planted path.
    fs.programFolder = plantedAfterStart ? programTree.Root() : std::string(planted);
    Start();
    if (plantedAfterStart) session->ListFile().SetListFilePath(link);
    EXPECT_EQ(Extensions().Count(), 2);

    EXPECT_TRUE(form->close());

    EXPECT_EQ(FileBytes(target), mine);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown[0].text.startsWith(plantedAfterStart
                                                   ? InWindow(MessageId::kListNotSaved)
                                                   : InWindow(MessageId::kListNotRead)));
    ASSERT_EQ(lstat(link.c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode)) << "the link is where it was";
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(planted))
      names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"bak.lst", "bak.lst.lock"}))
        << "nothing written beside it but the window's lock file";
  }
}

}  // namespace
