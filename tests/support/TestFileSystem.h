// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "platform/files/PosixFileSystem.h"

// A file system whose program folder is a test's own folder, so that the
// list file a test window reads and writes is the test's. A test can make
// the replacing of files fail, as a full disk would.
class TestFileSystem : public PosixFileSystem {
 public:
  std::string ProgramFolder() const override { return programFolder; }
  bool ReplaceFile(const std::string& path, const std::string& bytes) override {
    ++replaceCalls;
    return !failReplace && PosixFileSystem::ReplaceFile(path, bytes);
  }
  std::string programFolder = "/nonexistent";
  bool failReplace = false;
  int replaceCalls = 0;
};
