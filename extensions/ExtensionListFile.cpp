#include "extensions/ExtensionListFile.h"

#include <QString>
#include <QStringList>

#include "extensions/ExtensionRegistration.h"
#include "platform/FileSystem.h"
#include "platform/MessageBoxService.h"
#include "platform/NativePath.h"
#include "util/CommonUtil.h"
#include "util/Texts.h"

namespace {

const std::string kListFileName = "bak.lst";
// The folder of this program inside the user's settings folder.
const std::string kSettingsFolderName = "baksweep";

const QString kTrue = QStringLiteral("True");
const QString kFalse = QStringLiteral("False");
const QChar kTab = QLatin1Char('\t');

}  // namespace

std::string ListFilePathFor(const FileSystem& fs) {
  std::string folder = fs.ProgramFolder();
  if (!fs.IsWritableFolder(folder)) {
    // An installed program's folder is not its users' to write; the list
    // could never be saved there.
    std::string settings = fs.UserConfigFolder();
    if (!settings.empty())
      return AddTrailingBackslash(settings) + kSettingsFolderName + kPathSeparator + kListFileName;
  }
  return AddTrailingBackslash(folder) + kListFileName;
}

ExtensionListFile::ExtensionListFile(const RegistrationView& view,
                                     ExtensionRegistration& registration,
                                     MessageBoxService& messageBox, FileSystem& fs)
    : c_(view), registration_(registration), messageBox_(messageBox), fs_(fs) {}

void ExtensionListFile::LoadExtensionList() {
  if (!fs_.Exists(ListFilePath_, FileSystem::kNormal)) {
    AddDefaultExtensions();
    c_.Text1->SetText(QString());
    return;
  }
  // A file that cannot be read leaves the text empty, and no line is found.
  QString text;
  ReadTextFile(fs_, ListFilePath_, text);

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

bool ExtensionListFile::SaveExtensionList() {
  QString text;
  for (int i = 0; i < c_.List1->ListCount(); ++i)
    text += c_.List1->List(i) + kTab + (c_.List1->Selected(i) ? kTrue : kFalse) + Texts::kCrLf;
  // The settings folder may not be there yet on a first save.
  const std::string folder = SplitAtLast(ListFilePath_, kPathSeparator, true);
  if (!folder.empty() && !fs_.IsFolder(folder)) fs_.CreateFolders(folder);
  if (WriteTextFile(fs_, ListFilePath_, text)) return true;
  messageBox_.Show(Texts::kListNotSaved + Texts::kCrLf + ToDisplay(ListFilePath_),
                   MsgStyle::kCritical | MsgStyle::kOkOnly);
  return false;
}
