// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/commandline/CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <cerrno>
#include <cstring>
#include <optional>
#include <variant>

#include "app/QtTranslations.h"
#include "app/commandline/ErrorOutput.h"
#include "app/commandline/NoWindowRun.h"
#include "app/commandline/OutputFailure.h"
#include "app/commandline/RecordCommands.h"
#include "app/commandline/StandardOutput.h"
#include "platform/messages/MessageText.h"

namespace {

// Handles the program's use from a terminal: the arguments become one CommandLineRequest, and
// RunCommandLine passes it to the function for that alternative, whose result is the exit code.
// OpensWindow looks only at the raw arguments, so it needs no Qt application object.
// QCommandLineParser decides which options are set and words the parse errors, while paths and run
// IDs are picked out of argv by PathArguments. The two readings have to agree on what counts as an
// option, which is why IsOption and the handling of "--" follow the parser's conventions.
const QString kProgram = QStringLiteral("baksweep");

// A lone "-" counts as a path, as it does for QCommandLineParser. For an empty argument the first
// test already fails, so arg[1] is not read past the terminator.
bool IsOption(const char* arg) { return arg[0] == '-' && arg[1] != '\0'; }

}  // namespace

// The first "--" or option decides: "a -v" gives false, "-- -v" gives true, and so do plain paths
// or no arguments at all. An unknown option gives false too, since only its leading dash is looked
// at.
bool OpensWindow(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--") == 0) return true;
    if (IsOption(argv[i])) return false;
  }
  return true;
}

// Takes the bytes straight from argv, because the parser's QString arguments may not give back a
// file name that is not valid text. Only the first "--" is dropped: "-v a -- -b --" yields "a",
// "-b" and "--".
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

namespace {

// The options the program takes, each with its help in the user's language.
struct ProgramOptions {
  explicit ProgramOptions(Language language);

  // None of these takes a value. PathArguments depends on that: a value given as a separate
  // argument would be counted as a path as well.
  QCommandLineOption help, version, noWindow, folderOnly, forGood, dryRun, verbose, nul, history,
      undo;
};

ProgramOptions::ProgramOptions(Language language)
    : help({QStringLiteral("h"), QStringLiteral("help")},
           OnTerminal(MessageId::kHelpHelpOption, language)),
      version(QStringLiteral("version"), OnTerminal(MessageId::kHelpVersionOption, language)),
      noWindow(QStringLiteral("no-window"), OnTerminal(MessageId::kHelpNoWindowOption, language)),
      folderOnly(QStringLiteral("folder-only"),
                 OnTerminal(MessageId::kHelpFolderOnlyOption, language)),
      forGood(QStringLiteral("for-good"), OnTerminal(MessageId::kHelpForGoodOption, language)),
      dryRun(QStringLiteral("dry-run"), OnTerminal(MessageId::kHelpDryRunOption, language)),
      verbose({QStringLiteral("v"), QStringLiteral("verbose")},
              OnTerminal(MessageId::kHelpVerboseOption, language)),
      nul(QStringLiteral("0"), OnTerminal(MessageId::kHelpNulOption, language)),
      history(QStringLiteral("history"), OnTerminal(MessageId::kHelpHistoryOption, language)),
      undo(QStringLiteral("undo"), OnTerminal(MessageId::kHelpUndoOption, language)) {}

// What the command line asks for: a text to show (the help, the version), a
// mistake in its usage to tell, or a run.
struct ShownText {
  QString text;
};
struct UsageMistake {
  Message message;
};
// --history [ID] and --undo [ID]: the runs on record.
struct HistoryRequest {
  std::optional<std::string> id;
  bool nul = false;
};
struct UndoRequest {
  std::optional<std::string> id;
};
using CommandLineRequest =
    std::variant<ShownText, UsageMistake, NoWindowRequest, HistoryRequest, UndoRequest>;

// --history or --undo, with at most one ID and no option of a run.
CommandLineRequest ReadRecordRequest(const QCommandLineParser& parser,
                                     const ProgramOptions& options, int argc, char** argv) {
  const std::vector<std::string> ids = PathArguments(argc, argv);
  // Conflicts are gathered in one flag, so that each of them ends in the same message as a surplus
  // ID.
  bool others = parser.isSet(options.history) && parser.isSet(options.undo);
  for (const QCommandLineOption* option : {&options.noWindow, &options.folderOnly, &options.forGood,
                                           &options.dryRun, &options.verbose})
    others = others || parser.isSet(*option);
  // Only the history can be NUL-terminated, so this option is a conflict for --undo alone.
  if (parser.isSet(options.undo)) others = others || parser.isSet(options.nul);
  if (others || ids.size() > 1) return UsageMistake{MessageId::kRecordArguments};
  std::optional<std::string> id;
  if (!ids.empty()) id = ids.front();
  if (parser.isSet(options.undo)) return UndoRequest{id};
  // NUL termination applies to the files of one run: "--history ID -0" is accepted, "--history -0"
  // is refused.
  if (parser.isSet(options.nul) && !id) return UsageMistake{MessageId::kNulNeedsAList};
  return HistoryRequest{id, parser.isSet(options.nul)};
}

// An option that only a run without a window reads, given without
// --no-window; nothing when there is none.
std::optional<QString> OptionNeedingNoWindow(const QCommandLineParser& parser,
                                             const ProgramOptions& options) {
  if (parser.isSet(options.noWindow)) return std::nullopt;
  // The order here, not the one typed, picks the option that is named: "-v --dry-run" reports
  // --dry-run.
  for (const QCommandLineOption* option :
       {&options.folderOnly, &options.forGood, &options.dryRun, &options.verbose, &options.nul}) {
    if (!parser.isSet(*option)) continue;
    // The first name is the one listed first in ProgramOptions, so a typed --verbose is reported
    // as "-v".
    const QString name = option->names().front();
    return name.size() == 1 ? u'-' + name : "--" + name;
  }
  return std::nullopt;
}

CommandLineRequest ReadRequest(int argc, char** argv, Language language) {
  const ProgramOptions options(language);
  QCommandLineParser parser;
  parser.setApplicationDescription(OnTerminal(MessageId::kHelpDescription, language));
  parser.addOptions({options.help, options.version, options.noWindow, options.folderOnly,
                     options.forGood, options.dryRun, options.verbose, options.nul, options.history,
                     options.undo});
  parser.addPositionalArgument(QStringLiteral("PATH"),
                               OnTerminal(MessageId::kHelpPathArgument, language),
                               QStringLiteral("[PATH...]"));

  // parse() only reports failure, where process() would print the error and exit by itself. A
  // parse error comes before everything else, even a --help on the same line.
  if (!parser.parse(QCoreApplication::arguments()))
    return UsageMistake{Message(MessageId::kAsItIs).With(parser.errorText())};
  if (parser.isSet(options.help)) return ShownText{parser.helpText()};
  if (parser.isSet(options.version))
    return ShownText{kProgram + u' ' + QCoreApplication::applicationVersion() + u'\n'};
  // Has to come before the --no-window check, which would otherwise refuse the -0 of "--history ID
  // -0".
  if (parser.isSet(options.history) || parser.isSet(options.undo))
    return ReadRecordRequest(parser, options, argc, argv);
  if (const auto needless = OptionNeedingNoWindow(parser, options))
    return UsageMistake{Message(MessageId::kNeedsNoWindow).With(*needless)};
  const bool listing = parser.isSet(options.dryRun) || parser.isSet(options.verbose);
  if (parser.isSet(options.nul) && !listing) return UsageMistake{MessageId::kNulNeedsAList};
  // That --no-window was given is not tested here. It follows when OpensWindow is false for these
  // arguments: at least one option is present, and the checks above have returned for every
  // combination that lacks --no-window.
  NoWindowRequest request;
  request.paths = PathArguments(argc, argv);
  if (request.paths.empty()) return UsageMistake{MessageId::kNoPath};
  request.options.folderOnly = parser.isSet(options.folderOnly);
  request.options.forGood = parser.isSet(options.forGood);
  request.options.dryRun = parser.isSet(options.dryRun);
  request.verbose = parser.isSet(options.verbose);
  request.nulTerminated = parser.isSet(options.nul);
  request.language = language;
  return request;
}

int TellUsageMistake(ErrorOutput& errors, const UsageMistake& mistake, Language language) {
  errors.Message(OnTerminal(
      Message(mistake.message).Then(Message(MessageId::kSeeHelp).With(kProgram)), language));
  return 2;
}

// What the user asked to see must reach them: standard output that was
// closed, or that fails to take it, makes the answer a failure.
int Show(StandardOutput& out, ErrorOutput& errors, const ShownText& shown, Language language) {
  const QByteArray bytes = shown.text.toUtf8();
  // The tests run left to right, so nothing is written to a closed output, and a failure that only
  // Finish reports still counts.
  if (out.WasClosed() || !out.Write({bytes.constData(), static_cast<std::size_t>(bytes.size())}) ||
      !out.Finish()) {
    // For a closed output no write was attempted, so EBADF is given as the reason in place of the
    // stream's own error.
    errors.Message(OnTerminal(OutputFailure(out.WasClosed() ? EBADF : out.Error()), language));
    return 2;
  }
  return 0;
}

int Run(StandardOutput& out, ErrorOutput& errors, const NoWindowRequest& request) {
  // A list that would go nowhere: nothing is looked at, let alone removed.
  const bool listing = request.options.dryRun || request.verbose;
  // Without a list to print, a closed output does not stop the run.
  if (out.WasClosed() && listing) {
    errors.Message(OnTerminal(OutputFailure(EBADF), request.language));
    return 2;
  }
  return RunWithoutWindow(request, out);
}

}  // namespace

// Expects arguments for which OpensWindow is false; with paths alone, ReadRequest would return a
// run without a window.
int RunCommandLine(int argc, char** argv) {
  // First of all, before anything opens a file in its place.
  StandardOutput out;
  // Needed before ReadRequest, which takes the arguments and the version from the application, and
  // before the translator, which becomes its child.
  QCoreApplication app(argc, argv);
  QCoreApplication::setApplicationName(kProgram);
  QCoreApplication::setApplicationVersion(QStringLiteral(BAKSWEEP_VERSION));

  // The terminal speaks the user's language; Qt's own words of the help
  // ("Usage:", an unknown option) come from Qt's translations.
  const Language language = TerminalLanguage();
  // Installed before ReadRequest, because the help and error texts are composed there. If no
  // translation loads, Qt's words stay in English and the run goes on.
  if (language == Language::kJapanese) InstallQtTranslations();
  ErrorOutput errors;

  const CommandLineRequest request = ReadRequest(argc, argv, language);
  if (const auto* shown = std::get_if<ShownText>(&request))
    return Show(out, errors, *shown, language);
  if (const auto* mistake = std::get_if<UsageMistake>(&request))
    return TellUsageMistake(errors, *mistake, language);
  if (const auto* history = std::get_if<HistoryRequest>(&request))
    return history->id ? ListRunFiles(*history->id, history->nul, out, errors, language)
                       : ListRuns(out, errors, language);
  if (const auto* undo = std::get_if<UndoRequest>(&request))
    return UndoRun(undo->id, errors, language);
  // The branches above have returned for the other four alternatives. A new one needs its own
  // branch before this line, or std::get throws.
  return Run(out, errors, std::get<NoWindowRequest>(request));
}
