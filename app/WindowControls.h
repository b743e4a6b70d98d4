#pragma once

#include <QDir>
#include <array>

#include "platform/files/NativePath.h"

// The main window's controls, by the names the program gives them, for any
// window that holds them: the main window's widgets, or the test's scripted
// stand-ins. Kinds names each control's type (Window, Frame, Option,
// CheckBox, Button, FileList, TextBox, ListBox, StatusBar) and the type
// they all are (Control). The window owns them; whoever works on them holds
// this view.
template <typename Kinds>
struct WindowControls {
  typename Kinds::Window* Form1 = nullptr;
  typename Kinds::Frame* Frame1 = nullptr;
  std::array<typename Kinds::Option*, 2> Option1 = {};
  typename Kinds::CheckBox* Check1 = nullptr;
  typename Kinds::Button* Command1 = nullptr;
  typename Kinds::FileList* File1 = nullptr;
  typename Kinds::TextBox* Text1 = nullptr;
  typename Kinds::ListBox* List1 = nullptr;
  typename Kinds::StatusBar* StatusBar1 = nullptr;

  // Every input but the cancel button: what a busy window locks.
  std::array<typename Kinds::Control*, 8> Inputs() const {
    return {File1, Option1[0], Option1[1], Check1, Frame1, Text1, List1, StatusBar1};
  }
};

// As the window opens (under the program's name): the whole tree into the
// trash, the cancel button hidden, the file list on the current folder.
template <typename Kinds>
void ShowOpeningState(const WindowControls<Kinds>& c) {
  c.Option1[1]->setChecked(true);
  c.Check1->setChecked(true);
  c.Command1->setVisible(false);
  c.File1->SetPath(ToNative(QDir::currentPath()));
}

// Busy, every input is locked and the cancel button shows; idle again, all
// is as before.
template <typename Kinds>
void ShowBusy(const WindowControls<Kinds>& c, bool busy) {
  for (typename Kinds::Control* input : c.Inputs()) input->setEnabled(!busy);
  c.Command1->setVisible(busy);
}
