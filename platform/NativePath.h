#pragma once

#include <QFile>
#include <QString>
#include <string>

// The separator of the platform's paths.
inline constexpr char kPathSeparator = '/';

// Native byte paths to text for display, and back. Display may be lossy for
// names that are not valid in the locale's encoding; the logic keeps bytes.
inline QString ToDisplay(const std::string& native) {
  return QFile::decodeName(QByteArray::fromStdString(native));
}
inline std::string ToNative(const QString& text) { return QFile::encodeName(text).toStdString(); }
