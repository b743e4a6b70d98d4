/*
 * Shows a modal message box and returns the answer once it is closed. The style packs two choices:
 * bits 4 to 7 pick the icon, bits 0 to 3 the buttons.
 */
#include "platform/QtMessageBoxService.h"

#include <QMessageBox>

int QtMessageBoxService::Show(const QString& text, int style) {
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  switch (style & 0xF0) {
    case MsgStyle::kCritical:
      icon = QMessageBox::Critical;
      break;
    case MsgStyle::kQuestion:
      icon = QMessageBox::Question;
      break;
    case MsgStyle::kInformation:
      icon = QMessageBox::Information;
      break;
    default:
      break;
  }
  const bool yesNo = (style & 0x0F) == MsgStyle::kYesNo;
  QMessageBox box(icon, title_, text,
                  yesNo ? (QMessageBox::Yes | QMessageBox::No) : QMessageBox::Ok, owner_);
  // Texts carry what the user typed or a file name; never read them as markup.
  box.setTextFormat(Qt::PlainText);
  const int pressed = box.exec();
  if (!yesNo) return MsgAnswer::kOk;
  // Any result but Yes counts as No, so only an explicit Yes confirms.
  return pressed == QMessageBox::Yes ? MsgAnswer::kYes : MsgAnswer::kNo;
}
