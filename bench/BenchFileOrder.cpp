// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

// What File1's name order costs on a folder of many files: makes a folder
// of COUNT files (default 200,000) under FOLDER, with names as a user's
// folder holds them, then times, REPS times each (median):
//   read     the folder's listing alone, in the file system's order;
//   listing  what File1 does at every re-read: the listing, the pattern
//            ("*", every file) and the sort;
//   sort     the sort alone, of the names already read.
//   bench_file_order FOLDER [COUNT] [REPS]
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/files/FileListing.h"
#include "platform/files/PosixFileSystem.h"
#include "platform/text/FileNameOrder.h"

namespace {

using Clock = std::chrono::steady_clock;

// Photo, office and backup names with numbers, Japanese names, and a few
// that are not UTF-8.
std::string NameFor(std::size_t i) {
  switch (i % 6) {
    case 0:
      return "IMG_" + std::to_string(i) + ".JPG";
    case 1:
      return "report " + std::to_string(i) + ".doc.bak";
    case 2:
      return "\xE8\xA6\x8B\xE7\xA9\x8D\xE6\x9B\xB8" + std::to_string(i) + ".xls";  // 見積書
    case 3:
      return "\xEF\xBE\x92\xEF\xBE\x93_" + std::to_string(i) + ".txt";  // ﾒﾓ_
    case 4:
      return "data-" + std::to_string(i % 997) + "-" + std::to_string(i) + ".csv.xlk";
    default:
      return i % 60 == 5 ? "bad\xFF" + std::to_string(i) + ".bak" : "Notes" + std::to_string(i);
  }
}

template <typename F>
double MedianSeconds(int reps, F&& f) {
  std::vector<double> times;
  for (int r = 0; r < reps; ++r) {
    const auto start = Clock::now();
    f();
    times.push_back(std::chrono::duration<double>(Clock::now() - start).count());
  }
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc < 2 || argc > 4) {
    std::fprintf(stderr, "usage: %s FOLDER [COUNT] [REPS]\n", argv[0]);
    return 2;
  }
  const std::string folder = std::string(argv[1]) + "/order";
  const std::size_t count = argc > 2 ? std::stoul(argv[2]) : 200000;
  const int reps = argc > 3 ? std::stoi(argv[3]) : 5;

  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  for (std::size_t i = 0; i < count; ++i) {
    const int fd =
        ::open((folder + "/" + NameFor(i)).c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644);
    if (fd < 0) {
      std::perror("open");
      return 1;
    }
    ::close(fd);
  }

  PosixFileSystem fs;
  std::size_t listed = 0;
  const double read = MedianSeconds(reps, [&] { listed = fs.ListFiles(folder)->size(); });
  FileListing listing(fs);
  listing.SetPath(folder);
  const double sortedListing = MedianSeconds(reps, [&] {
    listing.Refresh();
    listed = listing.ListCount();
  });
  const std::vector<std::string> names = *fs.ListFiles(folder);
  const FileNameOrder order;
  const double sort = MedianSeconds(reps, [&] {
    std::vector<std::string> copy = names;
    order.Sort(copy);
  });

  std::printf("files %zu (listed %zu), %d repetitions, medians\n", count, listed, reps);
  std::printf("read     %8.1f ms\n", read * 1e3);
  std::printf("listing  %8.1f ms  (read, pattern and sort, as File1 re-reads)\n",
              sortedListing * 1e3);
  std::printf("sort     %8.1f ms  (%.2f us a name)\n", sort * 1e3, sort * 1e6 / names.size());
  std::filesystem::remove_all(folder);
  return listed == count ? 0 : 1;
}
