// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/widgets/QtMessageBoxService.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QEventLoop>
#include <QFontMetrics>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QSpacerItem>
#include <QStringList>
#include <QStyle>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <optional>
#include <utility>

#include "platform/messages/MessageText.h"
#include "platform/text/ShownName.h"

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

// QMessageBox wraps a text wider than half the screen (and than 500
// pixels) at any character. A path wrapped so would start a line of its own,
// which a name could make read as the program's; the path is shortened in its
// middle instead, keeping where it begins and the name it ends with. Beside
// the text stand the icon and the box's margins.
QString FittedPath(const QMessageBox& box, const PathQuestion& question) {
  const QString around = InWindow(Message(question.pathLine).With(QString()));
  const QFontMetrics metrics(box.font());
  const QRect screen = box.screen()->availableGeometry();
  const int textLimit = std::min(screen.width() / 2, 500);
  const int beside =
      box.style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, &box) + 6 * metrics.height();
  const int room = textLimit - beside - metrics.horizontalAdvance(around);
  return metrics.elidedText(ShownName(question.path), Qt::ElideMiddle,
                            std::max(room, 8 * metrics.averageCharWidth()));
}

// Until the window manager has placed a window that was just shown, the
// window stands at the screen's top left corner, and a box centred on it
// would open there while the window moves to its place: a box waits for its
// window to be on the screen, for a moment at most.
void AwaitPlaced(QWidget* owner) {
  QWindow* window = owner ? owner->window()->windowHandle() : nullptr;
  if (!window || !window->isVisible() || window->isExposed()) return;
  QEventLoop wait;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, &wait, [&] {
    if (window->isExposed()) wait.quit();
  });
  poll.start(10);
  QTimer::singleShot(2000, &wait, &QEventLoop::quit);
  wait.exec();
}

// The box's button row hands the focus on to the default button, and so
// reports the focus as its own too: a screen reader then announced the row
// (an unnamed panel) rather than the button. The button takes the focus by
// itself all the same.
void FocusOnTheButtonAlone(QMessageBox& box) {
  for (QDialogButtonBox* row : box.findChildren<QDialogButtonBox*>()) row->setFocusProxy(nullptr);
}

}  // namespace

MsgAnswer QtMessageBoxService::Show(const Message& message, MsgStyle style) {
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
  AnswerBox box(icon, title_, InWindow(message),
                yesNo ? (QMessageBox::Yes | QMessageBox::No) : QMessageBox::Ok, owner_);
  box.escapeCloses = !yesNo;
  const int pressed = Run(box);
  if (!yesNo) return MsgAnswer::kOk;
  return pressed == QMessageBox::Yes ? MsgAnswer::kYes : MsgAnswer::kNo;
}

MsgAnswer QtMessageBoxService::Ask(const PathQuestion& question) {
  AnswerBox box(QMessageBox::Question, title_, QString(), QMessageBox::Yes | QMessageBox::No,
                owner_);
  box.escapeCloses = false;
  // Enter and Space go to the focused button, which is the default button as
  // the box opens: No, so that a key meant for another window never answers
  // Yes. Yes takes its button or its access key.
  box.setDefaultButton(QMessageBox::No);
  if (owner_) box.setFont(owner_->font());
  const QString questionLine = InWindow(question.question);
  box.setText(InWindow(Message(question.pathLine).With(FittedPath(box, question))) + u'\n' +
              questionLine);
  // A screen reader is not bound by the screen's width: it reads the whole
  // path, shown as it is, where the eye gets it shortened.
  if (auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))
    label->setAccessibleName(InWindow(Message(question.pathLine).With(NameBytes{question.path})) +
                             u'\n' + questionLine);
  QStringList facts;
  for (const Message& fact : question.facts) facts << InWindow(fact);
  box.setInformativeText(facts.join(u'\n'));
  box.setDetailedText(ShownName(question.path));
  // The count grows while the box shows; Yes waits for it, or for enough of
  // it, and No may be given at any time. Each text is set only when it
  // changed: a box lays itself out again for every text it is given.
  QTimer counting;
  std::optional<QuestionCount> shown;
  const auto showCount = [&] {
    const QuestionCount count = question.count();
    if (!shown || count.line != shown->line)
      box.setInformativeText((facts + QStringList{InWindow(count.line)}).join(u'\n'));
    if (!shown || count.listed != shown->listed || count.more != shown->more) {
      QStringList details{ShownName(question.path), QString()};
      for (const std::string& file : count.listed) details << ShownName(file);
      if (count.more != 0) details << InWindow(Message(MessageId::kAskListedMore).With(count.more));
      box.setDetailedText(details.join(u'\n'));
    }
    box.button(QMessageBox::Yes)->setEnabled(count.answerable);
    if (count.done) counting.stop();
    shown = count;
  };
  if (question.count) {
    QObject::connect(&counting, &QTimer::timeout, &box, showCount);
    counting.start(100);
    showCount();
  }
  return Run(box) == QMessageBox::Yes ? MsgAnswer::kYes : MsgAnswer::kNo;
}

int QtMessageBoxService::Run(QMessageBox& box) {
  // A box is a window of its own and would not take the owner's font.
  if (owner_) box.setFont(owner_->font());
  // Texts carry what the user typed or a file name; never read them as markup.
  box.setTextFormat(Qt::PlainText);
  KeepTitleWhole(box);
  AwaitPlaced(owner_);
  FocusOnTheButtonAlone(box);
  const QPointer<QMessageBox> outer = std::exchange(open_, &box);
  const int pressed = box.exec();
  open_ = outer;
  return pressed;
}

void QtMessageBoxService::CloseOpenBox() {
  if (open_)
    open_->done(open_->standardButtons() & QMessageBox::No ? QMessageBox::No : QMessageBox::Ok);
}
