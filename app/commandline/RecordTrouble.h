#pragma once

#include <QString>
#include <string>

#include <cstddef>

enum class RecordTrouble;

// What the command line says of a record the reader would not believe (or
// of an id on record nowhere), naming the record.
QString RecordTroubleText(RecordTrouble trouble, std::size_t line, const std::string& id,
                          bool japanese);
