// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "extensions/ExtensionListFile.h"

#include <QString>
#include <QStringList>

#include "InstallPaths.h"
#include "extensions/ExtensionRegistration.h"
#include "extensions/NewExtensionRule.h"
#include "platform/files/NativePath.h"
#include "platform/files/PathText.h"
#include "platform/interfaces/FileSystem.h"
#include "platform/interfaces/MessageBoxService.h"
#include "util/CommonUtil.h"

namespace {

const std::string kListFileName = "bak.lst";
// The folder of this program inside the user's settings folder.
const std::string kSettingsFolderName = "baksweep";

// A list file kept because it could not be read is renamed to this, beside itself.
const std::string kUnreadableSuffix = ".unreadable";

const QString kTrue = QStringLiteral("True");
const QString kFalse = QStringLiteral("False");
const QChar kTab = QLatin1Char('\t');
// Every line of the list file ends in CR LF.
const QString kLineEnd = QStringLiteral("\r\n");

// Whether the program runs installed: from the bin folder of the prefix it
// was built for, or from the bin folder of any prefix that holds its desktop
// entry, which only an install puts there (another prefix, a staging
// DESTDIR, a moved tree). A build folder has neither.
bool IsInstalledProgram(const FileSystem& fs, const std::string& folder) {
  if (folder == BAKSWEEP_INSTALL_FULL_BINDIR) return true;
  const std::string bin = std::string(1, kPathSeparator) + BAKSWEEP_INSTALL_BINDIR;
  if (folder.size() <= bin.size() || folder.compare(folder.size() - bin.size(), bin.size(), bin))
    return false;
  const std::string prefix = folder.substr(0, folder.size() - bin.size());
  return fs.Exists(
      prefix + kPathSeparator + BAKSWEEP_INSTALL_DATADIR + "/applications/" + BAKSWEEP_DESKTOP_FILE,
      AttributeMask::kNormal);
}

}  // namespace

std::vector<ExtensionList::Entry> ListFileEntries(QStringView text) {
  std::vector<ExtensionList::Entry> entries;
  const QString crLf = kLineEnd;
  for (qsizetype start = 0;;) {
    const qsizetype end = text.indexOf(crLf, start);
    if (end < 0) break;
    const QStringView line = text.mid(start, end - start);
    start = end + crLf.size();
    if (!line.contains(kTab)) break;
    const QList<QStringView> fields = line.split(kTab);
    if (fields[0].contains(QChar(QChar::ReplacementCharacter))) continue;
    // Bad bytes in the flag only make it something other than "False".
    entries.push_back({fields[0].toString(), fields[1] != kFalse});
  }
  return entries;
}

QString ListFileText(const std::vector<ExtensionList::Entry>& entries) {
  QString text;
  for (const ExtensionList::Entry& entry : entries)
    text += entry.text + kTab + (entry.checked ? kTrue : kFalse) + kLineEnd;
  return text;
}

std::string ListFilePathFor(const FileSystem& fs) {
  const std::string folder = fs.ProgramFolder();
  const std::string settings = fs.UserConfigFolder();
  const std::string inSettings =
      settings.empty() ? std::string()
                       : JoinPath(JoinPath(settings, kSettingsFolderName), kListFileName);
  // An installed program's folder belongs to the system, even where its user
  // (root) could write there: a list beside it would be shared by every user
  // and left behind by the package.
  if (!inSettings.empty() && IsInstalledProgram(fs, folder)) return inSettings;
  const std::string beside = JoinPath(folder, kListFileName);
  if (fs.IsWritableFolder(folder)) return beside;
  // A list the user may write, in a folder the user may not: it is the
  // user's list, written in place.
  if (fs.IsWritableFile(beside)) return beside;
  return inSettings.empty() ? beside : inSettings;
}

ExtensionListFile::ExtensionListFile(ExtensionList& list, MessageBoxService& messageBox,
                                     FileSystem& fs)
    : list_(list), messageBox_(messageBox), fs_(fs) {}

void ExtensionListFile::TakeWriterLock() {
  // The lock file goes beside the list.
  MakeListFolder();
  lock_.emplace(fs_, ListFilePath_);
  if (lock_->IsWriter()) return;
  readOnly_ = true;
  messageBox_.Show(Message(MessageId::kListInUse).Then(NameLine(ListFilePath_)),
                   MsgIcon::kExclamation);
}

void ExtensionListFile::LoadExtensionList() {
  // A file that cannot be read leaves the text empty, and no line is found.
  QString text;
  TextFileProblem problem = TextFileProblem::kNone;
  ReadTextFile(fs_, ListFilePath_, text, &problem);
  loadProblem_ = problem;
  // Lines with bad bytes are refused below; the file that held them is kept,
  // or the next save would drop them without a trace.
  if (problem == TextFileProblem::kUnreadable || problem == TextFileProblem::kBadBytes)
    KeepUnreadableFile(problem == TextFileProblem::kBadBytes);

  // A line the rule refuses is dropped as the rule says; only an entry a
  // line added is unchecked by it.
  for (const ExtensionList::Entry& entry : ListFileEntries(text))
    if (Offer(entry.text) && !entry.checked) list_.SetChecked(list_.Count() - 1, false);
  if (list_.Count() == 0) AddDefaultExtensions();
}

void ExtensionListFile::AddDefaultExtensions() {
  Offer(QStringLiteral("bak"));
  Offer(QStringLiteral("xlk"));
}

bool ExtensionListFile::Offer(const QString& text) {
  return CarryOut(JudgeNewExtension(text, list_, OfferedBy::kListFile), list_, messageBox_);
}

void ExtensionListFile::KeepUnreadableFile(bool partlyRead) {
  // Nothing replaces a list that is never saved: it needs no putting aside.
  const std::string kept =
      readOnly_ ? std::string() : fs_.KeepAside(ListFilePath_, kUnreadableSuffix);
  Message message = Message(partlyRead ? MessageId::kListPartlyRead : MessageId::kListNotRead)
                        .Then(NameLine(ListFilePath_));
  if (kept.empty()) {
    keepInPlace_ = true;
    message.Then(MessageId::kListNotReplaced);
  } else {
    message.Then(MessageId::kListKeptAs).Then(NameLine(kept));
  }
  messageBox_.Show(message, MsgIcon::kExclamation);
}

bool ExtensionListFile::SaveExtensionList() {
  // The user was told at start that this file stays as it is.
  if (keepInPlace_ || readOnly_) return false;
  MakeListFolder();
  if (WriteTextFile(fs_, ListFilePath_, ListFileText(list_.Entries()))) return true;
  messageBox_.Show(Message(MessageId::kListNotSaved).Then(NameLine(ListFilePath_)),
                   MsgIcon::kCritical);
  return false;
}

void ExtensionListFile::MakeListFolder() {
  // The settings folder may not be there yet on a first start.
  const std::string folder = SplitAtLast(ListFilePath_, kPathSeparator, true);
  if (!folder.empty() && !fs_.IsFolder(folder)) fs_.CreateFolders(folder);
}
