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

// A full path of a folder as the program keeps it: no doubled separator, and
// no trailing one but for the root.
inline std::string NormalizeFolderPath(const std::string& path) {
  std::string out;
  out.reserve(path.size());
  for (char c : path) {
    if (c == kPathSeparator && !out.empty() && out.back() == kPathSeparator) continue;
    out.push_back(c);
  }
  while (out.size() > 1 && out.back() == kPathSeparator) out.pop_back();
  return out;
}
