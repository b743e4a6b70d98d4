// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/messages/MessageText.h"
#include "support/AccessibleDesktop.h"
#include "support/ProgramRun.h"
#include "support/TempTree.h"
#include "support/WindowWords.h"

// The real program, twice on one list where the second start cannot find
// the first window to hand over to: another user's window on a shared
// program folder, a window with a runtime folder of its own, a runtime
// folder someone else took. The second window's boxes are read and answered
// through AT-SPI, as a screen reader would.

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kWait = std::chrono::seconds(60);
constexpr uid_t kOtherUser = 65534;  // nobody

// The window is up and past its boxes: the program catches SIGTERM only
// once its window is there.
bool IsUp(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(in, line))
    if (line.rfind("SigCgt:", 0) == 0)
      return std::stoull(line.substr(7), nullptr, 16) & (1ull << (SIGTERM - 1));
  return false;
}

bool WaitUntilUp(pid_t pid) {
  const auto deadline = Clock::now() + kWait;
  while (Clock::now() < deadline) {
    if (IsUp(pid)) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return false;
}

// Replaced in one step, as an editor saves: a new file under the old name.
void WriteList(const std::string& path, const std::string& bytes) {
  const std::string temp = path + ".test";
  std::ofstream(temp, std::ios::binary) << bytes;
  chmod(temp.c_str(), 0666);
  ASSERT_EQ(std::rename(temp.c_str(), path.c_str()), 0);
}

// A program folder anyone may write (a portable copy shared by two users),
// and for each window a runtime folder, settings and a home of its own.
class OneWriterPerListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(desktop.Ready()) << desktop.Error();
    // Short socket paths, and a tree the other user can reach.
    char root[] = "/tmp/baksweep-writer-XXXXXX";
    ASSERT_NE(mkdtemp(root), nullptr);
    root_ = root;
    chmod(root, 0755);
    const std::string folder = root_ + "/program";
    TempTree::MakeDirs(folder);
    chmod(folder.c_str(), 0777);
    program_ = folder + "/baksweep";
    std::filesystem::copy_file(BAKSWEEP_PROGRAM, program_);
    chmod(program_.c_str(), 0755);
    list = folder + "/bak.lst";
  }
  void TearDown() override { TempTree::RemoveAll(root_); }

  // Starts a window named `name`, as the other user when asked, with `env`
  // changing its environment.
  std::unique_ptr<ProgramRun> Window(const std::string& name, bool otherUser,
                                     std::vector<std::string> env) {
    const std::string own = root_ + "/" + name;
    // Owned by the window's user each time: a folder the other user was
    // given in an earlier case would no longer be this user's alone, and the
    // window would fall back to the real temporary folder.
    const uid_t owner = otherUser ? kOtherUser : geteuid();
    const gid_t group = otherUser ? kOtherUser : getegid();
    for (const char* sub : {"/runtime", "/home", "/config"}) {
      TempTree::MakeDirs(own + sub);
      chmod((own + sub).c_str(), 0700);
      chown((own + sub).c_str(), owner, group);
    }
    env.insert(env.begin(), {"XDG_RUNTIME_DIR=" + own + "/runtime", "HOME=" + own + "/home",
                             "XDG_CONFIG_HOME=" + own + "/config"});
    if (!otherUser) return std::make_unique<ProgramRun>(program_, std::vector<std::string>{}, env);
    return std::make_unique<ProgramRun>(
        "/usr/bin/setpriv",
        std::vector<std::string>{"--reuid=" + std::to_string(kOtherUser),
                                 "--regid=" + std::to_string(kOtherUser), "--clear-groups", "--",
                                 program_},
        env);
  }

  // The boxes a window shows before it is up, each answered; in UTF-8, so
  // that a failure shows them as text.
  std::vector<std::string> BoxesAtStart(const ProgramRun& window) {
    const pid_t pid = window.Pid();
    std::vector<std::string> texts;
    for (const QString& text : desktop.AnswerBoxes(
             pid, [pid] { return IsUp(pid); }, kWait))
      texts.push_back(text.toStdString());
    return texts;
  }

  // Ends a window as a logout does; its exit status. A box at its close
  // would hold it, and the wait would run out.
  static int Close(ProgramRun& window) {
    kill(window.Pid(), SIGTERM);
    EXPECT_TRUE(window.Wait()) << "the window closes at once";
    return window.exitCode;
  }

  const std::string& Root() const { return root_; }
  // What a window says that opens the list read-only.
  std::string InUse() const { return WithPathBox(MessageId::kListInUse, list).toStdString(); }

  AccessibleDesktop desktop;
  std::string list;
  const std::vector<std::string> offscreen{"QT_QPA_PLATFORM=offscreen"};

 private:
  std::string root_, program_;
};

TEST_F(OneWriterPerListTest, a_window_that_cannot_hand_over_opens_the_list_read_only_and_says_so) {
  struct Case {
    const char* name;
    bool otherUser;
  };
  const Case cases[] = {
      {"beside a window of another user, as one started through sudo or su", true},
      {"beside a window of the same user with another runtime folder", false},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.name);
    if (t.otherUser && geteuid() != 0) {
      std::printf("skipped: %s (a second user needs root)\n", t.name);
      continue;
    }
    WriteList(list, "TMP\ttrue\r\n");
    const auto first = Window("first", t.otherUser, offscreen);
    ASSERT_TRUE(WaitUntilUp(first->Pid()));
    // The file changes after the first window read it, so the two windows
    // hold different lists: a save of the second's would show.
    WriteList(list, "OLD\ttrue\r\n");

    const auto second = Window("second", false, desktop.Environment());
    EXPECT_EQ(BoxesAtStart(*second), std::vector<std::string>{InUse()});
    ASSERT_TRUE(IsUp(second->Pid()));

    EXPECT_EQ(Close(*first), 0);
    EXPECT_EQ(FileBytes(list), "tmp\tTrue\r\n\r\n");
    EXPECT_EQ(Close(*second), 0);
    EXPECT_EQ(FileBytes(list), "tmp\tTrue\r\n\r\n") << "the first window's save stands";
    TempTree::RemoveAll(list + ".lock");
  }
}

TEST_F(OneWriterPerListTest,
       a_runtime_folder_not_the_users_alone_is_reported_and_the_list_stays_safe) {
  const std::string temp = Root() + "/temp";
  const std::string taken = temp + "/baksweep-" + std::to_string(geteuid());
  const std::string mine = Root() + "/mine";
  struct Case {
    const char* name;
    bool otherUser;
    std::function<void()> take;
  };
  const Case cases[] = {
      {"another user's", true,
       [&] {
         mkdir(taken.c_str(), 0700);
         chown(taken.c_str(), kOtherUser, kOtherUser);
       }},
      {"a link, even to a folder of the user's own", false,
       [&] {
         mkdir(mine.c_str(), 0700);
         symlink(mine.c_str(), taken.c_str());
       }},
      {"the user's, but open to others", false,
       [&] {
         mkdir(taken.c_str(), 0700);
         chmod(taken.c_str(), 0755);
       }},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.name);
    if (t.otherUser && geteuid() != 0) {
      std::printf("skipped: %s (a second user needs root)\n", t.name);
      continue;
    }
    TempTree::MakeDirs(temp);
    chmod(temp.c_str(), 01777);
    t.take();
    WriteList(list, "TMP\ttrue\r\n");
    const auto first = Window("first", false, offscreen);
    ASSERT_TRUE(WaitUntilUp(first->Pid()));
    WriteList(list, "OLD\ttrue\r\n");

    std::vector<std::string> env = desktop.Environment();
    env.insert(env.end(), {"TMPDIR=" + temp, "XDG_RUNTIME_DIR"});
    const auto second = Window("second", false, env);
    EXPECT_EQ(BoxesAtStart(*second),
              (std::vector<std::string>{
                  InUse(), WithPathBox(MessageId::kHandOverFolderUnsafe, taken).toStdString()}));
    ASSERT_TRUE(IsUp(second->Pid()));

    EXPECT_EQ(Close(*first), 0);
    EXPECT_EQ(Close(*second), 0);
    EXPECT_EQ(FileBytes(list), "tmp\tTrue\r\n\r\n") << "the first window's save stands";
    EXPECT_TRUE(std::filesystem::is_empty(std::filesystem::path(taken)))
        << "nothing of the window's in a folder that is not the user's alone";
    TempTree::RemoveAll(temp);
    TempTree::RemoveAll(mine);
    TempTree::RemoveAll(list + ".lock");
  }
}

TEST_F(OneWriterPerListTest, a_killed_window_leaves_no_lock_behind) {
  WriteList(list, "TMP\ttrue\r\n");
  const auto killed = Window("first", false, offscreen);
  ASSERT_TRUE(WaitUntilUp(killed->Pid()));
  kill(killed->Pid(), SIGKILL);
  killed->Wait();
  ASSERT_EQ(killed->exitCode, 128 + SIGKILL);
  ASSERT_TRUE(std::filesystem::exists(list + ".lock")) << "its lock file is left";

  // Not told to hand over: another runtime folder.
  const auto next = Window("second", false, desktop.Environment());
  EXPECT_EQ(BoxesAtStart(*next), std::vector<std::string>{}) << "no box: the list is this window's";
  ASSERT_TRUE(IsUp(next->Pid()));
  EXPECT_EQ(Close(*next), 0);
  EXPECT_EQ(FileBytes(list), "tmp\tTrue\r\n\r\n") << "and it saves";
}

// A run without a window only reads the list: it neither waits for a window
// that has the list nor keeps one from it.
TEST_F(OneWriterPerListTest, the_command_line_takes_no_lock) {
  const std::string folder = Root() + "/w";
  TempTree::MakeDirs(folder);
  std::ofstream(folder + "/x.bak") << "x";
  const std::vector<std::string> dryRun{"--no-window", "--dry-run", folder};

  ProgramRun alone(Root() + "/program/baksweep", dryRun, {});
  ASSERT_TRUE(alone.Wait());
  EXPECT_EQ(alone.exitCode, 0) << alone.err;
  EXPECT_FALSE(std::filesystem::exists(list + ".lock")) << "no lock file made";

  const auto window = Window("window", false, offscreen);
  ASSERT_TRUE(WaitUntilUp(window->Pid()));
  ProgramRun beside(Root() + "/program/baksweep", dryRun, {});
  ASSERT_TRUE(beside.Wait());
  EXPECT_EQ(beside.exitCode, 0) << beside.err;
  EXPECT_EQ(beside.out, folder + "/x.bak\n");
  EXPECT_EQ(Close(*window), 0);
  EXPECT_EQ(FileBytes(list), "bak\tTrue\r\nxlk\tTrue\r\n\r\n") << "the window is the writer";
}

}  // namespace
