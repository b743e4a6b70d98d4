#pragma once

#include <string>
#include <vector>

class QMimeData;

// The local file paths that a drop carries, in order, as native bytes. File
// managers send them as a text/uri-list of percent-encoded file URLs; the
// bytes are decoded here directly, so a name that is not valid UTF-8 arrives
// unchanged. Entries that are not local files (remote URLs) are left out.
std::vector<std::string> DroppedPaths(const QMimeData& data);

// The same for the raw text of a text/uri-list.
std::vector<std::string> PathsFromUriList(const std::string& uriList);
