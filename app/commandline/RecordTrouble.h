#pragma once

#include <cstddef>
#include <string>

#include "platform/interfaces/Message.h"

enum class RecordTrouble;

// What the command line says of a record the reader would not believe (or
// of an id on record nowhere), naming the record.
Message RecordTroubleMessage(RecordTrouble trouble, std::size_t line, const std::string& id);
