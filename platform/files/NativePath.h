#pragma once

#include <QFile>
#include <QString>
#include <string>

// Text (a path typed, pasted or chosen) to a native byte path. A path is
// shown through ShownName, never decoded for display: the logic keeps bytes.
inline std::string ToNative(const QString& text) { return QFile::encodeName(text).toStdString(); }
