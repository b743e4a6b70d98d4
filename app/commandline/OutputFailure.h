#pragma once

#include "platform/interfaces/Message.h"

// The message for standard output that could not be written, with errno
// `error` as the user reads it.
Message OutputFailure(int error);
