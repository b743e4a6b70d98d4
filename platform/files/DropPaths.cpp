// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/files/DropPaths.h"

#include <QMimeData>
#include <QUrl>

#include <unistd.h>

#include <cctype>

#include "platform/files/NativePath.h"
#include "platform/files/PathText.h"

namespace {

std::string ThisHost() {
  char name[256] = {};
  if (gethostname(name, sizeof name - 1) != 0) return {};
  return name;
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::string PercentDecode(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 2 < text.size()) {
      const int hi = HexValue(text[i + 1]), lo = HexValue(text[i + 2]);
      if (hi >= 0 && lo >= 0) {
        out.push_back(static_cast<char>(hi * 16 + lo));
        i += 2;
        continue;
      }
    }
    out.push_back(text[i]);
  }
  return out;
}

// A file URL's path: file:///p, file://localhost/p, file://<this host>/p or
// file:/p. Other hosts and other schemes are not local files, and neither is
// a path with a NUL in it: the system would see only the part before it.
std::string LocalPathOf(const std::string& uri) {
  static const std::string kScheme = "file:";
  if (uri.size() <= kScheme.size()) return {};
  for (std::size_t i = 0; i < kScheme.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(uri[i])) != kScheme[i]) return {};
  std::string rest = uri.substr(kScheme.size());
  if (rest.rfind("//", 0) == 0) {
    const std::size_t pathStart = rest.find('/', 2);
    if (pathStart == std::string::npos) return {};
    const std::string host = rest.substr(2, pathStart - 2);
    if (!host.empty() && host != "localhost" && host != ThisHost()) return {};
    rest = rest.substr(pathStart);
  }
  if (rest.empty() || rest[0] != '/') return {};
  // A query or fragment is not part of a file's path.
  std::string path = PercentDecode(rest.substr(0, rest.find_first_of("?#")));
  if (path.find('\0') != std::string::npos) return {};
  return path;
}

// Hands each line of a text to take, without its CR LF or LF; empty lines
// are left out.
template <typename Take>
void ForEachLine(const std::string& text, Take take) {
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    start = end + 1;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty()) take(line);
  }
}

}  // namespace

std::vector<std::string> PathsFromUriList(const std::string& uriList) {
  std::vector<std::string> paths;
  ForEachLine(uriList, [&paths](const std::string& line) {
    if (line[0] == '#') return;
    std::string path = LocalPathOf(line);
    if (!path.empty()) paths.push_back(std::move(path));
  });
  return paths;
}

std::vector<std::string> DroppedPaths(const QMimeData& data) {
  static const QString kUriList = QStringLiteral("text/uri-list");
  if (data.hasFormat(kUriList)) return PathsFromUriList(data.data(kUriList).toStdString());
  std::vector<std::string> paths;
  for (const QUrl& url : data.urls()) {
    if (!url.isLocalFile()) continue;
    std::string path = ToNative(url.toLocalFile());
    if (!path.empty() && path.find('\0') == std::string::npos) paths.push_back(std::move(path));
  }
  return paths;
}

std::vector<std::string> PastedPaths(const QMimeData& data) {
  std::vector<std::string> paths = DroppedPaths(data);
  if (!paths.empty() || !data.hasText()) return paths;
  ForEachLine(ToNative(data.text()), [&paths](const std::string& line) {
    std::string path = line[0] == kPathSeparator ? line : LocalPathOf(line);
    if (!path.empty() && path.find('\0') == std::string::npos) paths.push_back(std::move(path));
  });
  return paths;
}
