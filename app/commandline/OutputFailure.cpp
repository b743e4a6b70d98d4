// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/commandline/OutputFailure.h"

#include <QString>
#include <cerrno>
#include <cstring>

// Chooses a worded reason for three errno values, leaves any other to strerror(), and places that
// reason inside the kOutputFailed message.
Message OutputFailure(int error) {
  Message why = MessageId::kAsItIs;
  switch (error) {
    case EBADF:
      why = MessageId::kOutputClosed;
      break;
    case ENOSPC:
      why = MessageId::kOutputFull;
      break;
    case EPIPE:
      why = MessageId::kOutputPipeClosed;
      break;
    default:
      // strerror() answers in the locale's encoding, hence fromLocal8Bit().
      why.With(QString::fromLocal8Bit(std::strerror(error)));
  }
  return Message(MessageId::kOutputFailed).With(std::move(why));
}
