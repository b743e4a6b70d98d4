// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDir>
#include <array>

#include "platform/files/NativePath.h"

// The main window's controls, by the names the program gives them, for any
// window that holds them: the main window's widgets, or the test's scripted
// stand-ins. Each parameter is the type of a control; Control is the type
// they all are. The window owns them; whoever works on them holds this view.
template <typename Control, typename Window, typename Frame, typename Option, typename CheckBox,
          typename Button, typename FileList, typename TextBox, typename ListBox,
          typename StatusBar>
struct WindowControls {
  Window* Form1 = nullptr;
  Frame* Frame1 = nullptr;
  std::array<Option*, 2> Option1 = {};
  CheckBox* Check1 = nullptr;
  Button* Command1 = nullptr;
  FileList* File1 = nullptr;
  TextBox* Text1 = nullptr;
  ListBox* List1 = nullptr;
  StatusBar* StatusBar1 = nullptr;

  // Every input but the cancel button: what a busy window locks.
  std::array<Control*, 8> Inputs() const {
    return {File1, Option1[0], Option1[1], Check1, Frame1, Text1, List1, StatusBar1};
  }
};

// As the window opens (under the program's name): the whole tree into the
// trash, the cancel button hidden, the file list on the current folder.
template <typename... Types>
void ShowOpeningState(const WindowControls<Types...>& c) {
  c.Option1[1]->setChecked(true);
  c.Check1->setChecked(true);
  c.Command1->setVisible(false);
  c.File1->SetPath(ToNative(QDir::currentPath()));
}

// Busy, every input is locked and the cancel button shows; idle again, all
// is as before.
template <typename... Types>
void ShowBusy(const WindowControls<Types...>& c, bool busy) {
  for (auto* input : c.Inputs()) input->setEnabled(!busy);
  c.Command1->setVisible(busy);
}
