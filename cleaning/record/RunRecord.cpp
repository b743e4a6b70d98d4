// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cleaning/record/RunRecord.h"

#include <QDateTime>

// Supplies the time stamp and the separate patterns that a run's record holds.
std::string RecordTime() {
  return QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs).toStdString();
}

std::vector<std::string> RecordedPatterns(const std::string& pattern) {
  std::vector<std::string> patterns;
  std::size_t at = 0;
  while (at <= pattern.size()) {
    // Without another ';' find gives npos, which min turns into the end. Empty pieces are skipped:
    // "*.bak;;*.xlk" gives two patterns.
    const std::size_t end = std::min(pattern.find(';', at), pattern.size());
    if (end > at) patterns.push_back(pattern.substr(at, end - at));
    at = end + 1;
  }
  return patterns;
}
