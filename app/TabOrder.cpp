// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/TabOrder.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

#include "platform/widgets/CheckListBox.h"
#include "platform/widgets/FileListBox.h"
#include "platform/widgets/HintFrame.h"
#include "platform/widgets/StatusBar.h"
#include "platform/widgets/TextBox.h"

void SetTabOrder(const MainWindowControls& c) {
  // The frame and the status bar take no focus, so Tab passes over their
  // places (after Text1 and after File1) and the chain holds the others.
  c.Frame1->setFocusPolicy(Qt::NoFocus);
  c.StatusBar1->setFocusPolicy(Qt::NoFocus);
  QWidget* const order[] = {c.List1, c.Text1,  c.Option1[0], c.Option1[1],
                            c.File1, c.Check1, c.Command1};
  for (std::size_t i = 1; i < std::size(order); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
  // Tab stops once in the option group, at the selected radio button; the
  // arrow keys move between the two.
  for (QRadioButton* option : c.Option1) {
    const auto stop = [option](bool selected) {
      option->setFocusPolicy(selected ? Qt::StrongFocus : Qt::ClickFocus);
    };
    stop(option->isChecked());
    QObject::connect(option, &QRadioButton::toggled, option, stop);
  }
  // Given before the window first shows, it is where the focus opens.
  c.List1->setFocus(Qt::OtherFocusReason);
}
