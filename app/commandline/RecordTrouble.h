// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <string>

#include "platform/interfaces/Message.h"

enum class RecordTrouble;

// What the command line says of a record the reader would not believe (or
// of an id on record nowhere), naming the record.
Message RecordTroubleMessage(RecordTrouble trouble, std::size_t line, const std::string& id);
