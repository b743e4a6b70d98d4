// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/ScriptedWindow.h"

#include <QKeyEvent>

#include "app/session/WindowSession.h"
#include "platform/messages/MessageText.h"
#include "platform/widgets/KeyEvents.h"

namespace {

// Lets a session work without widgets: the controls hold plain state, and a test's gestures reach
// the session through the callbacks that Attach sets. A key press becomes a QKeyEvent, passes
// through KeyOf and ShiftStateOf, and goes to the control's onKeyDown, or nowhere when none is
// set. Attach comes before PressUndo and before a drop on an enabled File1, since both use
// session_ directly.
void SendKey(const std::function<void(Key, ShiftState)>& onKeyDown, int key,
             Qt::KeyboardModifiers modifiers) {
  const QKeyEvent press(QEvent::KeyPress, key, modifiers);
  if (onKeyDown) onKeyDown(KeyOf(press), ShiftStateOf(press));
}

}  // namespace

// Unchecking leaves the other option as it is, so both can be unchecked at once.
void ScriptedOption::setChecked(bool checked) {
  checked_ = checked;
  if (checked && other) other->checked_ = false;
}

void ScriptedTextBox::Press(int key, Qt::KeyboardModifiers modifiers) {
  SendKey(onKeyDown, key, modifiers);
}

void ScriptedListBox::setModel(QAbstractItemModel* model) {
  model_ = model;
  pick_ = -1;
  // watching_ is the context of both connections: they end when the list is destroyed, so neither
  // lambda runs with a dangling this.
  QObject::connect(model, &QAbstractItemModel::rowsAboutToBeRemoved, &watching_,
                   [this](const QModelIndex&, int first, int last) { Removing(first, last); });
  QObject::connect(model, &QAbstractItemModel::modelReset, &watching_, [this] { pick_ = -1; });
}

// Keeps the pick on the same entry as rows go: with row 5 picked, removing rows 1 to 2 makes it 3,
// removing 4 to 6 makes it -1, and removing 6 to 7 leaves it at 5.
void ScriptedListBox::Removing(int first, int last) {
  if (pick_ > last)
    pick_ -= last - first + 1;
  else if (pick_ >= first)
    pick_ = -1;
}

// A row outside the model, or a pick before any model is set, clears the pick.
void ScriptedListBox::Pick(int row) {
  pick_ = model_ && row >= 0 && row < model_->rowCount() ? row : -1;
}

void ScriptedListBox::Press(int key, Qt::KeyboardModifiers modifiers) {
  SendKey(onKeyDown, key, modifiers);
}

ScriptedWindow::ScriptedWindow(FileSystem& fs) : file1_(fs) {
  // The pair is linked before the opening state is shown, so an option checked from then on
  // unchecks its partner.
  option1_[0].other = &option1_[1];
  option1_[1].other = &option1_[0];
  c_ = {this,    &frame1_,    {&option1_[0], &option1_[1]}, &check1_, &command1_, &file1_, &text1_,
        &list1_, &statusBar1_};
  caption = InWindow(MessageId::kProductName);
  ShowOpeningState(c_);
}

ScriptedWindow::~ScriptedWindow() = default;

void ScriptedWindow::Attach(WindowSession& session) {
  session_ = &session;
  list1_.setModel(&session.Extensions());
  command1_.onClick = [this] { session_->CancelClicked(); };
  text1_.onKeyDown = [this](Key key, ShiftState shift) { session_->Text1_KeyDown(key, shift); };
  list1_.onKeyDown = [this](Key key, ShiftState shift) { session_->List1_KeyDown(key, shift); };
}

bool ScriptedWindow::close() {
  if (session_) session_->Unload();
  return true;
}

void ScriptedWindow::DropOnFile1(const std::vector<std::string>& paths) {
  // File1 takes no drop while it is disabled.
  if (file1_.isEnabled()) session_->Drop(paths);
}

void ScriptedWindow::PressUndo() { session_->UndoKey(); }

bool ScriptedWindow::FolderOnlyChosen() const { return option1_[0].isChecked(); }

bool ScriptedWindow::RecycleChosen() const { return check1_.isChecked(); }

void ScriptedWindow::SetBusy(bool busy) { ShowBusy(c_, busy); }

void ScriptedWindow::SetCaption(const Message& text) {
  caption = InWindow(text);
  // The constructor assigns caption directly, so the product name it puts there is not entered
  // here.
  captions.push_back(caption);
}

QString Caption(const ScriptedWindow* window) { return window->caption; }
