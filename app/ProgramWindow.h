// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/Form1.h"
#include "app/history/HistoryAccess.h"
#include "app/session/SessionWindow.h"
#include "platform/files/PosixFileSystem.h"
#include "platform/messages/MessageText.h"
#include "platform/widgets/QtMessageBoxService.h"
#include "platform/widgets/WindowEventPump.h"

// The main window and its session with the real services, loaded and ready
// to show: the program itself, and the tools that run it as it runs.
struct ProgramWindow {
  ProgramWindow() {
    messageBox.SetOwner(&window);
    WireHistory(window.Controls(), session);
    session.Load();
  }

  PosixFileSystem fs;
  WindowEventPump pump;
  QtMessageBoxService messageBox{InWindow(MessageId::kProductName)};
  SessionWindow<Form1> shown{{messageBox, pump, fs}};
  Form1& window = shown.window;
  WindowSession& session = shown.session;
};
