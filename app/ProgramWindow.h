#pragma once

#include "app/Form1.h"
#include "platform/files/PosixFileSystem.h"
#include "platform/widgets/QtMessageBoxService.h"
#include "platform/widgets/WindowEventPump.h"
#include "util/Texts.h"

// The main window with the real services, loaded and ready to show: the
// program itself, and the tools that run it as it runs.
struct ProgramWindow {
  ProgramWindow() {
    messageBox.SetOwner(&window);
    window.Load();
  }

  PosixFileSystem fs;
  WindowEventPump pump;
  QtMessageBoxService messageBox{Texts::kProductName};
  Form1 window{{messageBox, pump, fs}};
};
