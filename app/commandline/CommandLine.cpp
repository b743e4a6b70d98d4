/*
 * Decides from the raw arguments whether the program shows a window, and carries out the runs that
 * do not. OpensWindow and PathArguments share one test for what an option is and work on argv
 * alone, so they need no application object. RunCommandLine lets Qt's parser judge the options,
 * then goes through checks that can each end the run: parse errors, help, version, options that
 * lack --no-window, a missing path, closed output. What passes them all becomes one
 * NoWindowRequest for RunWithoutWindow.
 */
#include "app/commandline/CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QLocale>
#include <cerrno>
#include <cstring>

#include "app/QtTranslations.h"
#include "app/commandline/ErrorOutput.h"
#include "app/commandline/NoWindowRun.h"
#include "app/commandline/OutputFailure.h"
#include "app/commandline/StandardOutput.h"
#include "util/CommandLineTexts.h"

namespace {

const QString kProgram = QStringLiteral("baksweep");

// An empty argument fails the first test, so it counts as a path; arg[1] is read only after a '-',
// and so stays within the string.
bool IsOption(const char* arg) { return arg[0] == '-' && arg[1] != '\0'; }

}  // namespace

bool OpensWindow(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    // Whatever follows is a path even with a leading dash, and an option before it would have
    // returned already.
    if (std::strcmp(argv[i], "--") == 0) return true;
    if (IsOption(argv[i])) return false;
  }
  return true;
}

std::vector<std::string> PathArguments(int argc, char** argv) {
  std::vector<std::string> paths;
  bool optionsEnded = false;
  for (int i = 1; i < argc; ++i) {
    // Only the first "--" is dropped: -v a -- -b -- gives a, -b and --.
    if (!optionsEnded && std::strcmp(argv[i], "--") == 0) {
      optionsEnded = true;
    } else if (optionsEnded || !IsOption(argv[i])) {
      paths.emplace_back(argv[i]);
    }
  }
  return paths;
}

int RunCommandLine(int argc, char** argv) {
  // First of all, before anything opens a file in its place.
  StandardOutput out;
  QCoreApplication app(argc, argv);
  QCoreApplication::setApplicationName(kProgram);
  QCoreApplication::setApplicationVersion(QStringLiteral(BAKSWEEP_VERSION));

  // The terminal speaks the user's language; Qt's own words of the help
  // ("Usage:", an unknown option) come from Qt's translations.
  const bool japanese = QLocale::system().language() == QLocale::Japanese;
  if (japanese) InstallQtTranslations();
  using namespace CommandLineTexts;
  ErrorOutput errors;

  QCommandLineParser parser;
  parser.setApplicationDescription(kDescription.In(japanese));
  const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                kHelpOption.In(japanese));
  const QCommandLineOption version(QStringLiteral("version"), kVersionOption.In(japanese));
  const QCommandLineOption noWindow(QStringLiteral("no-window"), kNoWindowOption.In(japanese));
  const QCommandLineOption folderOnly(QStringLiteral("folder-only"),
                                      kFolderOnlyOption.In(japanese));
  const QCommandLineOption forGood(QStringLiteral("for-good"), kForGoodOption.In(japanese));
  const QCommandLineOption dryRun(QStringLiteral("dry-run"), kDryRunOption.In(japanese));
  const QCommandLineOption verbose({QStringLiteral("v"), QStringLiteral("verbose")},
                                   kVerboseOption.In(japanese));
  const QCommandLineOption nul(QStringLiteral("0"), kNulOption.In(japanese));
  // None of these takes a value, and PathArguments relies on that: it would count a separate value
  // as a path.
  parser.addOptions({help, version, noWindow, folderOnly, forGood, dryRun, verbose, nul});
  parser.addPositionalArgument(QStringLiteral("PATH"), kPathArgument.In(japanese),
                               QStringLiteral("[PATH...]"));

  const auto badUsage = [&](const QString& message) {
    errors.Message(message + u'\n' + kSeeHelp.In(japanese).arg(kProgram));
    return 2;
  };
  // What the user asked to see must reach them: standard output that was
  // closed, or that fails to take it, makes the answer a failure.
  const auto answer = [&](const QString& shown) {
    const QByteArray bytes = shown.toUtf8();
    // The order matters: a closed output is never written to, and Finish runs only after a Write
    // that succeeded.
    if (out.WasClosed() ||
        !out.Write({bytes.constData(), static_cast<std::size_t>(bytes.size())}) || !out.Finish()) {
      errors.Message(OutputFailure(out.WasClosed() ? EBADF : out.Error(), japanese));
      return 2;
    }
    return 0;
  };
  // parse() only reports an error, where process() would print it and exit by itself; this way
  // badUsage words the message and gives the 2.
  if (!parser.parse(QCoreApplication::arguments())) return badUsage(parser.errorText());
  if (parser.isSet(help)) return answer(parser.helpText());
  if (parser.isSet(version))
    return answer(kProgram + u' ' + QCoreApplication::applicationVersion() + u'\n');
  if (!parser.isSet(noWindow)) {
    // The first one set in this order is reported, by its first name: --folder-only, but -v for
    // --verbose.
    for (const QCommandLineOption* option : {&folderOnly, &forGood, &dryRun, &verbose, &nul}) {
      if (!parser.isSet(*option)) continue;
      const QString name = option->names().front();
      return badUsage(
          kNeedsNoWindow.In(japanese).arg(name.size() == 1 ? u'-' + name : "--" + name));
    }
  }
  const bool listing = parser.isSet(dryRun) || parser.isSet(verbose);
  if (parser.isSet(nul) && !listing) return badUsage(kNulNeedsAList.In(japanese));
  // Taken from argv, since the parser holds its positional arguments as QStrings, which could not
  // keep bytes that are not UTF-8.
  const std::vector<std::string> paths = PathArguments(argc, argv);
  if (paths.empty()) return badUsage(kNoPath.In(japanese));
  // A list that would go nowhere: nothing is looked at, let alone removed.
  if (out.WasClosed() && listing) {
    errors.Message(OutputFailure(EBADF, japanese));
    return 2;
  }

  NoWindowRequest request;
  request.options.folderOnly = parser.isSet(folderOnly);
  request.options.forGood = parser.isSet(forGood);
  request.options.dryRun = parser.isSet(dryRun);
  request.verbose = parser.isSet(verbose);
  request.nulTerminated = parser.isSet(nul);
  request.japanese = japanese;
  request.paths = paths;
  return RunWithoutWindow(request, out);
}
