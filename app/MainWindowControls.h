// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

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
