// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/ChildProcess.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>

extern char** environ;

ProgramResult RunProgram(const std::vector<std::string>& argv,
                         const std::vector<std::string>& setEnv, const std::string& input,
                         int seconds) {
  ProgramResult result;
  int in[2], out[2];
  if (argv.empty() || pipe(in) != 0) return result;
  if (pipe(out) != 0) {
    close(in[0]);
    close(in[1]);
    return result;
  }
  // Everything the child needs is made before the fork: after it, only
  // calls that are safe in a copy of a process with threads.
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  std::vector<char*> env;
  for (char** e = environ; *e; ++e) {
    const std::string entry = *e;
    bool replaced = false;
    // The comparison covers the name with its '=', so PATH=/x replaces PATH=/usr/bin but leaves
    // PATHEXT=1 alone.
    for (const std::string& assignment : setEnv)
      replaced |=
          entry.compare(0, assignment.find('=') + 1, assignment, 0, assignment.find('=') + 1) == 0;
    if (!replaced) env.push_back(*e);
  }
  for (const std::string& assignment : setEnv) env.push_back(const_cast<char*>(assignment.c_str()));
  env.push_back(nullptr);
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(in[0], 0);
    dup2(out[1], 1);
    dup2(out[1], 2);
    close(in[0]);
    close(in[1]);
    close(out[0]);
    close(out[1]);
    execvpe(args[0], args.data(), env.data());
    // Reached only when exec fails; 127 is a shell's status for a command not found, and _exit
    // skips the exit handlers copied from the parent.
    _exit(127);
  }
  close(in[0]);
  close(out[1]);
  if (pid < 0) {
    close(in[1]);
    close(out[0]);
    return result;
  }
  // The input is small: it fits the pipe, so writing it first cannot block.
  if (!input.empty()) {
    const ssize_t n = write(in[1], input.data(), input.size());
    (void)n;  // a program that reads nothing gets nothing
  }
  close(in[1]);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  char buffer[4096];
  for (;;) {
    // Worked out anew on each pass, so output that trickles in cannot stretch the total time.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                          deadline - std::chrono::steady_clock::now())
                          .count();
    if (left <= 0) {
      kill(pid, SIGKILL);
      break;
    }
    pollfd p{out[0], POLLIN, 0};
    if (poll(&p, 1, static_cast<int>(left)) <= 0) continue;
    const ssize_t n = read(out[0], buffer, sizeof buffer);
    if (n <= 0) break;
    result.output.append(buffer, static_cast<std::size_t>(n));
  }
  close(out[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  // A child ended by a signal, such as the SIGKILL above, has no exit status and gives -1.
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}
