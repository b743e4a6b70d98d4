#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

// The real program, run as a user runs it: arguments as bytes (a name that is
// not UTF-8 included), the test's environment changed by `env` ("NAME=value"
// sets a variable, "NAME" alone removes it), standard output and standard
// error read apart.
class ProgramRun {
 public:
  ProgramRun(const std::string& program, const std::vector<std::string>& args,
             const std::vector<std::string>& env);
  ~ProgramRun();
  ProgramRun(const ProgramRun&) = delete;
  ProgramRun& operator=(const ProgramRun&) = delete;

  pid_t Pid() const { return pid_; }
  // Reads its output until it ends; false when it did not end in time (it is
  // then killed).
  bool Wait(int timeoutMs = 60000);

  int exitCode = -1;  // 128 + the signal when a signal ended it
  std::string out;
  std::string err;

 private:
  pid_t pid_ = -1;
  int outFd_ = -1;
  int errFd_ = -1;
};
