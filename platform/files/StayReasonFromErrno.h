#pragma once

#include "platform/interfaces/StayReason.h"

// The reason for a failed call, from its errno.
StayReason StayReasonFromErrno(int error);
