// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <string>

#include "app/MainWindowControls.h"

class MessageBoxService;

// What the window does with a folder given from the keyboard, as with one
// dropped on File1.
struct KeyboardRequestHandlers {
  // No run or undo works or waits to start: the window takes a request.
  std::function<bool()> idle;
  // Cleans the path as a drop of it on File1 does, with the scope and the
  // mode the options show when its turn comes.
  std::function<void(const std::string&)> request;
};

// The keys that clean a folder without a mouse or a file manager: Ctrl+O in
// the window chooses one in a folder chooser, Ctrl+V on File1 takes the
// path or the first of the file URLs on the clipboard. Neither asks again:
// the key is the user's own, as a drop is. A clipboard that holds no
// absolute path is told as a path that is not there.
void WireKeyboardRequests(const MainWindowControls& c, MessageBoxService& boxes,
                          KeyboardRequestHandlers handlers);
