// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/session/RequestOutcome.h"

// Maps an outcome to an exit status; stayed matters only for kCleaned, so a stopped run gives 1
// even with stayed at 0.
int ExitCodeOf(const RequestOutcome& outcome) {
  switch (outcome.end) {
    case RequestEnd::kCleaned:
      return outcome.stayed != 0 ? 1 : 0;
    case RequestEnd::kStopped:
      return 1;
    case RequestEnd::kNotThere:
    case RequestEnd::kDeclined:
    case RequestEnd::kRefused:
      break;
  }
  return 2;
}
