/*
 * Extracts local file paths from drag-and-drop data. A text/uri-list payload is split into lines,
 * each line is reduced to the path of its file URL, and percent escapes are decoded last. Without
 * that format, the URLs Qt offers are converted instead. Entries that name no local file are
 * dropped silently, so the result may be empty; the others keep their order.
 */
#include "platform/DropPaths.h"

#include <QMimeData>
#include <QUrl>

#include <cctype>

#include "platform/NativePath.h"

namespace {

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// A "%" without two hex digits after it is kept as it stands: "50%" and "%zz" come through
// unchanged, while "%41" becomes "A" (4 * 16 + 1 = 65).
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

// A file URL's path: file:///p or file://localhost/p. Other hosts and other
// schemes are not local files.
std::string LocalPathOf(const std::string& uri) {
  static const std::string kScheme = "file://";
  if (uri.size() <= kScheme.size()) return {};
  for (std::size_t i = 0; i < kScheme.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(uri[i])) != kScheme[i]) return {};
  const std::size_t pathStart = uri.find('/', kScheme.size());
  if (pathStart == std::string::npos) return {};
  const std::string host = uri.substr(kScheme.size(), pathStart - kScheme.size());
  if (!host.empty() && host != "localhost") return {};
  std::string path = uri.substr(pathStart);
  // A query or fragment is not part of a file's path.
  path = path.substr(0, path.find_first_of("?#"));
  // Decoding comes after the cut so that an escaped "#" or "?" stays in the name: /a%23b gives
  // /a#b.
  return PercentDecode(path);
}

}  // namespace

std::vector<std::string> PathsFromUriList(const std::string& uriList) {
  std::vector<std::string> paths;
  std::size_t start = 0;
  while (start < uriList.size()) {
    std::size_t end = uriList.find('\n', start);
    if (end == std::string::npos) end = uriList.size();
    std::string line = uriList.substr(start, end - start);
    start = end + 1;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    std::string path = LocalPathOf(line);
    if (!path.empty()) paths.push_back(std::move(path));
  }
  return paths;
}

std::vector<std::string> DroppedPaths(const QMimeData& data) {
  static const QString kUriList = QStringLiteral("text/uri-list");
  // The list is handled as bytes, so an escape such as %FF reaches the path as that very byte.
  if (data.hasFormat(kUriList)) return PathsFromUriList(data.data(kUriList).toStdString());
  std::vector<std::string> paths;
  for (const QUrl& url : data.urls())
    if (url.isLocalFile()) paths.push_back(ToNative(url.toLocalFile()));
  return paths;
}
