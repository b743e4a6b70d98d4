// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCoreApplication>
#include <QMimeData>
#include <string>
#include <vector>

#include "cleaning/CleaningRun.h"
#include "extensions/ExtensionListFile.h"
#include "extensions/ExtensionRegistration.h"
#include "platform/files/DropPaths.h"
#include "support/ScriptedWindow.h"
#include "support/WindowFixture.h"

// The run, the registration and the list file, driven through a scripted
// window: no widget is made. A drop starts its run from the event loop, as
// on the main window.
class LogicFixture : public WindowFixture<ScriptedWindow> {
 protected:
  // The title the window would show.
  QString TitleBar() const { return form->caption; }

  // A drop of local paths; one without any is not taken. The run it starts
  // has ended when this returns.
  bool Drop(const std::vector<std::string>& paths) {
    if (paths.empty()) return false;
    form->DropOnFile1(paths);
    QCoreApplication::processEvents();  // the queued run
    return true;
  }
  // A drop of what a file manager sends, read as the file list reads it.
  bool DropData(QMimeData* data) {
    const std::vector<std::string> paths = DroppedPaths(*data);
    delete data;
    return Drop(paths);
  }
};
