#pragma once

#include "app/WindowControls.h"

class CheckListBox;
class FileListBox;
class HintFrame;
class QCheckBox;
class QPushButton;
class QRadioButton;
class QWidget;
class StatusBar;
class TextBox;

// The widgets of the main window.
struct MainWindowKinds {
  using Control = QWidget;
  using Window = QWidget;
  using Frame = HintFrame;
  using Option = QRadioButton;
  using CheckBox = QCheckBox;
  using Button = QPushButton;
  using FileList = FileListBox;
  using TextBox = ::TextBox;
  using ListBox = CheckListBox;
  using StatusBar = ::StatusBar;
};

using MainWindowControls = WindowControls<MainWindowKinds>;
