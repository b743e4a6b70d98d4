// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <sys/types.h>

#include <QString>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

// A desktop of a test's own where the real program's window and message
// boxes can be read and answered as a screen reader does it: a virtual X
// screen (Xvfb), a session bus, and behind it the accessibility bus of
// AT-SPI, which Qt's bridge joins. Everything it starts ends with it.
class AccessibleDesktop {
 public:
  AccessibleDesktop();
  ~AccessibleDesktop();
  AccessibleDesktop(const AccessibleDesktop&) = delete;
  AccessibleDesktop& operator=(const AccessibleDesktop&) = delete;

  // Whether the screen and the bus are up; why not, when they are not.
  bool Ready() const { return error_.empty(); }
  const std::string& Error() const { return error_; }

  // What a program's environment needs to open its windows here, readable.
  std::vector<std::string> Environment() const;

  // The texts of the message boxes that the program with process id pid
  // shows, in their order, each answered with its only button, until
  // done() says the program is past them; stops after `wait` all the same.
  std::vector<QString> AnswerBoxes(pid_t pid, const std::function<bool()>& done,
                                   std::chrono::seconds wait);

 private:
  std::string folder_;  // the bus's runtime folder
  std::string display_;
  std::string sessionBus_;
  std::vector<pid_t> groups_;  // Xvfb, and the bus with all it started
  std::string error_;
};
