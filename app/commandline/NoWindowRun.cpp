// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/commandline/NoWindowRun.h"

#include <sys/stat.h>

#include <unistd.h>

#include <QString>
#include <atomic>
#include <functional>
#include <optional>

#include "app/commandline/ErrorOutput.h"
#include "app/commandline/OutputFailure.h"
#include "app/commandline/ProgressLine.h"
#include "app/commandline/ReadOnlyExtensionList.h"
#include "app/commandline/StandardOutput.h"
#include "app/commandline/StopSignals.h"
#include "app/commandline/SummaryLine.h"
#include "app/commandline/TerminalMessages.h"
#include "cleaning/record/NotOnRecord.h"
#include "cleaning/record/RecordFolder.h"
#include "cleaning/record/RunRecorder.h"
#include "platform/files/AbsolutePath.h"
#include "platform/files/PosixFileSystem.h"

namespace {

// The absolute paths of `given`, or nothing when one of them is not there or
// is neither a file nor a folder (each of those is told): a script with a
// typing error cleans nothing.
std::optional<std::vector<std::string>> UsablePaths(const std::vector<std::string>& given,
                                                    ErrorOutput& errors, Language language) {
  std::vector<std::string> paths;
  bool unusable = false;
  for (const std::string& path : given) {
    std::string absolute = AbsolutePath(path);
    struct stat st;
    std::optional<MessageId> wrong;
    if (absolute.empty() || stat(absolute.c_str(), &st) != 0)
      wrong = MessageId::kNotThere;
    else if (!S_ISDIR(st.st_mode) && !S_ISREG(st.st_mode))
      wrong = MessageId::kNotFileOrFolder;
    if (wrong) {
      errors.Message(OnTerminal(Message(*wrong).With(NameBytes{path}), language));
      unusable = true;
    }
    paths.push_back(std::move(absolute));
  }
  if (unusable) return std::nullopt;
  return paths;
}

// The file list's pattern of the checked extensions, or nothing when the
// list could not be read or has no extension checked (the user is told).
std::optional<std::string> CheckedPattern(FileSystem& fs, MessageBoxService& boxes) {
  bool unreadable = false;
  std::string pattern = CheckedExtensionsPattern(fs, boxes, unreadable);
  if (unreadable) return std::nullopt;
  if (pattern.empty()) {
    boxes.Show(MessageId::kNoExtensionChecked, MsgIcon::kCritical);
    return std::nullopt;
  }
  return pattern;
}

using ListedFile = std::function<void(const std::string& path)>;

// Where the run's list of files goes: standard output, a line (or a NUL-ended
// path) each; on a terminal a line at a time beside the progress line; a
// verbose run's list as it goes, wherever it goes (a dry run's, verbose or
// not, in large blocks elsewhere). A write that fails stops the run.
ListedFile FileList(const NoWindowRequest& request, StandardOutput& out, ErrorOutput& errors,
                    std::atomic<bool>& stop) {
  const bool listOnTerminal = isatty(STDOUT_FILENO) == 1;
  out.SetLineByLine(listOnTerminal || (request.verbose && !request.options.dryRun));
  const char end = request.nulTerminated ? '\0' : '\n';
  return [&out, &errors, &stop, listOnTerminal, end](const std::string& path) {
    const std::string line = path + end;
    const auto write = [&] {
      if (!out.Write(line)) stop.store(true);
    };
    if (listOnTerminal)
      errors.WithoutProgress(write);
    else
      write();
  };
}

// Cleans every path in turn, with how far the run has come on the terminal.
void CleanEvery(BatchRun& run, const std::vector<std::string>& paths,
                const NoWindowRequest& request, const ListedFile& list, ErrorOutput& errors) {
  const bool dryRun = request.options.dryRun;
  const ProgressLine progress(errors, [&] {
    const BatchProgress& now = run.Progress();
    return OnTerminal(Message(dryRun ? MessageId::kDryProgress : MessageId::kProgress)
                          .With(now.folders.load())
                          .With(now.removed.load()),
                      request.language);
  });
  for (const std::string& path : paths) {
    if (dryRun)
      run.Clean(path, list);
    else
      run.Clean(path);
  }
}

// Said once, as the window says it at the end of its run, and then the
// summary line.
// The run's record ends, with the run's summary.
void EndRecord(RunRecorder& record, const BatchSummary& summary, int stoppedBy) {
  record.End({RecordTime(),
              stoppedBy != 0    ? RunEnd::kSignal
              : summary.stopped ? RunEnd::kCancelled
                                : RunEnd::kDone,
              stoppedBy, summary.removed, summary.stayed, summary.folders});
}

// Said once, as the window says it at the end of its run, and then the
// summary line, with the id of the run's record.
void TellEnd(const BatchRun& run, const NoWindowRequest& request, bool stoppedBySignal,
             const std::optional<RunRecorder>& record, MessageBoxService& boxes,
             ErrorOutput& errors) {
  if (run.Left().Count() != 0) boxes.Show(run.Left().StayedMessage(), MsgIcon::kExclamation);
  if (run.Left().PassedOverCount() != 0)
    boxes.Show(run.Left().PassedOverMessage(), MsgIcon::kExclamation);
  if (record && record->NotOnRecord()) boxes.Show(NotOnRecordMessage(), MsgIcon::kExclamation);
  const BatchSummary& summary = run.Summary();
  Message line =
      SummaryLine(request.options.dryRun, summary.removed, summary.stayed, summary.folders);
  if (summary.stopped || stoppedBySignal) line = Message(MessageId::kInterrupted).With(line);
  // The id a script gives --undo or --history to reach exactly this run.
  if (record && !record->Id().empty())
    line = Message(MessageId::kOnRecord).With(line).With(QString::fromStdString(record->Id()));
  errors.Message(OnTerminal(line, request.language));
}

int ExitStatus(const BatchSummary& summary, int stoppedBy, bool written) {
  if (stoppedBy != 0) return 128 + stoppedBy;
  if (!written || summary.pathNotFound) return 2;
  return summary.stayed || summary.passedOver ? 1 : 0;
}

}  // namespace

int RunWithoutWindow(const NoWindowRequest& request, StandardOutput& out) {
  // Set by a signal or by standard output that fails; the run reads it
  // between files. The signals are taken before any thread of the run
  // starts, so that every one of them inherits their block.
  std::atomic<bool> stop{false};
  const StopSignals stopSignals(stop);
  PosixFileSystem fs;
  ErrorOutput errors;
  TerminalMessages boxes(errors, request.language);

  const auto paths = UsablePaths(request.paths, errors, request.language);
  if (!paths) return 2;
  const auto pattern = CheckedPattern(fs, boxes);
  if (!pattern) return 2;

  const ListedFile list = FileList(request, out, errors, stop);
  // A run that only looks removes nothing, and is no run to keep.
  std::optional<RunRecorder> record;
  if (!request.options.dryRun && RunsOnRecord())
    record.emplace(RecordedRun{{},
                               RecordTime(),
                               RunVia::kCommandLine,
                               paths->front(),
                               request.options.folderOnly,
                               !request.options.forGood,
                               RecordedPatterns(*pattern)});
  BatchOptions options = request.options;
  options.stop = &stop;
  if (record) options.record = &*record;
  if (request.verbose && !options.dryRun) options.onRemoved = list;
  BatchRun run(fs, boxes, *pattern, options);
  CleanEvery(run, *paths, request, list, errors);

  const int stoppedBy = stopSignals.Signal();
  if (record) EndRecord(*record, run.Summary(), stoppedBy);
  const bool written = out.Finish();
  if (!written) errors.Message(OnTerminal(OutputFailure(out.Error()), request.language));
  TellEnd(run, request, stoppedBy != 0, record, boxes, errors);
  return ExitStatus(run.Summary(), stoppedBy, written);
}
