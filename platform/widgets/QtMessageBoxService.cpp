#include "platform/widgets/QtMessageBoxService.h"

#include <QKeyEvent>
#include <QMessageBox>

namespace {

// A box with Yes and No and no cancel button asks for an answer: Escape
// does nothing there, as on the systems such boxes come from. Qt would take
// it for No. A box with OK alone is closed by Escape as before.
class AnswerBox : public QMessageBox {
 public:
  using QMessageBox::QMessageBox;
  bool escapeCloses = true;

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    if (!escapeCloses && event->matches(QKeySequence::Cancel)) {
      event->accept();
      return;
    }
    QMessageBox::keyPressEvent(event);
  }
};

}  // namespace

int QtMessageBoxService::Show(const QString& text, int style) {
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  switch (style & 0xF0) {
    case MsgStyle::kCritical:
      icon = QMessageBox::Critical;
      break;
    case MsgStyle::kQuestion:
      icon = QMessageBox::Question;
      break;
    case MsgStyle::kExclamation:
      icon = QMessageBox::Warning;
      break;
    case MsgStyle::kInformation:
      icon = QMessageBox::Information;
      break;
    default:
      break;
  }
  const bool yesNo = (style & 0x0F) == MsgStyle::kYesNo;
  AnswerBox box(icon, title_, text, yesNo ? (QMessageBox::Yes | QMessageBox::No) : QMessageBox::Ok,
                owner_);
  box.escapeCloses = !yesNo;
  // A box is a window of its own and would not take the owner's font.
  if (owner_) box.setFont(owner_->font());
  // Texts carry what the user typed or a file name; never read them as markup.
  box.setTextFormat(Qt::PlainText);
  const int pressed = box.exec();
  if (!yesNo) return MsgAnswer::kOk;
  return pressed == QMessageBox::Yes ? MsgAnswer::kYes : MsgAnswer::kNo;
}
