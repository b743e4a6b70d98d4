// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/files/AbsolutePath.h"

#include "platform/files/PathText.h"

#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <vector>

namespace {

std::string CurrentFolder() {
  std::vector<char> buffer(PATH_MAX);
  for (;;) {
    if (getcwd(buffer.data(), buffer.size())) return buffer.data();
    if (errno != ERANGE) return "/";
    buffer.resize(buffer.size() * 2);
  }
}

void Append(std::string& path, const std::string& component) { path = JoinPath(path, component); }

}  // namespace

std::string AbsolutePath(const std::string& path) {
  if (path.empty()) return path;
  const std::string full = path.front() == '/' ? path : CurrentFolder() + "/" + path;

  std::vector<std::string> components;
  // For /a/../b/c this becomes 1: /a/.. is resolved as the head, then b and c are appended.
  std::size_t lastDotDot = std::string::npos;
  for (std::size_t at = 0; at <= full.size();) {
    std::size_t end = full.find('/', at);
    if (end == std::string::npos) end = full.size();
    std::string component = full.substr(at, end - at);
    at = end + 1;
    if (component.empty() || component == ".") continue;
    if (component == "..") lastDotDot = components.size();
    components.push_back(std::move(component));
  }

  std::string out;
  std::size_t from = 0;
  if (lastDotDot != std::string::npos) {
    // What ".." leads to depends on the links before it; the kernel knows.
    std::string head;
    for (std::size_t i = 0; i <= lastDotDot; ++i) Append(head, components[i]);
    if (char* real = realpath(head.c_str(), nullptr)) {
      out = real;
      free(real);
    } else {
      // Nothing there to ask: undo the names by their text.
      std::vector<std::string> kept;
      // A ".." with nothing left to undo is ignored, so going above the root stays at the root.
      for (std::size_t i = 0; i <= lastDotDot; ++i) {
        if (components[i] != "..")
          kept.push_back(components[i]);
        else if (!kept.empty())
          kept.pop_back();
      }
      for (const std::string& c : kept) Append(out, c);
    }
    from = lastDotDot + 1;
  }
  for (std::size_t i = from; i < components.size(); ++i) Append(out, components[i]);
  return out.empty() ? "/" : out;
}
