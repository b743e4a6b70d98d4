#include "app/commandline/NoWindowRun.h"

#include <sys/stat.h>

#include <unistd.h>

#include <QString>
#include <atomic>
#include <optional>

#include "app/commandline/ErrorOutput.h"
#include "app/commandline/OutputFailure.h"
#include "app/commandline/ProgressLine.h"
#include "app/commandline/ReadOnlyExtensionList.h"
#include "app/commandline/StandardOutput.h"
#include "app/commandline/StopSignals.h"
#include "app/commandline/SummaryLine.h"
#include "app/commandline/TerminalMessages.h"
#include "platform/files/AbsolutePath.h"
#include "platform/files/NativePath.h"
#include "platform/files/PosixFileSystem.h"
#include "util/CommandLineTexts.h"
#include "util/Texts.h"

namespace {

using namespace CommandLineTexts;

// The absolute paths of `given`, or nothing when one of them is not there or
// is neither a file nor a folder (each of those is told): a script with a
// typing error cleans nothing.
std::optional<std::vector<std::string>> UsablePaths(const std::vector<std::string>& given,
                                                    ErrorOutput& errors, bool japanese) {
  std::vector<std::string> paths;
  bool unusable = false;
  for (const std::string& path : given) {
    std::string absolute = AbsolutePath(path);
    struct stat st;
    const Text* wrong = nullptr;
    if (absolute.empty() || stat(absolute.c_str(), &st) != 0)
      wrong = &kNotThere;
    else if (!S_ISDIR(st.st_mode) && !S_ISREG(st.st_mode))
      wrong = &kNotFileOrFolder;
    if (wrong) {
      errors.Message(ToDisplay(path) + QStringLiteral(": ") + wrong->In(japanese));
      unusable = true;
    }
    paths.push_back(std::move(absolute));
  }
  if (unusable) return std::nullopt;
  return paths;
}

}  // namespace

int RunWithoutWindow(const NoWindowRequest& request, StandardOutput& out) {
  const bool japanese = request.japanese;
  // Set by a signal or by standard output that fails; the run reads it
  // between files. The signals are taken before any thread of the run
  // starts, so that every one of them inherits their block.
  std::atomic<bool> stop{false};
  const StopSignals stopSignals(stop);
  PosixFileSystem fs;
  ErrorOutput errors;
  TerminalMessages boxes(errors, japanese);

  const auto paths = UsablePaths(request.paths, errors, japanese);
  if (!paths) return 2;

  bool unreadable = false;
  const std::string pattern = CheckedExtensionsPattern(fs, boxes, unreadable);
  if (unreadable) return 2;
  if (pattern.empty()) {
    boxes.Show(Texts::kNoExtensionChecked, MsgIcon::kCritical);
    return 2;
  }

  // A list on a terminal goes a line at a time, beside the progress line;
  // a verbose run's list as it goes, wherever it goes (a dry run's, verbose
  // or not, in large blocks elsewhere).
  const bool dryRun = request.options.dryRun;
  const bool listOnTerminal = isatty(STDOUT_FILENO) == 1;
  out.SetLineByLine(listOnTerminal || (request.verbose && !dryRun));
  const char end = request.nulTerminated ? '\0' : '\n';
  const auto list = [&](const std::string& path) {
    const std::string line = path + end;
    const auto write = [&] {
      if (!out.Write(line)) stop.store(true);
    };
    if (listOnTerminal)
      errors.WithoutProgress(write);
    else
      write();
  };
  BatchOptions options = request.options;
  options.stop = &stop;
  if (request.verbose && !dryRun) options.onRemoved = list;
  BatchRun run(fs, boxes, pattern, options);
  {
    const ProgressLine progress(errors, [&] {
      const BatchProgress& now = run.Progress();
      return (dryRun ? kDryProgress : kProgress)
          .In(japanese)
          .arg(now.folders.load())
          .arg(now.removed.load());
    });
    for (const std::string& path : *paths) {
      if (dryRun)
        run.Clean(path, list);
      else
        run.Clean(path);
    }
  }
  const int stoppedBy = stopSignals.Signal();
  const bool written = out.Finish();
  if (!written) errors.Message(OutputFailure(out.Error(), japanese));

  // Said once, as the window says it at the end of its run.
  if (run.Left().Count() != 0) boxes.Show(run.Left().Message(), MsgIcon::kExclamation);
  if (run.Left().PassedOverCount() != 0)
    boxes.Show(run.Left().PassedOverMessage(), MsgIcon::kExclamation);
  const BatchSummary& summary = run.Summary();
  QString line = SummaryLine(japanese, dryRun, summary.removed, summary.stayed, summary.folders);
  if (summary.stopped || stoppedBy != 0) line += kInterruptedMark.In(japanese);
  errors.Message(line);
  if (stoppedBy != 0) return 128 + stoppedBy;
  if (!written || summary.pathNotFound) return 2;
  return summary.stayed || summary.passedOver ? 1 : 0;
}
