#include "app/commandline/NoWindowRun.h"

#include <sys/stat.h>

#include <QString>
#include <cstdio>

#include "app/commandline/ReadOnlyExtensionList.h"
#include "platform/files/AbsolutePath.h"
#include "platform/files/NativePath.h"
#include "platform/files/PosixFileSystem.h"
#include "platform/services/StderrMessageBoxService.h"
#include "util/CommandLineTexts.h"
#include "util/Texts.h"

namespace {

const QString kProgram = QStringLiteral("baksweep");

}  // namespace

int RunWithoutWindow(const NoWindowRequest& request) {
  using namespace CommandLineTexts;
  const auto text = [&](const Text& t) { return request.japanese ? t.japanese : t.english; };
  PosixFileSystem fs;
  StderrMessageBoxService boxes(kProgram);

  // Every path must be there before anything goes: a script with a typing
  // error cleans nothing.
  std::vector<std::string> paths;
  bool missing = false;
  for (const std::string& given : request.paths) {
    std::string path = AbsolutePath(given);
    struct stat st;
    if (path.empty() || lstat(path.c_str(), &st) != 0) {
      boxes.Show(ToDisplay(given) + QStringLiteral(": ") + text(kNotThere), MsgStyle::kOkOnly);
      missing = true;
    }
    paths.push_back(std::move(path));
  }
  if (missing) return 2;

  bool unreadable = false;
  const std::string pattern = CheckedExtensionsPattern(fs, boxes, unreadable);
  if (unreadable) return 2;
  if (pattern.empty()) {
    boxes.Show(Texts::kNoExtensionChecked, MsgStyle::kCritical);
    return 2;
  }

  BatchRun run(fs, boxes, pattern, request.options);
  const char end = request.nulTerminated ? '\0' : '\n';
  const auto listed = [end](const std::string& path) {
    std::fwrite(path.data(), 1, path.size(), stdout);
    std::fputc(end, stdout);
  };
  for (const std::string& path : paths) run.Clean(path, listed);
  std::fflush(stdout);

  // Said once, as the window says it at the end of its run.
  if (run.Left().Count() != 0) boxes.Show(run.Left().Message(), MsgStyle::kExclamation);
  if (run.Left().PassedOverCount() != 0)
    boxes.Show(run.Left().PassedOverMessage(), MsgStyle::kExclamation);
  const BatchSummary& summary = run.Summary();
  const QString line = text(request.options.dryRun ? kDrySummary : kSummary)
                           .arg(summary.removed)
                           .arg(summary.stayed)
                           .arg(summary.folders);
  const QByteArray bytes = (kProgram + QStringLiteral(": ") + line + u'\n').toUtf8();
  std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stderr);
  if (summary.pathNotFound) return 2;
  return summary.stayed || summary.passedOver ? 1 : 0;
}
