// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/Form1.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>

#include "app/AccessibleNames.h"
#include "app/KeyboardRequests.h"
#include "app/ProgramIcon.h"
#include "app/StatusHints.h"
#include "app/TabOrder.h"
#include "app/Topmost.h"
#include "app/WindowFont.h"
#include "app/WindowLayout.h"
#include "app/session/WindowSession.h"
#include "platform/messages/MessageText.h"
#include "platform/widgets/CheckListBox.h"
#include "platform/widgets/FileListBox.h"
#include "platform/widgets/HintFrame.h"
#include "platform/widgets/StatusBar.h"
#include "platform/widgets/TextBox.h"
#include "platform/widgets/WindowCaption.h"

Form1::Form1(FileSystem& fs, QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Form1"));
  CreateControls(fs);
  hints_ = new StatusHints(c_, this);
}

Form1::~Form1() = default;

void Form1::CreateControls(FileSystem& fs) {
  c_.Form1 = this;
  ::SetCaption(this, InWindow(MessageId::kProductName));
  setWindowIcon(ProgramIcon());
  setFont(WindowFont());
  // A fixed size and no maximise button: the controls keep their places.
  // The window system chooses where the window opens.
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  c_.Frame1 = new HintFrame(InWindow(MessageId::kFrame1), this);
  c_.Frame1->setObjectName(QStringLiteral("Frame1"));

  c_.Option1[0] = new QRadioButton(InWindow(MessageId::kOption1Folder), c_.Frame1);
  c_.Option1[0]->setObjectName(QStringLiteral("Option1_0"));
  c_.Option1[1] = new QRadioButton(InWindow(MessageId::kOption1Tree), c_.Frame1);
  c_.Option1[1]->setObjectName(QStringLiteral("Option1_1"));

  c_.Check1 = new QCheckBox(InWindow(MessageId::kCheck1), c_.Frame1);
  c_.Check1->setObjectName(QStringLiteral("Check1"));

  c_.File1 = new FileListBox(fs, this);
  c_.File1->setObjectName(QStringLiteral("File1"));

  c_.Text1 = new TextBox(this);
  c_.Text1->setObjectName(QStringLiteral("Text1"));
  // File1 is the window's only drop target; a line edit takes dropped text.
  c_.Text1->setAcceptDrops(false);

  c_.List1 = new CheckListBox(this);
  c_.List1->setObjectName(QStringLiteral("List1"));

  c_.StatusBar1 = new StatusBar(this);
  c_.StatusBar1->setObjectName(QStringLiteral("StatusBar1"));

  // The cancel button lies over the option group and stands above it.
  c_.Command1 = new QPushButton(InWindow(MessageId::kCommand1), this);
  c_.Command1->setObjectName(QStringLiteral("Command1"));
  c_.Command1->setAutoDefault(false);
  c_.Command1->raise();
  ShowOpeningState(c_);

  // Every control where the window's layout puts it.
  const int dpi = logicalDpiX();
  for (const ControlPlace& p : WindowLayout::kControls)
    if (auto* control = findChild<QWidget*>(QLatin1StringView(p.name)))
      control->setGeometry(TwipsToPixels(p.place, dpi));
  setFixedSize(TwipsToPixels(WindowLayout::kClientArea, dpi).size());
  SetTabOrder(c_);
  SetAccessibleNames(c_);
}

RegistrationView Form1::RegistrationControls() const { return {c_.List1, c_.Text1}; }

void Form1::Attach(WindowSession& session) {
  session_ = &session;
  c_.List1->setModel(&session.Extensions());
  connect(c_.File1, &FileListBox::OLEDragDrop, this, [this](const std::vector<std::string>& paths) {
    // The list the folder went to is where the keyboard goes on from there.
    c_.File1->setFocus(Qt::OtherFocusReason);
    session_->Drop(paths);
  });
  // Text1 keeps Ctrl+Z for its own typing while it has the focus.
  auto* undoKey = new QShortcut(QKeySequence::Undo, this);
  connect(undoKey, &QShortcut::activated, this, [this] { session_->UndoKey(); });
  // One cancel button for the run and the undo.
  connect(c_.Command1, &QPushButton::clicked, this, [this] { session_->CancelClicked(); });
  connect(c_.Text1, &TextBox::KeyDown, this,
          [this](Key key, ShiftState shift) { session_->Text1_KeyDown(key, shift); });
  connect(c_.List1, &CheckListBox::KeyDown, this,
          [this](Key key, ShiftState shift) { session_->List1_KeyDown(key, shift); });
  // A folder from the keyboard goes the way of a drop.
  WireKeyboardRequests(c_, session_->Boxes(),
                       {[this] { return !session_->Busy(); },
                        [this](const std::string& path) { session_->RequestFromWindow(path); }});
}

void Form1::closeEvent(QCloseEvent* event) {
  // Closing is never refused, not even during a run.
  if (session_) session_->Unload();
  event->accept();
  Q_EMIT Closed();
}

bool Form1::FolderOnlyChosen() const { return c_.Option1[0]->isChecked(); }

bool Form1::RecycleChosen() const { return c_.Check1->isChecked(); }

void Form1::SetBusy(bool busy) {
  // A control that is disabled with the focus gives it to none, and the
  // focus would stay nowhere after the work: the keys would still reach the
  // window but a screen reader would find no control to present.
  if (busy) focusAfterWork_ = focusWidget();
  ShowBusy(c_, busy);
  if (!busy) {
    QWidget* const back = focusAfterWork_ ? focusAfterWork_.data() : c_.File1;
    back->setFocus(Qt::OtherFocusReason);
  }
}

void Form1::SetCaption(const Message& caption) { ::SetCaption(this, InWindow(caption)); }

void Form1::SetTopmost(bool topmost) {
  // SetTopmost shows the window it changes; one that was closed while a
  // box above all showed (by a signal) must not come back when the box goes.
  if (isHidden()) return;
  ::SetTopmost(this, topmost ? TopmostMode::kEnter : TopmostMode::kLeave);
}

void Form1::ShowRunOutcome(const Message& line) {
  c_.StatusBar1->ShowOutcome(InWindow(line));
  hints_->HoldOverFile1();
}

FileListView& Form1::File1() { return c_.File1->Listing(); }
