// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

// A program built from the logic library alone: what it needs at run time is
// what the logic needs. It lists the folder it is given, as a run would.
#include <cstdio>

#include "platform/files/FileListing.h"
#include "platform/files/PosixFileSystem.h"

int main(int argc, char** argv) {
  PosixFileSystem fs;
  FileListing listing(fs);
  if (argc < 2 || !listing.SetPath(argv[1])) return 2;
  std::printf("%zu\n", listing.ListCount());
  return 0;
}
