// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string_view>

// Writes every byte to the descriptor, again after a signal or a short
// write; false when the system refuses (errno says why).
bool WriteAll(int fd, std::string_view bytes);
