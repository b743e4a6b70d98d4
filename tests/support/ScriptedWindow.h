// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAbstractItemModel>
#include <QObject>
#include <QString>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "app/WindowControls.h"
#include "platform/files/FileListing.h"
#include "platform/interfaces/CleaningRunView.h"
#include "platform/interfaces/ExtensionListView.h"
#include "platform/interfaces/KeyCodes.h"
#include "platform/interfaces/RegistrationView.h"
#include "platform/interfaces/TextInputView.h"
#include "platform/messages/MessageText.h"

class FileSystem;
class WindowSession;

// The controls of a scripted window: only what the logic and a test see of
// a control, under the names Qt gives the same things, so that a test reads
// the same against the scripted window and the real one.
class ScriptedControl {
 public:
  bool isEnabled() const { return enabled_; }
  void setEnabled(bool enabled) { enabled_ = enabled; }
  bool isVisible() const { return visible_; }
  bool isHidden() const { return !visible_; }
  void setVisible(bool visible) { visible_ = visible; }

 private:
  bool enabled_ = true;
  bool visible_ = true;
};

// One of the two radio buttons of Option1: checking one unchecks the other.
class ScriptedOption : public ScriptedControl {
 public:
  bool isChecked() const { return checked_; }
  void setChecked(bool checked);
  ScriptedOption* other = nullptr;

 private:
  bool checked_ = false;
};

class ScriptedCheckBox : public ScriptedControl {
 public:
  bool isChecked() const { return checked_; }
  void setChecked(bool checked) { checked_ = checked; }

 private:
  bool checked_ = false;
};

// A button a test clicks; like a real one, it does nothing while it is
// hidden or disabled.
class ScriptedButton : public ScriptedControl {
 public:
  void click() {
    if (isVisible() && isEnabled() && onClick) onClick();
  }
  std::function<void()> onClick;
};

// File1: the real listing of the logic, and the enabled state of a control.
class ScriptedFileList : public FileListing, public ScriptedControl {
 public:
  using FileListing::FileListing;
};

// Text1. A key press goes through the program's key mapping to onKeyDown.
class ScriptedTextBox : public TextInputView, public ScriptedControl {
 public:
  QString Text() const override { return text_; }
  void SetText(const QString& text) override { text_ = text; }
  QString text() const { return text_; }
  void setText(const QString& text) { text_ = text; }
  void clear() { text_.clear(); }

  void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
  std::function<void(Key key, ShiftState shift)> onKeyDown;

 private:
  QString text_;
};

// List1: it shows the model it is given (the session's extension list) and
// keeps the user's pick, which a removal of the picked entry clears (as the
// real list does).
class ScriptedListBox : public ExtensionListView, public ScriptedControl {
 public:
  void setModel(QAbstractItemModel* model);
  QAbstractItemModel* model() const { return model_; }

  int PickedEntry() const override { return pick_; }
  void Pick(int row);

  void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
  std::function<void(Key key, ShiftState shift)> onKeyDown;

 private:
  void Removing(int first, int last);

  QAbstractItemModel* model_ = nullptr;
  QObject watching_;  // the model's signals reach the list through this
  int pick_ = -1;
};

class ScriptedWindow;

// The scripted stand-ins of the main window's controls.
using ScriptedControls =
    WindowControls<ScriptedControl, ScriptedWindow, ScriptedControl, ScriptedOption,
                   ScriptedCheckBox, ScriptedButton, ScriptedFileList, ScriptedTextBox,
                   ScriptedListBox, ScriptedControl>;

// A window without widgets, behind which the same session works as behind
// the main window: it opens in the same state and hands its controls'
// gestures to the session it is given as the main window does. A test
// scripts it and reads back what the logic did to it.
class ScriptedWindow : public CleaningRunView {
 public:
  explicit ScriptedWindow(FileSystem& fs);
  ~ScriptedWindow() override;

  void Attach(WindowSession& session);
  bool close();

  // A drop of these paths on File1, and Ctrl+Z, as the user makes them;
  // what they start runs from the event loop.
  void DropOnFile1(const std::vector<std::string>& paths);
  void PressUndo();

  const ScriptedControls& Controls() const { return c_; }
  RegistrationView RegistrationControls() { return {&list1_, &text1_}; }

  QString caption;
  std::vector<QString> captions;  // every caption set, in order
  bool topmost = false;           // above all other windows
  // The last line a run showed in the status bar.
  QString runOutcome;

  bool FolderOnlyChosen() const override;
  bool RecycleChosen() const override;
  void SetBusy(bool busy) override;
  void SetCaption(const Message& text) override;
  void SetTopmost(bool on) override { topmost = on; }
  void ShowRunOutcome(const Message& line) override { runOutcome = InWindow(line); }
  FileListing& File1() override { return file1_; }

 private:
  ScriptedControl frame1_, statusBar1_;
  std::array<ScriptedOption, 2> option1_;
  ScriptedCheckBox check1_;
  ScriptedButton command1_;
  ScriptedFileList file1_;
  ScriptedTextBox text1_;
  ScriptedListBox list1_;
  ScriptedControls c_;
  WindowSession* session_ = nullptr;
};

// The caption as the user would see it.
QString Caption(const ScriptedWindow* window);
