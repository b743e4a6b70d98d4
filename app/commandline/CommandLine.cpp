#include "app/commandline/CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QLocale>
#include <cstdio>
#include <cstring>

#include "app/QtTranslations.h"
#include "app/commandline/NoWindowRun.h"
#include "util/CommandLineTexts.h"

namespace {

const QString kProgram = QStringLiteral("baksweep");

bool IsOption(const char* arg) { return arg[0] == '-' && arg[1] != '\0'; }

void Print(std::FILE* to, const QString& text) {
  const QByteArray bytes = text.toUtf8();
  std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), to);
}

}  // namespace

bool OpensWindow(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--") == 0) return true;
    if (IsOption(argv[i])) return false;
  }
  return true;
}

std::vector<std::string> PathArguments(int argc, char** argv) {
  std::vector<std::string> paths;
  bool optionsEnded = false;
  for (int i = 1; i < argc; ++i) {
    if (!optionsEnded && std::strcmp(argv[i], "--") == 0) {
      optionsEnded = true;
    } else if (optionsEnded || !IsOption(argv[i])) {
      paths.emplace_back(argv[i]);
    }
  }
  return paths;
}

int RunCommandLine(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QCoreApplication::setApplicationName(kProgram);
  QCoreApplication::setApplicationVersion(QStringLiteral(BAKSWEEP_VERSION));

  // The terminal speaks the user's language; Qt's own words of the help
  // ("Usage:", an unknown option) come from Qt's translations.
  const bool japanese = QLocale::system().language() == QLocale::Japanese;
  if (japanese) InstallQtTranslations();
  const auto text = [japanese](const CommandLineTexts::Text& t) {
    return japanese ? t.japanese : t.english;
  };
  using namespace CommandLineTexts;

  QCommandLineParser parser;
  parser.setApplicationDescription(text(kDescription));
  const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, text(kHelpOption));
  const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                   text(kVersionOption));
  const QCommandLineOption noWindow(QStringLiteral("no-window"), text(kNoWindowOption));
  const QCommandLineOption folderOnly(QStringLiteral("folder-only"), text(kFolderOnlyOption));
  const QCommandLineOption forGood(QStringLiteral("for-good"), text(kForGoodOption));
  const QCommandLineOption dryRun(QStringLiteral("dry-run"), text(kDryRunOption));
  const QCommandLineOption nul(QStringLiteral("0"), text(kNulOption));
  parser.addOptions({help, version, noWindow, folderOnly, forGood, dryRun, nul});
  parser.addPositionalArgument(QStringLiteral("PATH"), text(kPathArgument),
                               QStringLiteral("[PATH...]"));

  const auto badUsage = [&](const QString& message) {
    Print(stderr,
          kProgram + QStringLiteral(": ") + message + u'\n' + text(kSeeHelp).arg(kProgram) + u'\n');
    return 2;
  };
  if (!parser.parse(QCoreApplication::arguments())) return badUsage(parser.errorText());
  if (parser.isSet(help)) {
    Print(stdout, parser.helpText());
    return 0;
  }
  if (parser.isSet(version)) {
    Print(stdout, kProgram + u' ' + QCoreApplication::applicationVersion() + u'\n');
    return 0;
  }
  if (!parser.isSet(noWindow)) {
    for (const QCommandLineOption* option : {&folderOnly, &forGood, &dryRun, &nul}) {
      if (!parser.isSet(*option)) continue;
      const QString name = option->names().front();
      return badUsage(text(kNeedsNoWindow).arg(name.size() == 1 ? u'-' + name : "--" + name));
    }
  }
  if (parser.isSet(nul) && !parser.isSet(dryRun)) return badUsage(text(kNulNeedsDryRun));
  const std::vector<std::string> paths = PathArguments(argc, argv);
  if (paths.empty()) return badUsage(text(kNoPath));

  NoWindowRequest request;
  request.options.folderOnly = parser.isSet(folderOnly);
  request.options.forGood = parser.isSet(forGood);
  request.options.dryRun = parser.isSet(dryRun);
  request.nulTerminated = parser.isSet(nul);
  request.japanese = japanese;
  request.paths = paths;
  return RunWithoutWindow(request);
}
