// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/session/WindowSession.h"

// A window and the session behind it, side by side: the session works on
// the window's views, and the window hands its controls' gestures to the
// session it is given. Whoever holds this reaches the session directly,
// never through the window. The session goes first, so that nothing it
// still does reaches a window that has gone.
//
// Window is any window with the controls the session needs: it is made
// from the file system its file list reads, shows its extension list and
// text box as RegistrationControls(), and takes the session in Attach().
template <typename Window>
struct SessionWindow {
  explicit SessionWindow(WindowSession::Services services)
      : window(services.fs), session(window, window.RegistrationControls(), services) {
    window.Attach(session);
  }
  SessionWindow(const SessionWindow&) = delete;
  SessionWindow& operator=(const SessionWindow&) = delete;

  Window window;
  WindowSession session;
};
