// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

// Where the program's standard streams go: by default both are pipes the
// test reads.
struct ProgramStreams {
  // A file opened for writing in place of the output pipe ("/dev/full").
  std::string outFile;
  // Standard output closed, as `>&-` leaves it.
  bool outClosed = false;
  // Standard error on a pseudo-terminal (raw: its bytes come as written) of
  // this many columns.
  bool errOnTerminal = false;
  unsigned short terminalColumns = 80;
  // SIGPIPE ignored, as some parents leave it; otherwise its default.
  bool ignoreSigpipe = false;
};

// The real program, run as a user runs it: arguments as bytes (a name that is
// not UTF-8 included), the test's environment changed by `env` ("NAME=value"
// sets a variable, "NAME" alone removes it), standard output and standard
// error read apart.
class ProgramRun {
 public:
  ProgramRun(const std::string& program, const std::vector<std::string>& args,
             const std::vector<std::string>& env, const ProgramStreams& streams = {});
  ~ProgramRun();
  ProgramRun(const ProgramRun&) = delete;
  ProgramRun& operator=(const ProgramRun&) = delete;

  pid_t Pid() const { return pid_; }
  // Reads its output until it ends; false when it did not end in time (it is
  // then killed).
  bool Wait(int timeoutMs = 60000);

  // Waits, reading standard error alone (standard output fills and holds
  // the program up), until `err` holds `text`; false when it did not in
  // time or the program ended first.
  bool WaitForErr(const std::string& text, int timeoutMs = 60000);
  // Waits until standard output has something to read, without reading it.
  bool WaitForOut(int timeoutMs = 60000);
  // Waits until a thread of the program waits in a write to its standard
  // output, the pipe being full: it stays there until the test reads.
  bool WaitUntilHeldByOut(int timeoutMs = 60000);
  // Reads at most `bytes` of standard output (waiting for them a little),
  // and whatever standard error holds; false once standard output has
  // ended.
  bool ReadOut(std::size_t bytes);
  // The test stops reading: the program's next write meets a closed pipe.
  void CloseOut();

  int exitCode = -1;      // 128 + the signal when a signal ended it
  int endedBySignal = 0;  // the signal that ended it; 0 when it exited
  std::string out;
  std::string err;

 private:
  bool ReadErrFor(int timeoutMs);

  pid_t pid_ = -1;
  int outFd_ = -1;
  int errFd_ = -1;
};

// Whether the process has taken `signal`: it is pending no more (a program
// that takes its signals by a descriptor leaves them pending until read).
bool SignalTaken(pid_t pid, int signal);
