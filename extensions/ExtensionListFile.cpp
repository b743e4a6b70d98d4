#include "extensions/ExtensionListFile.h"

#include <QString>
#include <QStringList>

#include "InstallPaths.h"
#include "extensions/ExtensionRegistration.h"
#include "platform/files/NativePath.h"
#include "platform/files/PathText.h"
#include "platform/interfaces/FileSystem.h"
#include "platform/interfaces/MessageBoxService.h"
#include "platform/text/ShownName.h"
#include "util/CommonUtil.h"
#include "util/Texts.h"

namespace {

const std::string kListFileName = "bak.lst";
// The folder of this program inside the user's settings folder.
const std::string kSettingsFolderName = "baksweep";

// A list file kept because it could not be read is renamed to this, beside itself.
const std::string kUnreadableSuffix = ".unreadable";

const QString kTrue = QStringLiteral("True");
const QString kFalse = QStringLiteral("False");
const QChar kTab = QLatin1Char('\t');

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

ExtensionListFile::ExtensionListFile(const RegistrationView& view,
                                     ExtensionRegistration& registration,
                                     MessageBoxService& messageBox, FileSystem& fs)
    : c_(view), registration_(registration), messageBox_(messageBox), fs_(fs) {}

void ExtensionListFile::TakeWriterLock() {
  // The lock file goes beside the list.
  MakeListFolder();
  lock_.emplace(fs_, ListFilePath_);
  if (lock_->IsWriter()) return;
  readOnly_ = true;
  messageBox_.Show(Texts::kListInUse + Texts::kCrLf + ShownName(ListFilePath_),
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

  // The lines are the pieces in front of each CR LF; what follows the last
  // one is not read. The first line without a TAB ends the reading.
  const QString crLf = Texts::kCrLf;
  for (qsizetype start = 0;;) {
    const qsizetype end = text.indexOf(crLf, start);
    if (end < 0) break;
    const QStringView line = QStringView(text).mid(start, end - start);
    start = end + crLf.size();
    if (!line.contains(kTab)) break;
    const QList<QStringView> fields = line.split(kTab);
    // Bytes that were not valid in the code page came back as U+FFFD: such an
    // extension would come back as another one, so its line is refused,
    // quietly like any refused line of the file. Bad bytes in the flag only
    // make it something other than "False"; further fields are not read.
    if (fields[0].contains(QChar(QChar::ReplacementCharacter))) continue;
    const int before = c_.List1->ListCount();
    registration_.RegisterExtension(fields[0].toString());
    // Only an entry this line added is unchecked, and only by exactly "False".
    if (fields[1] == kFalse && c_.List1->ListCount() == before + 1)
      c_.List1->SetSelected(c_.List1->ListCount() - 1, false);
  }
  if (c_.List1->ListCount() == 0) AddDefaultExtensions();
  c_.Text1->SetText(QString());
}

void ExtensionListFile::AddDefaultExtensions() {
  registration_.RegisterExtension(QStringLiteral("bak"));
  registration_.RegisterExtension(QStringLiteral("xlk"));
}

void ExtensionListFile::KeepUnreadableFile(bool partlyRead) {
  // Nothing replaces a list that is never saved: it needs no putting aside.
  const std::string kept =
      readOnly_ ? std::string() : fs_.KeepAside(ListFilePath_, kUnreadableSuffix);
  QString text = (partlyRead ? Texts::kListPartlyRead : Texts::kListNotRead) + Texts::kCrLf +
                 ShownName(ListFilePath_) + Texts::kCrLf;
  if (kept.empty()) {
    keepInPlace_ = true;
    text += Texts::kListNotReplaced;
  } else {
    text += Texts::kListKeptAs + Texts::kCrLf + ShownName(kept);
  }
  messageBox_.Show(text, MsgIcon::kExclamation);
}

bool ExtensionListFile::SaveExtensionList() {
  // The user was told at start that this file stays as it is.
  if (keepInPlace_ || readOnly_) return false;
  QString text;
  for (int i = 0; i < c_.List1->ListCount(); ++i)
    text += c_.List1->List(i) + kTab + (c_.List1->Selected(i) ? kTrue : kFalse) + Texts::kCrLf;
  MakeListFolder();
  if (WriteTextFile(fs_, ListFilePath_, text)) return true;
  messageBox_.Show(Texts::kListNotSaved + Texts::kCrLf + ShownName(ListFilePath_),
                   MsgIcon::kCritical);
  return false;
}

void ExtensionListFile::MakeListFolder() {
  // The settings folder may not be there yet on a first start.
  const std::string folder = SplitAtLast(ListFilePath_, kPathSeparator, true);
  if (!folder.empty() && !fs_.IsFolder(folder)) fs_.CreateFolders(folder);
}
