#pragma once

#include <QString>

// The message at the end of a run whose record could not be written: the
// run went on, and the user learns once that it is not in the history.
QString NotOnRecordMessage();
