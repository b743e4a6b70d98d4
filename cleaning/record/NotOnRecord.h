#pragma once

#include "platform/interfaces/Message.h"

// The message at the end of a run whose record could not be written: the
// run went on, and the user learns once that it is not in the history.
Message NotOnRecordMessage();
