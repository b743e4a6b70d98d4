// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/files/PathText.h"

// Builds and cuts paths as plain strings. NormalizeFolderPath drops each separator that follows
// another and leaves the end to WithoutTrailingSeparator, so "/a//b/" becomes "/a/b" and "//" the
// root.
std::string NormalizeFolderPath(std::string_view path) {
  std::string out;
  out.reserve(path.size());
  for (char c : path) {
    if (c == kPathSeparator && !out.empty() && out.back() == kPathSeparator) continue;
    out.push_back(c);
  }
  return WithoutTrailingSeparator(std::move(out));
}

std::string WithTrailingSeparator(std::string path) {
  if (path.empty() || path.back() != kPathSeparator) path.push_back(kPathSeparator);
  return path;
}

std::string WithoutTrailingSeparator(std::string path) {
  while (path.size() > 1 && path.back() == kPathSeparator) path.pop_back();
  return path;
}

std::string JoinPath(std::string_view folder, std::string_view name) {
  std::string path;
  path.reserve(folder.size() + 1 + name.size());
  path.append(folder);
  // An empty folder counts as the root: "" and "a" give "/a".
  if (path.empty() || path.back() != kPathSeparator) path.push_back(kPathSeparator);
  path.append(name);
  return path;
}

std::string ParentFolder(std::string_view path) {
  const std::string trimmed = WithoutTrailingSeparator(std::string(path));
  const std::size_t last = trimmed.rfind(kPathSeparator);
  // For "/a" the last separator is at 0, and cutting there would leave "" instead of the root.
  if (last == 0 || last == std::string::npos) return std::string(1, kPathSeparator);
  return trimmed.substr(0, last);
}

std::optional<std::string> PathBelow(std::string_view path, std::string_view folder) {
  if (path == folder) return std::string();
  // For "/a/b" the prefix is "/a/b/", so "/a/b/c" yields "c"; the root stays "/", so "/x" yields
  // "x".
  const std::string prefix = WithTrailingSeparator(std::string(folder));
  if (path.size() < prefix.size() || path.compare(0, prefix.size(), prefix) != 0)
    return std::nullopt;
  return std::string(path.substr(prefix.size()));
}
