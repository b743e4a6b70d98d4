// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/ProgramRun.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <sys/syscall.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <thread>

// Starts a program as a child and keeps the reading ends of its output, stderr being a pipe or a
// pseudo-terminal. The reading methods append what arrives to out and err, and set a descriptor to
// -1 once its stream has ended, which the others check before they use it. Wait drains both
// streams, then reaps the child and sets exitCode, which the destructor goes by. What the streams
// cannot show, a thread held by a full pipe or a signal still pending, is read from /proc.
extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// Never negative, because poll takes a negative timeout as no limit at all.
int MillisecondsLeft(Clock::time_point deadline) {
  const auto left =
      std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
  return left > 0 ? static_cast<int>(left) : 0;
}

// Appends what `fd` has to `to`; closes it at its end (a terminal whose
// other side has closed says EIO).
void ReadSome(int& fd, std::string& to, std::size_t most = 65536) {
  char buffer[65536];
  const ssize_t n = read(fd, buffer, std::min(most, sizeof buffer));
  // An interrupted read fits neither branch: the descriptor stays open for the next call.
  if (n > 0) {
    to.append(buffer, static_cast<std::size_t>(n));
  } else if (n == 0 || errno != EINTR) {
    close(fd);
    fd = -1;
  }
}

}  // namespace

ProgramRun::ProgramRun(const std::string& program, const std::vector<std::string>& args,
                       const std::vector<std::string>& env, const ProgramStreams& streams) {
  // Keyed by name, so a change replaces the inherited value: "LANG=C" sets it, "LANG=" leaves it
  // empty, and a bare "LANG" removes it.
  std::map<std::string, std::string> vars;
  for (char** e = environ; *e; ++e) {
    const char* eq = std::strchr(*e, '=');
    if (eq) vars[std::string(*e, static_cast<std::size_t>(eq - *e))] = eq + 1;
  }
  for (const std::string& change : env) {
    const auto eq = change.find('=');
    if (eq == std::string::npos)
      vars.erase(change);
    else
      vars[change.substr(0, eq)] = change.substr(eq + 1);
  }
  std::vector<std::string> envStrings;
  for (const auto& [name, value] : vars) envStrings.push_back(name + "=" + value);
  std::vector<char*> envp;
  // The pointers lead into envStrings, which must not grow from here on.
  for (auto& e : envStrings) envp.push_back(e.data());
  envp.push_back(nullptr);
  std::vector<std::string> argStrings{program};
  argStrings.insert(argStrings.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (auto& a : argStrings) argv.push_back(a.data());
  argv.push_back(nullptr);

  int outPipe[2], errPipe[2];
  if (pipe2(outPipe, O_CLOEXEC) != 0) return;
  if (streams.errOnTerminal) {
    termios raw{};
    // Raw mode keeps the terminal from turning "\n" into "\r\n" in what the test reads.
    cfmakeraw(&raw);
    winsize size{};
    size.ws_row = 24;
    size.ws_col = streams.terminalColumns;
    if (openpty(&errPipe[0], &errPipe[1], nullptr, &raw, &size) != 0) return;
    fcntl(errPipe[0], F_SETFD, FD_CLOEXEC);
    fcntl(errPipe[1], F_SETFD, FD_CLOEXEC);
  } else if (pipe2(errPipe, O_CLOEXEC) != 0) {
    return;
  }
  const int outFile =
      streams.outFile.empty() ? -1 : open(streams.outFile.c_str(), O_WRONLY | O_CLOEXEC);
  pid_ = fork();
  if (pid_ == 0) {
    const int null = open("/dev/null", O_RDONLY);
    dup2(null, 0);
    dup2(errPipe[1], 2);
    if (streams.outClosed)
      close(1);
    else
      dup2(outFile >= 0 ? outFile : outPipe[1], 1);
    // An ignored signal stays ignored across execve, and so does the signal mask; both are set
    // here so that the program does not inherit the test's.
    signal(SIGPIPE, streams.ignoreSigpipe ? SIG_IGN : SIG_DFL);
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    execve(program.c_str(), argv.data(), envp.data());
    _exit(127);
  }
  if (outFile >= 0) close(outFile);
  // While the parent held a writing end, reading would never come to the end of the stream.
  close(outPipe[1]);
  close(errPipe[1]);
  outFd_ = outPipe[0];
  errFd_ = errPipe[0];
}

ProgramRun::~ProgramRun() {
  // After Wait the pid is reaped and may belong to another process, so it is signalled only while
  // exitCode is negative.
  if (pid_ > 0 && exitCode < 0) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  if (outFd_ >= 0) close(outFd_);
  if (errFd_ >= 0) close(errFd_);
}

bool ProgramRun::Wait(int timeoutMs) {
  if (pid_ <= 0) return false;
  const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
  bool timedOut = false;
  while (outFd_ >= 0 || errFd_ >= 0) {
    // Both streams are polled together, so the child cannot block on one while the other is
    // awaited. poll skips an entry whose descriptor is -1.
    pollfd fds[2] = {{outFd_, POLLIN, 0}, {errFd_, POLLIN, 0}};
    const int left = MillisecondsLeft(deadline);
    if (left <= 0) {
      timedOut = true;
      break;
    }
    if (poll(fds, 2, left) < 0) continue;
    if (outFd_ >= 0 && (fds[0].revents & (POLLIN | POLLHUP | POLLERR))) ReadSome(outFd_, out);
    if (errFd_ >= 0 && (fds[1].revents & (POLLIN | POLLHUP | POLLERR))) ReadSome(errFd_, err);
  }
  if (timedOut) kill(pid_, SIGKILL);
  int status = 0;
  waitpid(pid_, &status, 0);
  // Death by a signal is told as a shell tells it: SIGKILL, 9, gives 137.
  exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  endedBySignal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
  return !timedOut;
}

// True means that a read was tried, not that text came: the end of the stream counts too.
bool ProgramRun::ReadErrFor(int timeoutMs) {
  pollfd fds[1] = {{errFd_, POLLIN, 0}};
  if (errFd_ < 0 || poll(fds, 1, timeoutMs) <= 0) return false;
  ReadSome(errFd_, err);
  return true;
}

// Searches everything gathered so far, so text that came earlier, or in two pieces, is found.
bool ProgramRun::WaitForErr(const std::string& text, int timeoutMs) {
  const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
  while (err.find(text) == std::string::npos) {
    const int left = MillisecondsLeft(deadline);
    if (left <= 0 || errFd_ < 0) return false;
    ReadErrFor(left);
  }
  return true;
}

// Takes nothing from the pipe, so a full one stays full.
bool ProgramRun::WaitForOut(int timeoutMs) {
  pollfd fds[1] = {{outFd_, POLLIN, 0}};
  return outFd_ >= 0 && poll(fds, 1, timeoutMs) > 0;
}

// Reads once, at most `bytes`, which must be above 0: a read of none looks like the end. Stderr is
// emptied as well, and the result tells whether stdout is still open.
bool ProgramRun::ReadOut(std::size_t bytes) {
  pollfd fds[1] = {{outFd_, POLLIN, 0}};
  if (outFd_ >= 0 && poll(fds, 1, 100) > 0) ReadSome(outFd_, out, bytes);
  while (ReadErrFor(0)) {
  }
  return outFd_ >= 0;
}

namespace {

std::string FirstLine(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::string line;
  std::getline(in, line);
  return line;
}

// A thread asleep in write(1, ...) on a full pipe, not one that is only
// passing through a write.
bool WaitsWritingOut(const std::filesystem::path& task) {
  // The file holds the call's number, then its arguments in hex; for a running thread it is the
  // one word "running", which fails the parse.
  std::istringstream call(FirstLine(task / "syscall"));
  std::string number, fd;
  if (!(call >> number >> fd) || number != std::to_string(SYS_write) || fd != "0x1") return false;
  const std::string stat = FirstLine(task / "stat");
  // The thread's name stands in parentheses and may hold one itself, so the last one is sought;
  // the state follows it, S for asleep.
  const auto name = stat.rfind(')');
  if (name == std::string::npos || stat.compare(name, 3, ") S") != 0) return false;
  // Where the kernel tells what it sleeps on, that is the pipe.
  const std::string on = FirstLine(task / "wchan");
  return on.empty() || on == "0" || on.find("pipe_write") != std::string::npos;
}

}  // namespace

bool ProgramRun::WaitUntilHeldByOut(int timeoutMs) {
  const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
  const std::filesystem::path tasks = "/proc/" + std::to_string(pid_) + "/task";
  while (MillisecondsLeft(deadline) > 0) {
    std::error_code ec;
    // Any thread may be the writer, so each is looked at.
    for (const auto& task : std::filesystem::directory_iterator(tasks, ec))
      if (WaitsWritingOut(task.path())) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return false;
}

// With no reader left, the program's next write to this pipe fails with SIGPIPE or EPIPE.
void ProgramRun::CloseOut() {
  if (outFd_ >= 0) close(outFd_);
  outFd_ = -1;
}

bool SignalTaken(pid_t pid, int signal) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/status");
  // Signal n is bit n - 1 of the hex masks: SIGINT, 2, is 0x2. One mask is for the whole process,
  // the other for its main thread.
  const unsigned long long bit = 1ull << (signal - 1);
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("ShdPnd:", 0) == 0 || line.rfind("SigPnd:", 0) == 0) {
      if (std::stoull(line.substr(7), nullptr, 16) & bit) return false;
    }
  }
  return true;
}
