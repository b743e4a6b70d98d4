#pragma once

#include <QFile>
#include <QString>
#include <string>

// The separator of the platform's paths.
inline constexpr char kPathSeparator = '/';

// Text (a path typed, pasted or chosen) to a native byte path. A path is
// shown through ShownName, never decoded for display: the logic keeps bytes.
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
