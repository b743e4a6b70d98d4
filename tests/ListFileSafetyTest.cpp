// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "extensions/ExtensionListFile.h"
#include "extensions/ExtensionRegistration.h"
#include "platform/messages/MessageText.h"
#include "support/LogicFixture.h"
#include "support/TreeSnapshot.h"

// The list file in hostile and everyday hands: links planted by another
// user, a list of another user's saved by root, lists too large or too
// broken to read, and where an installed program keeps its list.

namespace {

using Shown = ScriptedMessageBox::Shown;

constexpr uid_t kStranger = 65534;   // nobody: the one who plants links
constexpr uid_t kBystander = 65533;  // owns a shared folder, plants nothing
// One entry a line: its text, a tab, True or False, then CR LF, with an empty line at the end. The
// tests compare whole files with it, so a change of the saved format must be made here too.
const std::string kDefaultFile = "bak\tTrue\r\nxlk\tTrue\r\n\r\n";
const std::string kVictim = "echo this is the user's own file\n";

// A window reads the list when it starts and saves it when it closes. So each test lays out its
// files first, starts a window on them, and checks the bytes on disk after form->close().
class ListFileSafetyTest : public LogicFixture {
 protected:
  std::string ListPath() const { return programTree.Path("bak.lst"); }
  // Puts the whole list in one string, each entry followed by + when checked or - when not, and a
  // space. The two defaults give "bak+ xlk+ ", an unchecked tmp gives "tmp- ".
  QString Entries() const {
    QString out;
    for (int i = 0; i < Extensions().Count(); ++i)
      out += Extensions().Text(i) + (Extensions().Checked(i) ? "+ " : "- ");
    return out;
  }
  // Starts a window whose program folder is the given folder of the tree.
  void StartIn(const std::string& relative) {
    // Must be set before Reopen(), as the new window looks for its list in this folder.
    fs.programFolder = programTree.Path(relative);
    Reopen();
  }
  void RequireRoot() {
    if (geteuid() != 0) GTEST_SKIP() << "needs root to give files to other users";
  }
};

TEST_F(ListFileSafetyTest,
       a_link_is_followed_only_where_the_kernels_protected_symlinks_rule_allows) {
  RequireRoot();
  struct Case {
    const char* name;
    mode_t folderMode;
    uid_t folderOwner;
    uid_t linkOwner;
    bool followed;
  };
  const uid_t me = geteuid();
  // A link is refused only when three things meet: the folder is sticky, everyone may write to it,
  // and the link belongs neither to the running user nor to the folder's owner. The first two rows
  // meet all three. Each later row breaks one: 01775, for instance, is sticky but has no write bit
  // for others, so the link is followed.
  const Case cases[] = {
      {"a stranger's link in a sticky folder anyone may write", 01777, me, kStranger, false},
      {"a stranger's link there, the folder owned by a third user", 01777, kBystander, kStranger,
       false},
      {"the user's own link in a sticky folder anyone may write", 01777, kStranger, me, true},
      {"a link of the folder's owner", 01777, kStranger, kStranger, true},
      {"a stranger's link in a folder anyone may write, not sticky", 0777, me, kStranger, true},
      {"a stranger's link in a sticky folder only its group may write", 01775, me, kStranger, true},
  };
  // The link is met in two places, by the reading at start and by the saving at close. The second
  // pass plants it between the two, so that a check made at start alone would fail here.
  for (const bool plantedAfterStart : {false, true}) {
    for (const Case& t : cases) {
      SCOPED_TRACE(std::string(t.name) + (plantedAfterStart ? ", planted after start" : ""));
      programTree.File("home/.bashrc", kVictim);
      programTree.Folder("shared");
      const std::string shared = programTree.Path("shared");
      auto plant = [&] {
        programTree.Link("shared/bak.lst", programTree.Path("home/.bashrc"));
        // lchown changes the link itself. chown would go through it and give away .bashrc instead.
        ASSERT_EQ(lchown((shared + "/bak.lst").c_str(), t.linkOwner, t.linkOwner), 0);
      };
      if (!plantedAfterStart) plant();
      ASSERT_EQ(chown(shared.c_str(), t.folderOwner, t.folderOwner), 0);
      // chmod sets exactly these bits, while a mode given when a folder is created is cut down by
      // the umask.
      ASSERT_EQ(chmod(shared.c_str(), t.folderMode), 0);
      StartIn("shared");
      if (plantedAfterStart) plant();
      // Taken after the start, so comparing with it shows what closing did. The comparison with
      // kVictim below covers the start as well.
      const auto home = TreeSnapshot(programTree.Path("home"));

      EXPECT_TRUE(form->close());

      // A missing file gives an empty optional, which equals no string, so a deleted .bashrc fails
      // either branch.
      const std::optional<std::string> victim = FileBytes(programTree.Path("home/.bashrc"));
      if (t.followed) {
        // Following the link makes .bashrc the list file, so closing writes the two default
        // entries over the echo line.
        EXPECT_EQ(victim, kDefaultFile) << "the link leads to the list";
        EXPECT_TRUE(boxes.shown.empty());
      } else {
        EXPECT_EQ(TreeSnapshot(programTree.Path("home")), home) << "the target is untouched";
        EXPECT_EQ(victim, kVictim);
        // Fatal because shown[0] is read next. All rounds share boxes, so the count of one also
        // needs the messages of earlier rounds to be gone once the new window has started.
        ASSERT_EQ(boxes.shown.size(), 1u) << "the user is told once";
        // Planted before: the list is refused at start. As root, the link
        // itself could be put aside, and a list of the user's own written.
        // Planted after: the save refuses and writes nothing anywhere.
        EXPECT_TRUE(boxes.shown[0].text.startsWith(plantedAfterStart
                                                       ? InWindow(MessageId::kListNotSaved)
                                                       : InWindow(MessageId::kListNotRead)));
        struct stat st;
        if (plantedAfterStart) {
          std::vector<std::string> left;
          // Only the names are compared. A temporary file or a list put aside would show up as a
          // further entry; "." is the folder itself.
          for (const auto& [entry, what] : TreeSnapshot(shared)) left.push_back(entry);
          EXPECT_EQ(left, (std::vector<std::string>{".", "bak.lst", "bak.lst.lock"}));
        } else {
          // lstat describes the link. stat would follow it to .bashrc and report a regular file.
          ASSERT_EQ(lstat((shared + "/bak.lst.unreadable").c_str(), &st), 0);
          EXPECT_TRUE(S_ISLNK(st.st_mode)) << "the link is kept as it was";
          EXPECT_EQ(FileBytes(shared + "/bak.lst"), kDefaultFile);
        }
      }
      // The next round builds the same names with other owners and modes, so nothing of this one
      // may remain.
      TempTree::RemoveAll(shared);
      TempTree::RemoveAll(programTree.Path("home"));
    }
  }
}

// Two links in a row: program/bak.lst belongs to the user and may be followed, but it leads to
// shared/planted, a stranger's link in a sticky folder open to all. Judging the first link alone
// would let the save reach .bashrc, so every link on the way has to be judged.
TEST_F(ListFileSafetyTest, a_strangers_link_reached_through_the_users_own_link_is_not_followed) {
  RequireRoot();
  programTree.File("home/.bashrc", kVictim);
  programTree.Folder("shared");
  programTree.Folder("program");
  programTree.Link("shared/planted", programTree.Path("home/.bashrc"));
  ASSERT_EQ(lchown(programTree.Path("shared/planted").c_str(), kStranger, kStranger), 0);
  ASSERT_EQ(chmod(programTree.Path("shared").c_str(), 01777), 0);
  // A relative link of the user's own, into the shared folder.
  programTree.Link("program/bak.lst", "../shared/planted");
  StartIn("program");
  EXPECT_EQ(Entries(), "bak+ xlk+ ");
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_TRUE(boxes.shown[0].text.startsWith(InWindow(MessageId::kListNotRead)));
  EXPECT_TRUE(form->close());
  EXPECT_EQ(FileBytes(programTree.Path("home/.bashrc")), kVictim);
}

TEST_F(ListFileSafetyTest, root_saving_a_users_list_leaves_it_the_users_with_its_mode) {
  RequireRoot();
  struct Case {
    const char* name;
    mode_t mode;
  };
  const Case cases[] = {{"a private list", 0600}, {"a list the group may read", 0640}};
  for (const Case& t : cases) {
    SCOPED_TRACE(t.name);
    programTree.File("bak.lst", "tmp\tFalse\r\n");
    // Owner and group get different numbers, so a save that mixed them up or restored only one
    // would fail below.
    ASSERT_EQ(chown(ListPath().c_str(), kStranger, kBystander), 0);
    ASSERT_EQ(chmod(ListPath().c_str(), t.mode), 0);
    Reopen();
    // Changes the list, so that the bytes expected below prove the file was really written and did
    // not just keep its owner by being left alone.
    session->Registration().RegisterExtension(QStringLiteral("old"));
    ASSERT_TRUE(form->close());
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(FileBytes(ListPath()), "tmp\tFalse\r\nold\tTrue\r\n\r\n");
    struct stat st;
    ASSERT_EQ(stat(ListPath().c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, kStranger);
    EXPECT_EQ(st.st_gid, kBystander);
    // st_mode also holds the file type. The mask leaves the permission bits: 0100640 for a regular
    // file becomes 0640.
    EXPECT_EQ(st.st_mode & 07777, t.mode);
    EXPECT_EQ(programTree.Listing(), (std::vector<std::string>{"bak.lst", "bak.lst.lock"}))
        << "no file left but the window's lock file";
  }
}

// Sparse files made by the system's own truncate, as a user would find one.
TEST_F(ListFileSafetyTest, a_list_far_beyond_any_real_one_is_kept_and_the_defaults_start) {
  struct Case {
    const char* name;
    const char* size;
    bool read;
  };
  // The limit is 64 * 1024 * 1024 = 67108864 bytes and belongs to the readable sizes; 67108865 is
  // the first size refused.
  const Case cases[] = {
      {"a list of 1 GiB and more", "1G", false},
      {"one byte over 64 MiB", "67108865", false},
      {"64 MiB exactly is still read", "67108864", true},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.name);
    programTree.File("bak.lst", "tmp\tFalse\r\n");
    const std::string command = "truncate -s " + std::string(t.size) + " '" + ListPath() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);
    struct stat before;
    // Taken after truncate, which itself changes the size and the time that are compared later.
    ASSERT_EQ(stat(ListPath().c_str(), &before), 0);
    Reopen();

    const std::string kept = ListPath() + ".unreadable";
    if (t.read) {
      // The first line is followed by zero bytes up to 64 MiB, and these must add no entry.
      EXPECT_EQ(Entries(), "tmp- ");
      EXPECT_TRUE(boxes.shown.empty());
      std::remove(ListPath().c_str());
      continue;
    }
    EXPECT_EQ(Entries(), "bak+ xlk+ ");
    EXPECT_EQ(boxes.shown, (std::vector<Shown>{{InWindow(Message(MessageId::kListNotRead)
                                                             .Then(NameLine(ListPath()))
                                                             .Then(MessageId::kListKeptAs)
                                                             .Then(NameLine(kept))),
                                                MsgIcon::kExclamation}}));
    ASSERT_TRUE(form->close());
    EXPECT_EQ(boxes.shown.size(), 1u) << "told once, at start only";
    EXPECT_EQ(FileBytes(ListPath()), kDefaultFile);
    // The very file, untouched: same inode, size and time, same first line.
    struct stat after;
    ASSERT_EQ(stat(kept.c_str(), &after), 0);
    // The same inode means the list was renamed, not copied to a new file.
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_size, before.st_size);
    EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
    FILE* in = std::fopen(kept.c_str(), "rb");
    ASSERT_NE(in, nullptr);
    // The first line has 11 bytes. The twelfth stays zero and ends the string for EXPECT_STREQ.
    char head[12] = {};
    EXPECT_EQ(std::fread(head, 1, 11, in), 11u);
    std::fclose(in);
    EXPECT_STREQ(head, "tmp\tFalse\r\n");
    // If it stayed, the next refused list would be kept as .unreadable.2 and the path expected
    // above would be wrong.
    std::remove(kept.c_str());
    std::remove(ListPath().c_str());
  }
}

// The name .unreadable is already taken, so the new list must go to .unreadable.2 without touching
// the older file, and the message must end with the name really used.
TEST_F(ListFileSafetyTest, a_second_unreadable_list_is_kept_beside_the_first) {
  programTree.File("bak.lst.unreadable", "kept before\r\n");
  programTree.File("bak.lst", "\x85\x40\tTrue\r\n");
  Reopen();
  EXPECT_EQ(FileBytes(ListPath() + ".unreadable"), "kept before\r\n");
  EXPECT_EQ(FileBytes(ListPath() + ".unreadable.2"), "\x85\x40\tTrue\r\n");
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_TRUE(boxes.shown[0].text.endsWith(QString::fromStdString(ListPath() + ".unreadable.2")));
}

TEST_F(ListFileSafetyTest, a_list_that_cannot_be_put_aside_is_never_replaced) {
  // A file system that will not rename: the list stays where it is.
  struct NoRename : TestFileSystem {
    // Moves nothing and returns no name, so the window has to treat the list as still standing in
    // its old place.
    std::string KeepAside(const std::string&, const std::string&) override { return {}; }
  } noRename;
  // This is a file system of its own, so the folder set in the fixture's fs does not count for it.
  noRename.programFolder = programTree.Root();
  const std::string broken = "bak\tTrue\r\n\x85\x40\tFalse\r\n";
  programTree.File("bak.lst", broken);
  Start(noRename);
  // The readable first line is used as it is. The defaults do not step in for a partly read list,
  // or xlk would appear too.
  EXPECT_EQ(Entries(), "bak+ ");
  EXPECT_EQ(boxes.shown, (std::vector<Shown>{{InWindow(Message(MessageId::kListPartlyRead)
                                                           .Then(NameLine(ListPath()))
                                                           .Then(MessageId::kListNotReplaced)),
                                              MsgIcon::kExclamation}}));
  // Gives the window a change worth saving, so the unchanged bytes below show that closing held
  // back from writing.
  session->Registration().RegisterExtension(QStringLiteral("tmp"));
  EXPECT_TRUE(form->close());
  EXPECT_EQ(FileBytes(ListPath()), broken) << "byte for byte";
  EXPECT_EQ(boxes.shown.size(), 1u);
}

TEST_F(ListFileSafetyTest, an_installed_program_keeps_its_list_in_the_settings_folder) {
  // The settings folder the test's main() gave this process.
  const std::string settings = std::getenv("XDG_CONFIG_HOME");
  struct Case {
    const char* name;
    const char* folder;       // the program's, made writable
    const char* desktopFile;  // made when not null
    bool inSettings;
  };
  // The settings folder is used only when the program lies in a prefix's bin folder and that
  // prefix has the desktop entry. The third row lacks the entry and the last one lies outside bin,
  // so both keep the list beside the program.
  const Case cases[] = {
      {"the bin folder of a prefix with the desktop entry", "usr/bin",
       "usr/share/applications/baksweep.desktop", true},
      {"a build folder", "build/app", nullptr, false},
      {"a bin folder without the desktop entry", "opt/bin", nullptr, false},
      {"another folder of that prefix", "usr/libexec", "usr/share/applications/baksweep.desktop",
       false},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.name);
    programTree.Folder(t.folder);
    if (t.desktopFile) programTree.File(t.desktopFile, "[Desktop Entry]\n");
    StartIn(t.folder);
    const std::string expected =
        t.inSettings ? settings + "/baksweep/bak.lst" : programTree.Path(t.folder) + "/bak.lst";
    EXPECT_EQ(session->ListFile().ListFilePath(), expected);
    ASSERT_TRUE(form->close());
    EXPECT_EQ(FileBytes(expected), kDefaultFile);
    TempTree::RemoveAll(programTree.Path("usr"));
    // The whole process shares this folder, so a list left here could be read by a later window.
    TempTree::RemoveAll(settings);
  }
}

}  // namespace
