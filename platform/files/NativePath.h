// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFile>
#include <QString>
#include <string>

// Text (a path typed, pasted or chosen) to a native byte path. A path is
// shown through ShownName, never decoded for display: the logic keeps bytes.
inline std::string ToNative(const QString& text) { return QFile::encodeName(text).toStdString(); }
