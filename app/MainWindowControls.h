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

// The main window's widgets.
using MainWindowControls =
    WindowControls<QWidget, QWidget, HintFrame, QRadioButton, QCheckBox, QPushButton, FileListBox,
                   TextBox, CheckListBox, StatusBar>;
