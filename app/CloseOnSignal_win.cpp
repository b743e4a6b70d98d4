#include "app/CloseOnSignal.h"

// Windows has no termination signals to turn into a close; its own
// end-of-session messages reach the program through the toolkit.
void CloseOnSignal(QWidget*) {}
