#include "app/commandline/NoWindowRun.h"

#include <sys/stat.h>

#include <QString>

#include "app/commandline/ErrorOutput.h"
#include "app/commandline/OutputFailure.h"
#include "app/commandline/ReadOnlyExtensionList.h"
#include "app/commandline/StandardOutput.h"
#include "app/commandline/TerminalMessages.h"
#include "platform/files/AbsolutePath.h"
#include "platform/files/NativePath.h"
#include "platform/files/PosixFileSystem.h"
#include "util/CommandLineTexts.h"
#include "util/Texts.h"

int RunWithoutWindow(const NoWindowRequest& request, StandardOutput& out) {
  using namespace CommandLineTexts;
  const bool japanese = request.japanese;
  PosixFileSystem fs;
  ErrorOutput errors;
  TerminalMessages boxes(errors, japanese);

  // Every path must be a file or a folder before anything goes: a script
  // with a typing error cleans nothing.
  std::vector<std::string> paths;
  bool unusable = false;
  for (const std::string& given : request.paths) {
    std::string path = AbsolutePath(given);
    struct stat st;
    const Text* wrong = nullptr;
    if (path.empty() || stat(path.c_str(), &st) != 0)
      wrong = &kNotThere;
    else if (!S_ISDIR(st.st_mode) && !S_ISREG(st.st_mode))
      wrong = &kNotFileOrFolder;
    if (wrong) {
      errors.Message(ToDisplay(given) + QStringLiteral(": ") + wrong->In(japanese));
      unusable = true;
    }
    paths.push_back(std::move(path));
  }
  if (unusable) return 2;

  bool unreadable = false;
  const std::string pattern = CheckedExtensionsPattern(fs, boxes, unreadable);
  if (unreadable) return 2;
  if (pattern.empty()) {
    boxes.Show(Texts::kNoExtensionChecked, MsgIcon::kCritical);
    return 2;
  }

  BatchRun run(fs, boxes, pattern, request.options);
  const char end = request.nulTerminated ? '\0' : '\n';
  const auto listed = [&](const std::string& path) {
    out.Write(path);
    out.Write({&end, 1});
  };
  for (const std::string& path : paths) run.Clean(path, listed);
  const bool written = out.Finish();
  if (!written) errors.Message(OutputFailure(out.Error(), japanese));

  // Said once, as the window says it at the end of its run.
  if (run.Left().Count() != 0) boxes.Show(run.Left().Message(), MsgIcon::kExclamation);
  if (run.Left().PassedOverCount() != 0)
    boxes.Show(run.Left().PassedOverMessage(), MsgIcon::kExclamation);
  const BatchSummary& summary = run.Summary();
  QString line = (request.options.dryRun ? kDrySummary : kSummary)
                     .In(japanese)
                     .arg(summary.removed)
                     .arg(summary.stayed)
                     .arg(summary.folders);
  if (request.options.dryRun) line += kDryRunMark.In(japanese);
  errors.Message(line);
  if (!written || summary.pathNotFound) return 2;
  return summary.stayed || summary.passedOver ? 1 : 0;
}
