#pragma once

#include <array>

class CheckListBox;
class FileListBox;
class HintFrame;
class QCheckBox;
class QPushButton;
class QRadioButton;
class QWidget;
class StatusBar;
class TextBox;

// The main window and its controls, by the names the program gives them.
// The window owns them; the logic that works on them holds this view.
struct MainWindowControls {
  QWidget* Form1 = nullptr;
  HintFrame* Frame1 = nullptr;
  std::array<QRadioButton*, 2> Option1 = {};
  QCheckBox* Check1 = nullptr;
  QPushButton* Command1 = nullptr;
  FileListBox* File1 = nullptr;
  TextBox* Text1 = nullptr;
  CheckListBox* List1 = nullptr;
  StatusBar* StatusBar1 = nullptr;
};
