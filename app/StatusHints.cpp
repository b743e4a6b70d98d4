// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/StatusHints.h"

#include <QCursor>
#include <QEvent>
#include <QRadioButton>

#include "platform/messages/MessageText.h"
#include "platform/widgets/CheckListBox.h"
#include "platform/widgets/FileListBox.h"
#include "platform/widgets/HintFrame.h"
#include "platform/widgets/StatusBar.h"
#include "platform/widgets/TextBox.h"

StatusHints::StatusHints(const MainWindowControls& controls, QObject* parent)
    : QObject(parent), c_(controls) {
  connect(c_.Text1, &TextBox::MouseMove, this, &StatusHints::Text1_MouseMove);
  connect(c_.List1, &CheckListBox::MouseMove, this, &StatusHints::List1_MouseMove);
  connect(c_.Frame1, &HintFrame::MouseMove, this, &StatusHints::Frame1_MouseMove);
  connect(c_.File1, &FileListBox::MouseMove, this, &StatusHints::File1_MouseMove);
  c_.File1->installEventFilter(this);
  for (int index = 0; index < 2; ++index) {
    // A selection by the arrow keys counts as much as a click, and each
    // selection raises the event once: the button that gains the selection
    // reports it, the one that loses it stays quiet.
    connect(c_.Option1[index], &QRadioButton::toggled, this, [this, index](bool selected) {
      if (selected) Option1_Click(index);
    });
  }
}

void StatusHints::Text1_MouseMove() { Show(InWindow(MessageId::kHintText1)); }

void StatusHints::List1_MouseMove() { Show(InWindow(MessageId::kHintList1)); }

void StatusHints::Frame1_MouseMove() { ShowMethodHint(); }

void StatusHints::Option1_Click(int /*index*/) { ShowMethodHint(); }

void StatusHints::File1_MouseMove() {
  if (holdOverFile1_) return;
  // Read at every move, so the hint names the scope a drop would use now.
  const QRadioButton* scope = c_.Option1[0]->isChecked() ? c_.Option1[0] : c_.Option1[1];
  Show(InWindow(Message(MessageId::kHintFile1).With(scope->text())));
}

void StatusHints::ShowMethodHint() { Show(InWindow(MessageId::kHintMethod)); }

void StatusHints::Show(const QString& hint) {
  // Any hint replaces a run's line, and with it the hold.
  holdOverFile1_ = false;
  c_.StatusBar1->SetText(hint);
}

void StatusHints::HoldOverFile1() {
  holdOverFile1_ = c_.File1->rect().contains(c_.File1->mapFromGlobal(QCursor::pos()));
}

bool StatusHints::eventFilter(QObject* watched, QEvent* event) {
  if (watched == c_.File1 && event->type() == QEvent::Leave) holdOverFile1_ = false;
  return QObject::eventFilter(watched, event);
}
