// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

// Feeds arbitrary bytes to the reader of the run records, as the history
// and the undo read a record someone may have edited, cut short or
// replaced. Whatever the bytes, nothing may crash or upset a sanitizer, and:
// - every file handed on has a plain name in an absolute folder, and a trash
//   run's file a plain trash entry: nothing read can send the undo elsewhere;
// - a first line that reads as a run's reads back the same once written
//   again, as does a last line that reads as a run's end.

#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "cleaning/record/RecordFolder.h"
#include "cleaning/record/RunRecordReader.h"
#include "cleaning/record/RunRecorder.h"
#include "cleaning/record/Whereabouts.h"
#include "support/TempTree.h"

namespace {

constexpr const char* kId = "20270102-100000-1";

bool Plain(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos;
}

void Check(bool holds) {
  if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::string folder = [] {
    const std::string path = TempTree::SessionRoot() + "/records";
    TempTree::MakeDirs(path);
    return path;
  }();
  static const int folderFd = open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);

  const std::string file = folder + "/" + RecordFileName(kId);
  const int fd = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  Check(fd >= 0 && write(fd, data, size) == static_cast<ssize_t>(size));
  close(fd);

  RunRecordReader reader(folderFd, kId);
  if (reader.Trouble() == RecordTrouble::kNone) {
    WhereaboutsLookup lookup;
    const RecordedFolder* in = nullptr;
    RecordedFile read;
    while (reader.Next(in, read)) {
      Check(!in->path.empty() && in->path.front() == '/' && Plain(read.name));
      if (reader.Run().toTrash && read.removed) Check(Plain(read.trashEntry));
      lookup.Of(*in, read);
    }
    reader.ReadEndOnly();
  }

  const std::string_view first = bytes.substr(0, bytes.find('\n'));
  if (const auto run = ParseRunLine(first)) {
    const std::string again = RunLine(*run);
    const auto back = ParseRunLine(std::string_view(again).substr(0, again.size() - 1));
    Check(back && back->path == run->path && back->id == run->id &&
          back->extensions == run->extensions && back->toTrash == run->toTrash);
  }
  if (const auto end = ParseEndLine(first)) {
    const std::string again = EndLine(*end);
    const auto back = ParseEndLine(std::string_view(again).substr(0, again.size() - 1));
    Check(back && back->removed == end->removed && back->end == end->end &&
          back->signal == end->signal);
  }
  return 0;
}
