// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "extensions/ExtensionListFile.h"
#include "extensions/ExtensionRegistration.h"
#include "platform/messages/MessageText.h"
#include "support/LogicFixture.h"
#include "support/ScopedEnv.h"
#include "support/WindowWords.h"

// One writer per list file: a second window on a list that a window already
// has (one it could not hand over to) only reads it. The windows here are
// scripted ones of one process; the lock is the kernel's flock, which holds
// between two opens of one process as between two processes. The real
// program, two users and a runtime folder someone else took are in
// OneWriterPerListTest.

namespace {

using Shown = ScriptedMessageBox::Shown;
const std::string kDefaultFile = "bak\tTrue\r\nxlk\tTrue\r\n\r\n";

class ListFileLockTest : public LogicFixture {
 protected:
  std::string ListPath() const { return session->ListFile().ListFilePath(); }

  // A second window beside the fixture's, with boxes of its own.
  std::unique_ptr<SessionWindow<ScriptedWindow>> Beside() {
    auto beside = std::make_unique<SessionWindow<ScriptedWindow>>(
        WindowSession::Services{besideBoxes, pump, fs});
    beside->session.Load();
    return beside;
  }
  Shown InUse() const {
    return {WithPathBox(MessageId::kListInUse, ListPath()), MsgIcon::kExclamation};
  }

  ScriptedMessageBox besideBoxes;
};

TEST_F(ListFileLockTest, a_second_window_only_reads_the_list_and_says_so_once) {
  session->Registration().RegisterExtension(QStringLiteral("tmp"));
  auto second = Beside();
  EXPECT_EQ(besideBoxes.shown, std::vector<Shown>{InUse()});
  EXPECT_EQ(second->session.Extensions().Count(), 2) << "the list is read all the same";
  second->session.Registration().RegisterExtension(QStringLiteral("old"));

  EXPECT_TRUE(form->close());
  EXPECT_EQ(FileBytes(ListPath()), "bak\tTrue\r\nxlk\tTrue\r\ntmp\tTrue\r\n\r\n");
  EXPECT_TRUE(second->window.close()) << "closed last, as the window that used to win";
  EXPECT_EQ(besideBoxes.shown.size(), 1u) << "the close says nothing more";
  EXPECT_EQ(FileBytes(ListPath()), "bak\tTrue\r\nxlk\tTrue\r\ntmp\tTrue\r\n\r\n")
      << "the first window's save stands";

  // Once the writer is gone, the next window is the writer.
  second.reset();
  Reopen();
  EXPECT_TRUE(boxes.shown.empty());
  auto third = Beside();
  EXPECT_EQ(besideBoxes.shown.size(), 2u) << "and a window beside it only reads";
}

// Something the window cannot take the lock of may be held by a window that
// could: the window does not write.
TEST_F(ListFileLockTest, what_stands_in_the_lock_files_place_keeps_the_window_from_writing) {
  struct Case {
    const char* name;
    std::function<void(const std::string&)> make;
  };
  const Case cases[] = {
      {"a link, even to a file of the user's own",
       [&](const std::string& lock) {
         programTree.File("elsewhere");
         ASSERT_EQ(symlink(programTree.Path("elsewhere").c_str(), lock.c_str()), 0);
       }},
      {"a folder", [](const std::string& lock) { ASSERT_EQ(mkdir(lock.c_str(), 0700), 0); }},
      {"a FIFO", [](const std::string& lock) { ASSERT_EQ(mkfifo(lock.c_str(), 0600), 0); }},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.name);
    const std::string list = ListPath(), lock = list + ".lock";
    Discard();
    TempTree::RemoveAll(lock);
    t.make(lock);
    Start();
    EXPECT_EQ(boxes.shown, std::vector<Shown>{InUse()});
    EXPECT_TRUE(form->close());
    EXPECT_FALSE(FileBytes(list)) << "nothing saved";
    TempTree::RemoveAll(lock);
  }
}

// The lock file goes beside the list before there is a list: a first start
// of a program whose list is in a settings folder not made yet.
TEST_F(ListFileLockTest, a_first_start_makes_the_settings_folder_for_its_lock) {
  const ScopedEnv config("XDG_CONFIG_HOME", programTree.Path("config"));
  fs.programFolder = "/nonexistent";
  Reopen();
  EXPECT_EQ(ListPath(), programTree.Path("config/baksweep/bak.lst"));
  EXPECT_TRUE(programTree.Exists("config/baksweep/bak.lst.lock"));
  EXPECT_TRUE(boxes.shown.empty());
  auto second = Beside();
  EXPECT_EQ(besideBoxes.shown, std::vector<Shown>{InUse()});
  second.reset();
  EXPECT_TRUE(form->close());
  EXPECT_EQ(FileBytes(ListPath()), kDefaultFile);
}

}  // namespace
