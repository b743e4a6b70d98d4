// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/ApplicationIdentity.h"

#include <QApplication>

#include "app/ProgramIcon.h"
#include "platform/messages/MessageText.h"

void SetApplicationIdentity() {
  // No display name is set: on X11 Qt would append it to every caption, and
  // a run's captions must show exactly as they are.
  QApplication::setApplicationName(InWindow(MessageId::kProductName));
  QApplication::setWindowIcon(ProgramIcon());
  // Lets a desktop match the window with the installed baksweep.desktop.
  QGuiApplication::setDesktopFileName(QStringLiteral("baksweep"));
}
