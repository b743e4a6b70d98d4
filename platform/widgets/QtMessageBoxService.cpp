#include "platform/widgets/QtMessageBoxService.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QKeyEvent>
#include <QMessageBox>
#include <QSpacerItem>
#include <utility>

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

// A window manager draws the title in a font of its own, bold as often as
// not, beside its buttons (menu, minimise, maximise, close). Qt leaves room
// for the title in its title-bar font and 50 pixels beside it, so Openbox
// shortened "BakSweep" to "B…p" over a short text. The box is held at least
// as wide as the title in that font made bold, with a line of it for each
// button and as much again for the gaps; it grows with the font, so with
// the screen's resolution too.
void KeepTitleWhole(QMessageBox& box) {
  auto* grid = qobject_cast<QGridLayout*>(box.layout());
  if (!grid) return;
  QFont font = QApplication::font("QMdiSubWindowTitleBar");
  font.setBold(true);
  const QFontMetrics metrics(font);
  const int width = metrics.horizontalAdvance(box.windowTitle()) + 8 * metrics.height();
  // QMessageBox sets its own fixed size from its layout when shown; a spacer
  // across the layout is what it measures.
  grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Fixed, QSizePolicy::Minimum),
                grid->rowCount(), 0, 1, grid->columnCount());
}

}  // namespace

MsgAnswer QtMessageBoxService::Show(const QString& text, MsgStyle style) {
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  switch (style.icon) {
    case MsgIcon::kCritical:
      icon = QMessageBox::Critical;
      break;
    case MsgIcon::kQuestion:
      icon = QMessageBox::Question;
      break;
    case MsgIcon::kExclamation:
      icon = QMessageBox::Warning;
      break;
    case MsgIcon::kInformation:
      icon = QMessageBox::Information;
      break;
    case MsgIcon::kNone:
      break;
  }
  const bool yesNo = style.buttons == MsgButtons::kYesNo;
  AnswerBox box(icon, title_, text, yesNo ? (QMessageBox::Yes | QMessageBox::No) : QMessageBox::Ok,
                owner_);
  box.escapeCloses = !yesNo;
  // A box is a window of its own and would not take the owner's font.
  if (owner_) box.setFont(owner_->font());
  // Texts carry what the user typed or a file name; never read them as markup.
  box.setTextFormat(Qt::PlainText);
  KeepTitleWhole(box);
  const QPointer<QMessageBox> outer = std::exchange(open_, &box);
  const int pressed = box.exec();
  open_ = outer;
  if (!yesNo) return MsgAnswer::kOk;
  return pressed == QMessageBox::Yes ? MsgAnswer::kYes : MsgAnswer::kNo;
}

void QtMessageBoxService::CloseOpenBox() {
  if (open_)
    open_->done(open_->standardButtons() & QMessageBox::No ? QMessageBox::No : QMessageBox::Ok);
}
