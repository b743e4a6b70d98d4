#include "support/ScriptedWindow.h"

#include <QDir>
#include <QKeyEvent>

#include "app/session/WindowSession.h"
#include "platform/files/NativePath.h"
#include "platform/widgets/KeyEvents.h"
#include "util/Texts.h"

namespace {

void SendKey(const std::function<void(Key, ShiftState)>& onKeyDown, int key,
             Qt::KeyboardModifiers modifiers) {
  const QKeyEvent press(QEvent::KeyPress, key, modifiers);
  if (onKeyDown) onKeyDown(KeyOf(press), ShiftStateOf(press));
}

}  // namespace

void ScriptedOption::setChecked(bool checked) {
  checked_ = checked;
  if (checked && other) other->checked_ = false;
}

void ScriptedTextBox::Press(int key, Qt::KeyboardModifiers modifiers) {
  SendKey(onKeyDown, key, modifiers);
}

int ScriptedEntryModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(entries_.size());
}

QVariant ScriptedEntryModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount()) return {};
  const Entry& entry = entries_[static_cast<std::size_t>(index.row())];
  if (role == Qt::DisplayRole) return entry.text;
  if (role == Qt::CheckStateRole) return entry.checked ? Qt::Checked : Qt::Unchecked;
  return {};
}

void ScriptedEntryModel::Append(const QString& text) {
  const int row = rowCount();
  beginInsertRows({}, row, row);
  entries_.push_back({text, false});
  endInsertRows();
}

void ScriptedEntryModel::Remove(int row) {
  beginRemoveRows({}, row, row);
  entries_.erase(entries_.begin() + row);
  endRemoveRows();
}

void ScriptedEntryModel::Clear() {
  beginResetModel();
  entries_.clear();
  endResetModel();
}

void ScriptedEntryModel::SetChecked(int row, bool checked) {
  entries_[static_cast<std::size_t>(row)].checked = checked;
  Q_EMIT dataChanged(index(row), index(row), {Qt::CheckStateRole});
}

QString ScriptedListBox::List(int index) const {
  return Valid(index) ? model_.Entries()[static_cast<std::size_t>(index)].text : QString();
}

void ScriptedListBox::RemoveItem(int index) {
  if (!Valid(index)) return;
  model_.Remove(index);
  if (pick_ == index)
    pick_ = -1;
  else if (pick_ > index)
    --pick_;
}

bool ScriptedListBox::Selected(int index) const {
  return Valid(index) && model_.Entries()[static_cast<std::size_t>(index)].checked;
}

void ScriptedListBox::SetSelected(int index, bool checked) {
  if (Valid(index)) model_.SetChecked(index, checked);
}

QAbstractItemModel* ScriptedListBox::EntryModel() const { return &model_; }

void ScriptedListBox::SetListIndex(int index) { pick_ = Valid(index) ? index : -1; }

void ScriptedListBox::clear() {
  model_.Clear();
  pick_ = -1;
}

void ScriptedListBox::Press(int key, Qt::KeyboardModifiers modifiers) {
  SendKey(onKeyDown, key, modifiers);
}

ScriptedWindow::ScriptedWindow(FileSystem& fs) : file1_(fs) {
  option1_[0].other = &option1_[1];
  option1_[1].other = &option1_[0];
  c_ = {this,    &frame1_,    {&option1_[0], &option1_[1]}, &check1_, &command1_, &file1_, &text1_,
        &list1_, &statusBar1_};
  // As the main window opens: the whole tree into the trash, the cancel
  // button hidden, the file list on the current folder.
  caption = Texts::kProductName;
  option1_[1].setChecked(true);
  check1_.setChecked(true);
  command1_.setVisible(false);
  file1_.SetPath(ToNative(QDir::currentPath()));
}

ScriptedWindow::~ScriptedWindow() = default;

void ScriptedWindow::Attach(WindowSession& session) {
  session_ = &session;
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

void ScriptedWindow::SetBusy(bool busy) {
  for (ScriptedControl* input : std::initializer_list<ScriptedControl*>{
           &file1_, &option1_[0], &option1_[1], &check1_, &frame1_, &text1_, &list1_, &statusBar1_})
    input->setEnabled(!busy);
  command1_.setVisible(busy);
}

void ScriptedWindow::SetCaption(const QString& text) { caption = text; }

QString Caption(const ScriptedWindow* window) { return window->caption; }
