#pragma once

#include <QString>

class CleaningRunView;
class EventPump;
class MessageBoxService;

// While a run or an undo works, every input of the window is locked and the
// cancel button lies over the options; afterwards all is as before.
void LockWindow(CleaningRunView& view, bool locked);

// A box the user must see during a run or an undo: the window is lifted
// above all others while it shows.
void ShowAboveAll(CleaningRunView& view, EventPump& pump, MessageBoxService& messageBox,
                  const QString& text, int style);
