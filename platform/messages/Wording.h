// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string_view>

#include "platform/interfaces/MessageId.h"

// A message's text in each language the program speaks, with %1, %2, ...
// where its arguments go. The Japanese is what the window shows, byte for
// byte; half-width katakana and full-width signs are intended.
struct Wording {
  MessageId id;
  std::u16string_view japanese;
  std::u16string_view english;
};

const Wording& WordingOf(MessageId id);
