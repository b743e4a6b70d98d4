// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/AccessibleNames.h"

#include <QAccessibleWidget>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

#include "platform/messages/MessageText.h"
#include "platform/widgets/CheckListBox.h"
#include "platform/widgets/FileListBox.h"
#include "platform/widgets/HintFrame.h"
#include "platform/widgets/StatusBar.h"
#include "platform/widgets/TextBox.h"

namespace {

// Gives the main window's controls their accessible names and descriptions, and has Qt present two
// window classes as windows. SetAccessibleNames installs the factory on its first call, then
// writes the texts through Name. File1's texts come from a handler tied to each radio button, so
// the controls must exist before the call.
void Name(QWidget* w, const QString& name, const QString& description) {
  w->setAccessibleName(name);
  w->setAccessibleDescription(description);
}

// The main window and the history are plain widgets, which Qt presents as
// fillers inside the application; a screen reader announces a window by its
// frame.
QAccessibleInterface* MainWindowAsFrame(const QString& className, QObject* object) {
  // Null declines the object, and Qt goes on looking for an interface elsewhere. The type check
  // must precede the static_cast, which checks nothing itself.
  if ((className != QLatin1String("Form1") && className != QLatin1String("HistoryWindow")) ||
      !object || !object->isWidgetType())
    return nullptr;
  return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
}

}  // namespace

void SetAccessibleNames(const MainWindowControls& c) {
  // Once for the program: a factory stays installed.
  static const bool asFrame = [] {
    QAccessible::installFactory(MainWindowAsFrame);
    return true;
  }();
  Q_UNUSED(asFrame);
  Name(c.Text1, InWindow(MessageId::kNameText1), InWindow(MessageId::kHintText1));
  Name(c.List1, InWindow(MessageId::kNameList1), InWindow(MessageId::kHintList1));
  Name(c.Frame1, InWindow(MessageId::kNameFrame1), InWindow(MessageId::kHintMethod));
  Name(c.Option1[0], c.Option1[0]->text(), InWindow(MessageId::kHintMethod));
  Name(c.Option1[1], c.Option1[1]->text(), InWindow(MessageId::kHintMethod));
  Name(c.Check1, c.Check1->text(), InWindow(MessageId::kHintMethod));
  Name(c.Command1, c.Command1->text(), InWindow(MessageId::kDescriptionCommand1));
  Name(c.StatusBar1, InWindow(MessageId::kNameStatusBar1),
       InWindow(MessageId::kDescriptionStatusBar1));
  FileListBox* const file1 = c.File1;
  for (QRadioButton* option : c.Option1) {
    const auto describe = [file1, option](bool selected) {
      if (selected)
        Name(file1, InWindow(MessageId::kNameFile1),
             InWindow(Message(MessageId::kDescriptionFile1).With(option->text())));
    };
    // toggled reports only changes, so an option already checked is described here.
    describe(option->isChecked());
    // Going from Option1[0] to Option1[1] sends false from one and true from the other; false
    // writes nothing, so their order does not matter. With file1 as context, the connection ends
    // when it is destroyed.
    QObject::connect(option, &QRadioButton::toggled, file1, describe);
  }
}
