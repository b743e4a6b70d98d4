// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/TempTree.h"

// The real program, killed with SIGKILL at random moments of its shut-down
// save, many times: bak.lst must always read as the old list or the new one,
// never as a part of either.

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kEntries = 10000;
constexpr int kRounds = 25;
constexpr auto kTimeBudget = std::chrono::seconds(40);
// A save syncs the disk; on a machine busy with other writes that can take
// long, and a slow round is no failure of the save.
constexpr int kWaitMs = 60000;

void WriteAll(const std::string& path, const std::string& bytes) {
  const std::string temp = path + ".test";
  std::ofstream(temp, std::ios::binary) << bytes;
  ASSERT_EQ(std::rename(temp.c_str(), path.c_str()), 0);
}

// The hidden files a save writes before it renames one over bak.lst; a kill
// in the middle of the save leaves one behind.
int RemoveLeftovers(const std::string& folder) {
  int count = 0;
  for (const auto& e : std::filesystem::directory_iterator(folder)) {
    const std::string name = e.path().filename().string();
    if (name.rfind(".bak.lst", 0) == 0) {
      std::filesystem::remove(e.path());
      ++count;
    }
  }
  return count;
}

// The program's copy, run offscreen in its own folder.
pid_t Start(const std::string& program) {
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e)
    if (std::strncmp(*e, "QT_QPA_PLATFORM=", 16) != 0) env.emplace_back(*e);
  env.emplace_back("QT_QPA_PLATFORM=offscreen");
  std::vector<char*> envp;
  for (auto& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  std::string arg0 = program;
  char* argv[] = {arg0.data(), nullptr};
  const pid_t pid = fork();
  if (pid == 0) {
    const int null = open("/dev/null", O_RDWR);
    dup2(null, 1);
    dup2(null, 2);
    execve(program.c_str(), argv, envp.data());
    _exit(127);
  }
  return pid;
}

// The program has set up its handling of SIGTERM: from now on the signal
// closes the window instead of ending the program on the spot.
bool WaitUntilItHandlesSigterm(pid_t pid) {
  const auto deadline = Clock::now() + std::chrono::seconds(60);
  const std::string status = "/proc/" + std::to_string(pid) + "/status";
  while (Clock::now() < deadline) {
    std::ifstream in(status);
    std::string line;
    while (std::getline(in, line)) {
      if (line.rfind("SigCgt:", 0) != 0) continue;
      const unsigned long long caught = std::stoull(line.substr(7), nullptr, 16);
      if (caught & (1ull << (SIGTERM - 1))) return true;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return false;
}

// Events read from the watch but not yet looked at: one read can bring the
// start and the end of a save at once, when the test is scheduled late on a
// busy machine, and the end must still be there for the next wait.
std::deque<std::pair<uint32_t, std::string>> g_pending;

// Waits for an event of the watched folder that `wanted` takes.
template <typename Wanted>
bool WaitForEvent(int inotifyFd, Wanted wanted, int timeoutMs) {
  const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
  alignas(inotify_event) char buffer[8192];
  for (;;) {
    while (!g_pending.empty()) {
      const auto [mask, name] = g_pending.front();
      g_pending.pop_front();
      if (wanted(mask, name)) return true;
    }
    if (Clock::now() >= deadline) return false;
    pollfd p{inotifyFd, POLLIN, 0};
    const int left = static_cast<int>(
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count());
    if (poll(&p, 1, left > 0 ? left : 0) <= 0) continue;
    const ssize_t n = read(inotifyFd, buffer, sizeof buffer);
    for (ssize_t at = 0; at < n;) {
      const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
      if (event->len) g_pending.emplace_back(event->mask, std::string(event->name));
      at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
    }
  }
}

// The save has begun: its new file beside bak.lst made, or bak.lst itself
// written. (The window's lock file, made at its start, is no part of it.)
bool SaveBegins(uint32_t mask, const std::string& name) {
  return ((mask & IN_CREATE) && name.rfind(".bak.lst", 0) == 0) ||
         ((mask & IN_MODIFY) && name == "bak.lst");
}
// The save is over: a file renamed to bak.lst, or bak.lst written and closed.
bool SaveEnds(uint32_t mask, const std::string& name) {
  return (mask & (IN_MOVED_TO | IN_CLOSE_WRITE)) && name == "bak.lst";
}

void Drain(int inotifyFd) {
  g_pending.clear();
  char buffer[8192];
  while (read(inotifyFd, buffer, sizeof buffer) > 0) {
  }
}

TEST(ListFileCrashTest, a_save_killed_at_any_moment_leaves_the_old_list_or_the_new_one) {
  TempTree tree;
  const std::string program = tree.Path("baksweep");
  std::filesystem::copy_file(BAKSWEEP_PROGRAM, program);
  const std::string list = tree.Path("bak.lst");

  // Written as a person might: upper case, "yes" for checked. The program
  // reads every line through its registration and saves its own form, so
  // the two lists differ in every line.
  std::string oldList, newList;
  for (int i = 0; i < kEntries; ++i) {
    char line[32];
    std::snprintf(line, sizeof line, "EXT%05d\tyes\r\n", i);
    oldList += line;
    std::snprintf(line, sizeof line, "ext%05d\tTrue\r\n", i);
    newList += line;
  }
  newList += "\r\n";

  const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  ASSERT_GE(watch, 0);
  ASSERT_GE(inotify_add_watch(watch, tree.Root().c_str(),
                              IN_CREATE | IN_MODIFY | IN_MOVED_TO | IN_CLOSE_WRITE),
            0);

  // One undisturbed shut-down first: the new list as the program writes it,
  // and how long its save takes, from the new file to the rename.
  WriteAll(list, oldList);
  Drain(watch);
  pid_t pid = Start(program);
  ASSERT_TRUE(WaitUntilItHandlesSigterm(pid));
  kill(pid, SIGTERM);
  ASSERT_TRUE(WaitForEvent(watch, SaveBegins, kWaitMs));
  const auto saveStart = Clock::now();
  ASSERT_TRUE(WaitForEvent(watch, SaveEnds, kWaitMs));
  const auto saveTime = Clock::now() - saveStart;
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  ASSERT_EQ(FileBytes(list), newList);
  EXPECT_EQ(RemoveLeftovers(tree.Root()), 0);

  // Then kills at random moments from the start of the save to its end.
  const auto window = std::max<Clock::duration>(saveTime, std::chrono::microseconds(200));
  std::mt19937 random(std::random_device{}());
  std::uniform_int_distribution<long long> delay(
      0, std::chrono::duration_cast<std::chrono::microseconds>(window).count());
  int rounds = 0, readOld = 0, readNew = 0, killedMidSave = 0;
  const auto end = Clock::now() + kTimeBudget;
  while (rounds < kRounds && Clock::now() < end) {
    ++rounds;
    WriteAll(list, oldList);
    Drain(watch);
    pid = Start(program);
    ASSERT_TRUE(WaitUntilItHandlesSigterm(pid));
    kill(pid, SIGTERM);
    ASSERT_TRUE(WaitForEvent(watch, SaveBegins, kWaitMs));
    std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
    kill(pid, SIGKILL);
    ASSERT_EQ(waitpid(pid, &status, 0), pid);

    const std::string now = FileBytes(list).value_or(std::string());
    const bool isOld = now == oldList, isNew = now == newList;
    EXPECT_TRUE(isOld || isNew) << "round " << rounds << ": " << now.size() << " bytes";
    readOld += isOld;
    readNew += isNew;
    // Killed before the new list was in place: the save had begun.
    if (WIFSIGNALED(status) && !isNew) ++killedMidSave;
    RemoveLeftovers(tree.Root());
  }
  close(watch);
  RecordProperty("rounds", rounds);
  RecordProperty("read_old", readOld);
  RecordProperty("read_new", readNew);
  RecordProperty("killed_mid_save", killedMidSave);
  std::printf("%d rounds, save %lld us: old list %d times, new list %d times, %d kills mid-save\n",
              rounds,
              static_cast<long long>(
                  std::chrono::duration_cast<std::chrono::microseconds>(saveTime).count()),
              readOld, readNew, killedMidSave);
  EXPECT_GE(rounds, 5);
  EXPECT_GT(killedMidSave, 0) << "no kill landed inside a save";
}

}  // namespace
