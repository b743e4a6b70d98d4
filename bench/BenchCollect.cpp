// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

// The folder collection alone: the walk of a whole-tree run over FOLDER, and
// a read of every entry of its result as the run reads them. Reports the time
// and the number of folders found.
#include <chrono>
#include <cstdio>
#include <string>

#include "cleaning/FolderTree.h"
#include "platform/files/PosixFileSystem.h"
#include "platform/interfaces/MessageBoxService.h"
#include "platform/messages/MessageText.h"

namespace {

class NoBoxes : public MessageBoxService {
 public:
  MsgAnswer Show(const Message& message, MsgStyle) override {
    std::fprintf(stderr, "message: %s\n", InWindow(message).toUtf8().constData());
    shown = true;
    return MsgAnswer::kOk;
  }
  bool shown = false;
};

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
    return 2;
  }
  PosixFileSystem fs;
  NoBoxes boxes;
  FolderTree walk(fs, boxes);
  const auto start = std::chrono::steady_clock::now();
  walk.Collect(argv[1]);
  std::size_t bytes = 0;
  const std::size_t n = walk.folders.ListCount();
  for (std::size_t i = 0; i < n; ++i) bytes += walk.folders.List(i).size();
  const auto ns =
      std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - start)
          .count();
  std::printf("elapsed_ns %lld\nfolders %zu\n", static_cast<long long>(ns), n);
  return boxes.shown || bytes == 0 ? 1 : 0;
}
