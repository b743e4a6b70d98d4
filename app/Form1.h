// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPointer>
#include <QWidget>
#include <string>
#include <vector>

#include "app/MainWindowControls.h"
#include "platform/interfaces/CleaningRunView.h"
#include "platform/interfaces/RegistrationView.h"

class FileSystem;
class StatusHints;
class WindowSession;

// The main window. It owns every control; its handlers hand the controls'
// events to the session it is given, which holds the state of the program,
// and it is the view through which a run reaches the controls.
class Form1 : public QWidget, public CleaningRunView {
  Q_OBJECT

 public:
  // fs: what File1 lists folders through.
  explicit Form1(FileSystem& fs, QWidget* parent = nullptr);
  ~Form1() override;

  // The session that takes the controls' gestures from now on, and that
  // closing the window unloads. A window without one only closes.
  void Attach(WindowSession& session);

  // The controls, by their names in the window.
  const MainWindowControls& Controls() const { return c_; }
  // The extension list and the text box, as registration works on them.
  RegistrationView RegistrationControls() const;

  // The window as a run sees it.
  bool FolderOnlyChosen() const override;
  bool RecycleChosen() const override;
  void SetBusy(bool busy) override;
  void SetCaption(const Message& caption) override;
  void SetTopmost(bool topmost) override;
  void ShowRunOutcome(const Message& line) override;
  FileListView& File1() override;

 Q_SIGNALS:
  // The window has closed and saved; the program may end, even when a box
  // of it was still open as it closed.
  void Closed();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void CreateControls(FileSystem& fs);

  MainWindowControls c_;
  WindowSession* session_ = nullptr;
  StatusHints* hints_ = nullptr;  // a child of the window
  // The control that had the focus when the work began.
  QPointer<QWidget> focusAfterWork_;
};
