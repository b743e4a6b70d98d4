// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/TempTree.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

// Gives each test a folder tree of its own and removes it when the object goes. SessionRoot makes
// one folder per process on its first call and returns the same one afterwards; each TempTree
// makes its root inside it. The other methods place their relative names under that root through
// Path, creating parent folders as needed. A root that cannot be made throws.
const std::string& TempTree::SessionRoot() {
  static const std::string root = [] {
    // A run as another user is given a folder that user may write in.
    const char* given = std::getenv("BAKSWEEP_TEST_TMP");
    // A variable that is set but empty counts as unset.
    const std::string folder = given && given[0] ? given : BAKSWEEP_TEST_TMP;
    std::string base = folder + "/run-XXXXXX";
    fs::create_directories(folder);
    // mkdtemp writes the chosen name over the X's in place, so base then holds the real path.
    if (!mkdtemp(base.data())) throw std::runtime_error("mkdtemp failed");
    return base;
  }();
  return root;
}

void TempTree::MakeDirs(const std::string& path) { fs::create_directories(path); }

void TempTree::RemoveAll(const std::string& path) {
  std::error_code ec;
  // Give back any permission a test took away, so that removal can finish.
  for (auto it = fs::recursive_directory_iterator(
           path, fs::directory_options::skip_permission_denied, ec);
       !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
    // The mode is restored before the iterator steps on, because that step opens the folder. Links
    // are left out since chmod would follow them and change their target.
    if (it->is_directory(ec) && !it->is_symlink(ec)) chmod(it->path().c_str(), 0755);
  }
  chmod(path.c_str(), 0755);
  // With ec, a failed removal is not thrown, which matters because the destructor comes through
  // here.
  fs::remove_all(path, ec);
}

TempTree::TempTree() {
  std::string base = SessionRoot() + "/tree-XXXXXX";
  if (!mkdtemp(base.data())) throw std::runtime_error("mkdtemp failed");
  root_ = base;
}

TempTree::~TempTree() { RemoveAll(root_); }

std::string TempTree::Path(const std::string& relative) const {
  return relative.empty() ? root_ : root_ + "/" + relative;
}

void TempTree::File(const std::string& relative, const std::string& content) const {
  const fs::path p = Path(relative);
  fs::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary) << content;
}

void TempTree::Folder(const std::string& relative) const { fs::create_directories(Path(relative)); }

// The target is stored as given and need not exist; a relative one counts from the link's own
// folder, so Link("w/b", "c") leads to w/c.
void TempTree::Link(const std::string& relative, const std::string& target) const {
  const fs::path p = Path(relative);
  fs::create_directories(p.parent_path());
  fs::create_symlink(target, p);
}

// A dangling link exists too.
bool TempTree::Exists(const std::string& relative) const {
  struct stat st;
  return lstat(Path(relative).c_str(), &st) == 0;
}

std::vector<std::string> TempTree::Listing() const {
  std::vector<std::string> out;
  for (auto it = fs::recursive_directory_iterator(root_); it != fs::recursive_directory_iterator();
       ++it) {
    std::string rel = fs::relative(it->path(), root_).string();
    // A link to a folder gets no "/", and the walk does not enter it, so link loops end.
    if (it->is_directory() && !it->is_symlink()) rel += "/";
    out.push_back(rel);
  }
  std::sort(out.begin(), out.end());
  return out;
}

std::optional<std::string> FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream bytes;
  // An empty file gives an empty string, not nullopt: inserting nothing only sets a fail bit on
  // the stream.
  bytes << in.rdbuf();
  return bytes.str();
}
