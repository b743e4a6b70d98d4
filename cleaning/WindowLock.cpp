/*
 * Switches the window between working and idle, and keeps it topmost for just as long as a message
 * shows.
 */
#include "cleaning/WindowLock.h"

#include "platform/interfaces/CleaningRunView.h"
#include "platform/interfaces/EventPump.h"
#include "platform/interfaces/MessageBoxService.h"

void LockWindow(CleaningRunView& view, bool locked) {
  using Control = CleaningRunView::Control;
  // Nothing is saved for the unlock: it enables each control listed, whatever its state before.
  for (const Control control :
       {Control::File1, Control::Option1_0, Control::Option1_1, Control::Check1, Control::Frame1,
        Control::Text1, Control::List1, Control::StatusBar1})
    view.SetControlEnabled(control, !locked);
  view.SetCancelVisible(locked);
}

void ShowAboveAll(CleaningRunView& view, EventPump& pump, MessageBoxService& messageBox,
                  const QString& text, int style) {
  view.SetTopmost(true);
  // Lets the raise be handled before the box opens.
  pump.Pump();
  messageBox.Show(text, style);
  view.SetTopmost(false);
}
