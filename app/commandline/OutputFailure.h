#pragma once

#include <QString>

// The message for standard output that could not be written, with errno
// `error` as the user reads it.
QString OutputFailure(int error, bool japanese);
