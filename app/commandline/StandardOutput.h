// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

// Standard output, checked: a write or a close that fails (a full disk, a
// closed descriptor) is remembered with its reason, and nothing more is
// written. A closed pipe is left to SIGPIPE, as for other tools; where that
// signal is ignored, it fails like any other write.
class StandardOutput {
 public:
  // Looks at the standard descriptors before anything else opens a file: a
  // closed one is held on /dev/null, so that no file the run opens (a trash
  // record) takes its number and the program's output.
  StandardOutput();
  StandardOutput(const StandardOutput&) = delete;
  StandardOutput& operator=(const StandardOutput&) = delete;

  // Whether standard output was closed when the program started.
  bool WasClosed() const { return wasClosed_; }

  // Each write goes out at once (a listing as it goes, or to a terminal),
  // instead of in large blocks.
  void SetLineByLine(bool lineByLine) { lineByLine_ = lineByLine; }

  // False once a write has failed.
  bool Write(std::string_view bytes);
  // Writes what is held back and closes standard output; false when that or
  // any write before failed.
  bool Finish();

  // The errno of the failure; 0 when there was none.
  int Error() const { return error_; }

 private:
  bool Flush();

  bool wasClosed_ = false;
  bool lineByLine_ = false;
  bool used_ = false;
  int error_ = 0;
  std::string held_;
};
