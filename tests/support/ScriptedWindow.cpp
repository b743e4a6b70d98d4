#include "support/ScriptedWindow.h"

#include <QDir>
#include <QKeyEvent>

#include "cleaning/CleaningRun.h"
#include "extensions/ExtensionListFile.h"
#include "extensions/ExtensionRegistration.h"
#include "platform/files/NativePath.h"
#include "platform/widgets/KeyEvents.h"
#include "util/Texts.h"

namespace {

void SendKey(const std::function<void(int, int)>& onKeyDown, int key,
             Qt::KeyboardModifiers modifiers) {
  const QKeyEvent press(QEvent::KeyPress, key, modifiers);
  if (onKeyDown) onKeyDown(KeyCodeOf(press), ShiftStateOf(press));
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

ScriptedWindow::ScriptedWindow(Services services) : services_(services), file1_(services.fs) {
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

  run_ = std::make_unique<CleaningRun>(*this, services_.messageBox, services_.pump, services_.fs);
  const RegistrationView entries{&list1_, &text1_};
  registration_ = std::make_unique<ExtensionRegistration>(entries, services_.messageBox);
  listFile_ = std::make_unique<ExtensionListFile>(entries, *registration_, services_.messageBox,
                                                  services_.fs);
  command1_.onClick = [this] { run_->Command1_Click(); };
  text1_.onKeyDown = [this](int keyCode, int shift) {
    registration_->Text1_KeyDown(keyCode, shift);
  };
  list1_.onKeyDown = [this](int keyCode, int shift) {
    registration_->List1_KeyDown(keyCode, shift);
  };
}

ScriptedWindow::~ScriptedWindow() = default;

void ScriptedWindow::Load() {
  listFile_->SetListFilePath(ListFilePathFor(services_.fs));
  listFile_->LoadExtensionList();
  registration_->SetListLoaded(true);
}

bool ScriptedWindow::close() {
  if (closed_) return true;
  closed_ = true;
  if (registration_->ListLoaded()) listFile_->SaveExtensionList();
  run_->Shutdown();
  return true;
}

bool ScriptedWindow::FolderOnlyChosen() const { return option1_[0].isChecked(); }

bool ScriptedWindow::RecycleChosen() const { return check1_.isChecked(); }

void ScriptedWindow::SetControlEnabled(Control control, bool enabled) {
  ScriptedControl* widget = nullptr;
  switch (control) {
    case Control::File1:
      widget = &file1_;
      break;
    case Control::Option1_0:
      widget = &option1_[0];
      break;
    case Control::Option1_1:
      widget = &option1_[1];
      break;
    case Control::Check1:
      widget = &check1_;
      break;
    case Control::Frame1:
      widget = &frame1_;
      break;
    case Control::Text1:
      widget = &text1_;
      break;
    case Control::List1:
      widget = &list1_;
      break;
    case Control::StatusBar1:
      widget = &statusBar1_;
      break;
  }
  if (widget) widget->setEnabled(enabled);
}

void ScriptedWindow::SetCancelVisible(bool visible) { command1_.setVisible(visible); }

void ScriptedWindow::SetCaption(const QString& text) { caption = text; }

QString Caption(const ScriptedWindow* window) { return window->caption; }
