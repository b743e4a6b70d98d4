// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/files/UniqueFd.h"
#include "support/TempTree.h"

// The real program as users start it: twice for one list, after a crash,
// several times at once, ended by the signals of a terminal and a desktop,
// and installed under a prefix.

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
// Starting the program is quick; these only bound a hang, on a busy machine.
constexpr auto kExitWait = std::chrono::seconds(60);
constexpr auto kStaysWait = std::chrono::milliseconds(1500);

const std::string kDefaultFile = "bak\tTrue\r\nxlk\tTrue\r\n\r\n";

// A copy of the program in a folder of its own (its list file is bak.lst
// beside it), with a runtime folder, a settings folder and a home of its own.
class ProgramStartTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Socket paths are short: the runtime folder is not in the build tree.
    char runtime[] = "/tmp/baksweep-test-XXXXXX";
    ASSERT_NE(mkdtemp(runtime), nullptr);
    runtime_ = runtime;
    program = tree.Path("program/baksweep");
    TempTree::MakeDirs(tree.Path("program"));
    // A hard link where it can be, so no 10 MB are copied.
    if (link(BAKSWEEP_PROGRAM, program.c_str()) != 0) {
      std::ifstream in(BAKSWEEP_PROGRAM, std::ios::binary);
      std::ofstream(program, std::ios::binary) << in.rdbuf();
      chmod(program.c_str(), 0755);
    }
    list = tree.Path("program/bak.lst");
  }
  void TearDown() override {
    for (const pid_t pid : started_) {
      kill(pid, SIGKILL);
      waitpid(pid, nullptr, 0);
    }
    TempTree::RemoveAll(runtime_);
  }

  // Starts the program; when a gate (a pipe) is given, it runs only once
  // every copy of the gate's write end is closed, so that several start at
  // the same moment.
  // args follow the program's name; cwd, when given, is its current folder.
  // errFile, when given, takes its standard error.
  pid_t Start(const std::string& path, const int* gate = nullptr,
              std::vector<std::string> args = {}, const std::string& cwd = {},
              const std::string& errFile = {}) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
      const std::string entry = *e;
      for (const char* own : {"QT_QPA_PLATFORM=", "XDG_RUNTIME_DIR=", "XDG_CONFIG_HOME=", "HOME=",
                              "LANG=", "LC_ALL=", "LANGUAGE="})
        if (entry.rfind(own, 0) == 0) goto skip;
      env.push_back(entry);
    skip:;
    }
    env.push_back("QT_QPA_PLATFORM=offscreen");
    env.push_back("XDG_RUNTIME_DIR=" + runtime_);
    env.push_back("XDG_CONFIG_HOME=" + tree.Path("config"));
    env.push_back("HOME=" + tree.Path("home"));
    env.push_back(locale);
    std::vector<char*> envp;
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    args.insert(args.begin(), path);
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
      if (gate) {
        close(gate[1]);
        char byte;
        while (read(gate[0], &byte, 1) < 0 && errno == EINTR) {
        }
      }
      if (!cwd.empty() && chdir(cwd.c_str()) != 0) _exit(126);
      const int null = open("/dev/null", O_RDWR);
      dup2(null, 1);
      const int err =
          errFile.empty() ? null : open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      dup2(err, 2);
      execve(path.c_str(), argv.data(), envp.data());
      _exit(127);
    }
    started_.push_back(pid);
    return pid;
  }

  // The exit status, or -signal; nothing when it still runs after `wait`.
  std::optional<int> WaitExit(pid_t pid, Clock::duration wait = kExitWait) {
    const auto deadline = Clock::now() + wait;
    for (;;) {
      int status = 0;
      if (waitpid(pid, &status, WNOHANG) == pid) {
        std::erase(started_, pid);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
      }
      if (Clock::now() >= deadline) return std::nullopt;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }

  // The window is up and its event loop runs: the program catches SIGTERM
  // only once its window is there and answers other starts.
  static bool WaitUntilUp(pid_t pid) {
    const auto deadline = Clock::now() + kExitWait;
    const std::string status = "/proc/" + std::to_string(pid) + "/status";
    while (Clock::now() < deadline) {
      std::ifstream in(status);
      std::string line;
      while (std::getline(in, line))
        if (line.rfind("SigCgt:", 0) == 0 &&
            (std::stoull(line.substr(7), nullptr, 16) & (1ull << (SIGTERM - 1))))
          return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
  }

  // The window waits for the user: its thread sleeps in the event loop's
  // poll, not merely passing through it. Started with a path, the program's
  // first such wait is in the box that asks about the path (or says it is
  // not there): the run is queued before the event loop starts, and nothing
  // before the box waits.
  static bool WaitUntilWaitingForUser(pid_t pid) {
    const std::string task = std::to_string(pid);
    const std::string syscall = "/proc/" + task + "/task/" + task + "/syscall";
    const auto deadline = Clock::now() + kExitWait;
    while (Clock::now() < deadline) {
      std::ifstream in(syscall);
      std::string number, fds, count, timeout;
      // poll(fds, count, timeout): a timeout of 0 only looks.
      if (in >> number >> fds >> count >> timeout && number == std::to_string(SYS_poll) &&
          timeout != "0x0")
        return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
  }

  // The sockets in the runtime folder.
  std::vector<std::string> Sockets() const {
    std::vector<std::string> out;
    for (const auto& e : std::filesystem::directory_iterator(runtime_))
      if (e.is_socket()) out.push_back(e.path().filename().string());
    return out;
  }

  // Sends `message` to the window's socket as no start would, and gives
  // every byte it answered until it hung up (or a generous while passed).
  std::string SendRaw(const std::string& message) const {
    const std::vector<std::string> sockets = Sockets();
    if (sockets.size() != 1) return "<no one socket>";
    const std::string path = runtime_ + "/" + sockets[0];
    UniqueFd fd(socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (!fd || path.size() >= sizeof address.sun_path) return "<no socket>";
    std::memcpy(address.sun_path, path.c_str(), path.size());
    const timeval hang{20, 0};
    setsockopt(fd.Get(), SOL_SOCKET, SO_RCVTIMEO, &hang, sizeof hang);
    if (connect(fd.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        send(fd.Get(), message.data(), message.size(), MSG_NOSIGNAL) !=
            static_cast<ssize_t>(message.size()))
      return "<not sent>";
    std::string answer;
    char buffer[64];
    for (ssize_t got; (got = recv(fd.Get(), buffer, sizeof buffer, 0)) > 0;)
      answer.append(buffer, static_cast<std::size_t>(got));
    return answer;
  }

  TempTree tree;
  std::string program, list;
  std::string locale = "LANG=C.UTF-8";  // of the starts from now on

 private:
  std::string runtime_;
  std::vector<pid_t> started_;
};

TEST_F(ProgramStartTest, a_second_start_hands_over_to_the_running_window_and_ends) {
  // A list as a person might write it: the program saves its own form.
  tree.File("program/bak.lst", "TMP\ttrue\r\n");
  const pid_t first = Start(program);
  ASSERT_TRUE(WaitUntilUp(first));
  for (int again = 0; again < 3; ++again) {
    SCOPED_TRACE(again);
    EXPECT_EQ(WaitExit(Start(program)), 0) << "the second start ends";
    EXPECT_EQ(WaitExit(first, kStaysWait), std::nullopt) << "the window stays";
    EXPECT_EQ(FileBytes(list), "TMP\ttrue\r\n") << "the second start saved nothing";
  }
  // Another list, another window.
  TempTree::MakeDirs(tree.Path("other"));
  const std::string other = tree.Path("other/baksweep");
  ASSERT_EQ(link(program.c_str(), other.c_str()), 0);
  const pid_t second = Start(other);
  ASSERT_TRUE(WaitUntilUp(second));
  EXPECT_EQ(Sockets().size(), 2u);
  kill(second, SIGTERM);
  EXPECT_EQ(WaitExit(second), 0);

  kill(first, SIGTERM);
  EXPECT_EQ(WaitExit(first), 0);
  EXPECT_EQ(FileBytes(list), "tmp\tTrue\r\n\r\n") << "the window's own list is saved";
}

TEST_F(ProgramStartTest, a_start_waits_for_its_paths_question_and_one_killed_meanwhile_withdraws) {
  tree.File("w/a.bak");
  const pid_t window = Start(program);
  ASSERT_TRUE(WaitUntilUp(window));
  // The window asks before it cleans a path from outside; no one answers.
  const pid_t asked = Start(program, nullptr, {tree.Path("w")});
  EXPECT_EQ(WaitExit(asked, kStaysWait), std::nullopt) << "it waits for the answer";
  // A relative path is the start's own folder's, not the window's.
  const std::string err = tree.Path("behind.err");
  const pid_t behind = Start(program, nullptr, {"gone"}, tree.Path("w"), err);
  EXPECT_EQ(WaitExit(behind, kStaysWait), std::nullopt) << "it waits behind the open question";

  kill(asked, SIGKILL);
  EXPECT_EQ(WaitExit(asked), -SIGKILL);
  // The question of the start that went has closed, and the next request
  // had its turn: a path that is not there, refused.
  EXPECT_EQ(WaitExit(behind), 2);
  EXPECT_EQ(FileBytes(err), "baksweep: " + tree.Path("w/gone") + ": no such file or folder\n");
  EXPECT_TRUE(tree.Exists("w/a.bak")) << "the withdrawn path is left whole";
  EXPECT_EQ(WaitExit(window, kStaysWait), std::nullopt);
  kill(window, SIGTERM);
  EXPECT_EQ(WaitExit(window), 0);
}

TEST_F(ProgramStartTest, starts_whose_window_closes_before_their_paths_say_so_in_their_language) {
  tree.File("w/a.bak");
  const pid_t window = Start(program);
  ASSERT_TRUE(WaitUntilUp(window));
  // One start's path is asked about, the other's waits behind it; each
  // start speaks the language of its own locale.
  locale = "LANG=ja_JP.UTF-8";
  const std::string askedErr = tree.Path("asked.err");
  const pid_t asked = Start(program, nullptr, {tree.Path("w")}, {}, askedErr);
  EXPECT_EQ(WaitExit(asked, kStaysWait), std::nullopt) << "it waits for the answer";
  locale = "LANG=C";
  const std::string behindErr = tree.Path("behind.err");
  const pid_t behind = Start(program, nullptr, {tree.Path("w")}, {}, behindErr);
  EXPECT_EQ(WaitExit(behind, kStaysWait), std::nullopt) << "it waits behind the question";
  locale = "LANG=C.UTF-8";

  kill(window, SIGTERM);
  EXPECT_EQ(WaitExit(window), 0);
  EXPECT_EQ(WaitExit(asked), 2);
  EXPECT_EQ(WaitExit(behind), 2);
  EXPECT_EQ(FileBytes(askedErr), "baksweep: " + tree.Path("w") +
                                     ": 順番が来る前にｳｨﾝﾄﾞｳが閉じられたため掃除しませんでした\n");
  EXPECT_EQ(FileBytes(behindErr),
            "baksweep: " + tree.Path("w") + ": not cleaned: the window closed before its turn\n");
  EXPECT_TRUE(tree.Exists("w/a.bak"));
}

TEST_F(ProgramStartTest, a_handed_path_that_names_no_place_is_answered_not_there_and_never_asked) {
  tree.File("w/a.bak");
  const pid_t window = Start(program);
  ASSERT_TRUE(WaitUntilUp(window));
  // "not there", and nothing of it cleaned, removed or counted.
  const std::string notThere = std::string("TE\x02", 3) + std::string(12 + 32, '\0');
  // The part before the NUL is a folder with a file to clean.
  const std::string paths[] = {tree.Path("w") + std::string("\0/elsewhere", 11), "w"};
  for (const std::string& path : paths) {
    SCOPED_TRACE(path);
    std::string message = "BSW2";
    for (int shift = 24; shift >= 0; shift -= 8)
      message += static_cast<char>((path.size() >> shift) & 0xFF);
    EXPECT_EQ(SendRaw(message + path), notThere) << "answered at once: no question waits for it";
  }
  // Nothing waits in the window: a real start behind them is answered, in
  // its own language.
  locale = "LANG=ja_JP.UTF-8";
  const std::string err = tree.Path("gone.err");
  EXPECT_EQ(WaitExit(Start(program, nullptr, {tree.Path("gone")}, {}, err)), 2);
  EXPECT_EQ(FileBytes(err),
            "baksweep: " + tree.Path("gone") + ": そのようなﾌｧｲﾙやﾌｫﾙﾀﾞはありません\n");
  EXPECT_TRUE(tree.Exists("w/a.bak"));
  kill(window, SIGTERM);
  EXPECT_EQ(WaitExit(window), 0);
}

TEST_F(ProgramStartTest, a_window_that_does_not_take_a_message_in_time_never_carries_it_out) {
  tree.File("w/a.bak");
  const pid_t window = Start(program);
  ASSERT_TRUE(WaitUntilUp(window));
  kill(window, SIGSTOP);
  const std::string err = tree.Path("sender.err");
  const auto sent = Clock::now();
  const pid_t sender = Start(program, nullptr, {tree.Path("w")}, {}, err);
  EXPECT_EQ(WaitExit(sender), 1);
  EXPECT_LT(Clock::now() - sent, std::chrono::seconds(25)) << "a few seconds, not a long wait";
  EXPECT_EQ(FileBytes(err), "baksweep: a window for this list file is open but does not answer\n");
  // In the start's own language, as the command line speaks.
  locale = "LANG=ja_JP.UTF-8";
  const std::string japaneseErr = tree.Path("japanese.err");
  EXPECT_EQ(WaitExit(Start(program, nullptr, {tree.Path("w")}, {}, japaneseErr)), 1);
  EXPECT_EQ(FileBytes(japaneseErr),
            "baksweep: この拡張子リストのｳｨﾝﾄﾞｳは開いていますが応答しません\n");
  locale = "LANG=C.UTF-8";

  kill(window, SIGCONT);
  // Awake, the window finds that start gone and asks nothing: the next
  // request is answered at once, not held behind a question.
  EXPECT_EQ(WaitExit(Start(program, nullptr, {tree.Path("gone")})), 2);
  EXPECT_TRUE(tree.Exists("w/a.bak"));
  kill(window, SIGTERM);
  EXPECT_EQ(WaitExit(window), 0);
}

TEST_F(ProgramStartTest, a_key_left_by_a_killed_window_never_blocks_the_next_start) {
  const pid_t killed = Start(program);
  ASSERT_TRUE(WaitUntilUp(killed));
  kill(killed, SIGKILL);
  ASSERT_EQ(WaitExit(killed), -SIGKILL);
  ASSERT_EQ(Sockets().size(), 1u) << "the socket is left behind";

  const pid_t next = Start(program);
  ASSERT_TRUE(WaitUntilUp(next)) << "the next start opens its window";
  EXPECT_EQ(WaitExit(Start(program)), 0) << "and takes hand-overs";
  EXPECT_EQ(WaitExit(next, kStaysWait), std::nullopt);
  kill(next, SIGTERM);
  EXPECT_EQ(WaitExit(next), 0);
  EXPECT_EQ(FileBytes(list), kDefaultFile);
}

TEST_F(ProgramStartTest, starts_at_the_same_moment_open_one_window) {
  constexpr int kStarts = 4;
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    int gate[2];
    ASSERT_EQ(pipe2(gate, O_CLOEXEC), 0);
    std::vector<pid_t> pids;
    for (int i = 0; i < kStarts; ++i) pids.push_back(Start(program, gate));
    close(gate[0]);
    close(gate[1]);  // all of them go

    // Those that hand over end; the window stays.
    std::vector<pid_t> running = pids;
    int handedOver = 0;
    const auto deadline = Clock::now() + kExitWait;
    while (running.size() > 1 && Clock::now() < deadline) {
      for (auto it = running.begin(); it != running.end();) {
        const std::optional<int> exit = WaitExit(*it, std::chrono::milliseconds(0));
        if (exit && *exit == 0) ++handedOver;
        it = exit ? running.erase(it) : it + 1;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_EQ(running.size(), 1u);
    EXPECT_EQ(WaitExit(running[0], kStaysWait), std::nullopt) << "the window stays";
    EXPECT_EQ(handedOver, kStarts - 1);
    for (const pid_t pid : running) {
      ASSERT_TRUE(WaitUntilUp(pid));
      kill(pid, SIGTERM);
      EXPECT_EQ(WaitExit(pid), 0);
    }
  }
}

TEST_F(ProgramStartTest, signals_that_end_a_terminals_program_close_the_window_and_save) {
  struct Case {
    const char* name;
    int signal;
  };
  const Case cases[] = {
      {"SIGHUP: the terminal was closed", SIGHUP},
      {"SIGQUIT: Ctrl+\\ in the terminal", SIGQUIT},
      {"SIGTERM: the desktop logs out", SIGTERM},
      {"SIGINT: Ctrl+C in the terminal", SIGINT},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.name);
    tree.File("program/bak.lst", "TMP\ttrue\r\n");
    const pid_t pid = Start(program);
    ASSERT_TRUE(WaitUntilUp(pid));
    kill(pid, t.signal);
    EXPECT_EQ(WaitExit(pid), 0) << "a normal end, not death by the signal";
    EXPECT_EQ(FileBytes(list), "tmp\tTrue\r\n\r\n") << "the list is saved";
  }
}

// A logout (SIGTERM) or Ctrl+C (SIGINT) while a box is open: the box goes
// as its No (or its OK), nothing is cleaned, and the window closes and
// saves its list as at any other time.
TEST_F(ProgramStartTest, a_signal_while_a_box_is_open_answers_it_no_and_saves_the_list) {
  struct Case {
    const char* name;
    const char* path;  // given to the program
    int signal;
  };
  const Case cases[] = {
      {"the question before a given folder is cleaned, SIGTERM", "w", SIGTERM},
      {"the question before a given folder is cleaned, SIGINT", "w", SIGINT},
      {"the question before a given file is cleaned, SIGTERM", "w/a.tmp", SIGTERM},
      {"a given path that is not there, SIGTERM", "gone", SIGTERM},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.name);
    tree.File("program/bak.lst", "TMP\ttrue\r\n");
    tree.File("w/a.tmp");
    tree.File("w/sub/b.tmp");
    const pid_t pid = Start(program, nullptr, {tree.Path(t.path)});
    ASSERT_TRUE(WaitUntilUp(pid));
    ASSERT_TRUE(WaitUntilWaitingForUser(pid));
    kill(pid, t.signal);
    EXPECT_EQ(WaitExit(pid), 0) << "a normal end, not death by the signal";
    EXPECT_EQ(FileBytes(list), "tmp\tTrue\r\n\r\n") << "the list is saved";
    EXPECT_TRUE(tree.Exists("w/a.tmp")) << "no run after the box";
    EXPECT_TRUE(tree.Exists("w/sub/b.tmp"));
  }
}

// Installed by cmake under a prefix of the test's own, and staged into a
// DESTDIR as a package build does; as root, the prefix's bin folder is
// writable, and still the list goes to the settings folder.
TEST_F(ProgramStartTest, an_installed_program_keeps_its_list_in_the_settings_folder) {
  struct Case {
    const char* name;
    std::string command;
    std::string installed;
  };
  const std::string prefix = tree.Path("prefix"), stage = tree.Path("stage");
  const Case cases[] = {
      {"a prefix",
       "'" BAKSWEEP_CMAKE "' --install '" BAKSWEEP_BUILD_DIR "' --prefix '" + prefix + "'",
       prefix + "/bin/baksweep"},
      {"a DESTDIR",
       "DESTDIR='" + stage + "' '" BAKSWEEP_CMAKE "' --install '" BAKSWEEP_BUILD_DIR "'",
       stage + BAKSWEEP_INSTALL_FULL_BINDIR "/baksweep"},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.name);
    ASSERT_EQ(std::system((t.command + " > /dev/null").c_str()), 0);
    const pid_t pid = Start(t.installed);
    ASSERT_TRUE(WaitUntilUp(pid));
    kill(pid, SIGTERM);
    EXPECT_EQ(WaitExit(pid), 0);
    EXPECT_EQ(FileBytes(tree.Path("config/baksweep/bak.lst")), kDefaultFile);
    const std::string bin = t.installed.substr(0, t.installed.rfind('/'));
    EXPECT_FALSE(FileBytes(bin + "/bak.lst").has_value()) << "nothing beside the installed program";
    TempTree::RemoveAll(tree.Path("config"));
  }
}

}  // namespace
