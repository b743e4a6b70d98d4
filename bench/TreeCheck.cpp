// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bench/TreeCheck.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string_view>

namespace {

// Returns a short code that later checks compare as text: d for a folder, f for a regular file, o
// for anything else, and for links a three-character prefix followed by the target. The type from
// readdir saves a stat call; lstat steps in only when the file system leaves it unknown.
std::string Kind(const std::string& full, unsigned char type) {
  struct stat st;
  if (type == DT_UNKNOWN) {
    if (lstat(full.c_str(), &st) != 0) return "o";
    type = S_ISDIR(st.st_mode)   ? DT_DIR
           : S_ISREG(st.st_mode) ? DT_REG
           : S_ISLNK(st.st_mode) ? DT_LNK
                                 : 0;
  }
  if (type == DT_DIR) return "d";
  if (type == DT_REG) return "f";
  if (type != DT_LNK) return "o";
  char target[4096];
  const ssize_t n = readlink(full.c_str(), target, sizeof target);
  const std::string to(target, n > 0 ? static_cast<std::size_t>(n) : 0);
  // Here stat follows the link, so a failure marks a target that can't be reached (lx:), and
  // otherwise the second letter tells what the link leads to.
  if (stat(full.c_str(), &st) != 0) return "lx:" + to;
  return std::string(S_ISREG(st.st_mode) ? "lf:" : S_ISDIR(st.st_mode) ? "ld:" : "lo:") + to;
}

// Records every entry under its path relative to root. Links to folders get an ld: code, not d, so
// they are listed but never entered, which also keeps link loops from recursing.
void Walk(const std::string& root, const std::string& rel, Listing& out) {
  const std::string dirPath = rel.empty() ? root : root + "/" + rel;
  DIR* dir = opendir(dirPath.c_str());
  if (!dir) {
    // The trailing slash keeps this mark apart from the folder's own d entry. BaseName gives an
    // empty name for such a key, so Selected passes over it.
    out[rel + "/"] = "unreadable";
    return;
  }
  std::vector<std::string> subfolders;
  while (const dirent* e = readdir(dir)) {
    const std::string_view name = e->d_name;
    if (name == "." || name == "..") continue;
    const std::string childRel = rel.empty() ? std::string(name) : rel + "/" + std::string(name);
    const std::string kind = Kind(root + "/" + childRel, e->d_type);
    out[childRel] = kind;
    if (kind == "d") subfolders.push_back(childRel);
  }
  closedir(dir);
  // Recursing only after closedir keeps one directory handle open at a time, however deep the tree
  // is.
  for (const std::string& sub : subfolders) Walk(root, sub, out);
}

std::string_view BaseName(std::string_view path) {
  const auto slash = path.rfind('/');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// True when any component starts with a dot: .git/a.bak and a/.b/c.bak match, a.b/c.bak does not.
bool HasHiddenPart(std::string_view path) {
  if (!path.empty() && path[0] == '.') return true;
  return path.find("/.") != std::string_view::npos;
}

bool EndsBackup(std::string_view name) {
  if (name.size() < 4) return false;
  // Only ASCII letters are folded, so X.BAK gives .bak and matches.
  std::string tail(name.substr(name.size() - 4));
  for (char& c : tail)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return tail == ".bak" || tail == ".xlk";
}

std::string PercentDecode(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 2 < text.size()) {
      out.push_back(static_cast<char>(std::stoi(std::string(text.substr(i + 1, 2)), nullptr, 16)));
      i += 2;
    } else {
      out.push_back(text[i]);
    }
  }
  return out;
}

}  // namespace

Listing ListTree(const std::string& root) {
  Listing out;
  Walk(root, "", out);
  return out;
}

// Both selections skip dot names and other endings. kBakSweep also skips whatever lies below a
// hidden folder but accepts links to regular files; the other choice takes regular files only,
// hidden folders included.
std::vector<std::string> Selected(const Listing& before, Selection selection) {
  std::vector<std::string> out;
  for (const auto& [path, kind] : before) {
    const std::string_view name = BaseName(path);
    if (name.empty() || name[0] == '.' || !EndsBackup(name)) continue;
    if (selection == Selection::kBakSweep) {
      if (HasHiddenPart(path)) continue;
      if (kind != "f" && kind.rfind("lf:", 0) != 0) continue;
    } else if (kind != "f") {
      continue;
    }
    out.push_back(path);
  }
  return out;
}

// Returns an empty string when after equals before minus removed. If a.bak was to go and b.txt to
// stay, but only a.bak is left, the totals are 1 gone, 1 left and 0 changed.
std::string CompareAfterRemoval(const Listing& before, const Listing& after,
                                const std::vector<std::string>& removed) {
  Listing expected = before;
  for (const std::string& path : removed) expected.erase(path);
  std::ostringstream diff;
  int shown = 0;
  std::size_t missing = 0, extra = 0, changed = 0;
  for (const auto& [path, kind] : expected) {
    const auto it = after.find(path);
    if (it == after.end()) {
      // The three kinds of difference share one limit of five printed lines, while the totals go
      // on counting.
      if (shown++ < 5) diff << "  gone but should stay: " << path << "\n";
      ++missing;
    } else if (it->second != kind) {
      if (shown++ < 5) diff << "  changed: " << path << " " << kind << " -> " << it->second << "\n";
      ++changed;
    }
  }
  for (const auto& [path, kind] : after)
    if (!expected.count(path)) {
      if (shown++ < 5) diff << "  still there: " << path << "\n";
      ++extra;
    }
  if (missing + extra + changed == 0) return {};
  diff << "  (" << missing << " gone that should stay, " << extra << " left that should go, "
       << changed << " changed)\n";
  return diff.str();
}

std::string CheckTrash(const std::string& trashDir, const std::string& treeRoot,
                       const Listing& before, const std::vector<std::string>& trashed) {
  // Each element joins the original path and the kind with a tab. A multiset keeps repeats, so two
  // records for one original don't pass as one.
  std::multiset<std::string> expected;
  for (const std::string& rel : trashed) {
    const std::string& kind = before.at(rel);
    expected.insert(treeRoot + "/" + rel + "\t" + kind);
  }
  std::multiset<std::string> found;
  std::ostringstream problems;
  DIR* info = opendir((trashDir + "/info").c_str());
  // Without an info folder the check passes only if nothing was to be trashed.
  if (!info) return trashed.empty() ? std::string() : "  no trash folder at " + trashDir + "\n";
  while (const dirent* e = readdir(info)) {
    const std::string name = e->d_name;
    if (name == "." || name == "..") continue;
    const std::string suffix = ".trashinfo";
    if (name.size() <= suffix.size() ||
        name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0) {
      // A stray entry makes the result non-empty even when the two sets agree.
      problems << "  stray file in info/: " << name << "\n";
      continue;
    }
    std::ifstream in(trashDir + "/info/" + name, std::ios::binary);
    std::string line, original;
    while (std::getline(in, line))
      if (line.rfind("Path=", 0) == 0) original = PercentDecode(line.substr(5));
    const std::string inTrash = trashDir + "/files/" + name.substr(0, name.size() - suffix.size());
    struct stat st;
    std::string kind = "missing";
    if (lstat(inTrash.c_str(), &st) == 0) {
      if (S_ISREG(st.st_mode)) {
        kind = "f";
      } else if (S_ISLNK(st.st_mode)) {
        // A link keeps its target; relative targets were meant for the old place.
        char target[4096];
        const ssize_t n = readlink(inTrash.c_str(), target, sizeof target);
        const std::string to(target, n > 0 ? static_cast<std::size_t>(n) : 0);
        const std::string oldKind = before.count(original.substr(treeRoot.size() + 1))
                                        ? before.at(original.substr(treeRoot.size() + 1))
                                        : "";
        kind = oldKind.size() > 3 && oldKind.substr(3) == to ? oldKind : "l?:" + to;
      } else {
        kind = "o";
      }
    }
    found.insert(original + "\t" + kind);
  }
  closedir(info);
  if (found != expected) {
    std::size_t shown = 0;
    for (const std::string& e : expected)
      if (!found.count(e) && shown++ < 5) problems << "  not in the trash: " << e << "\n";
    for (const std::string& f : found)
      if (!expected.count(f) && shown++ < 5)
        problems << "  in the trash but not asked for: " << f << "\n";
    problems << "  (" << expected.size() << " asked for, " << found.size() << " in the trash)\n";
  }
  return problems.str();
}

std::uint64_t WalkedFolders(const Listing& listing) {
  // Walk stores no d entry for the root itself, hence the start at 1. With src, .git and
  // .git/hooks below it, the result is 2.
  std::uint64_t n = 1;  // the root
  for (const auto& [path, kind] : listing)
    if (kind == "d" && !HasHiddenPart(path)) ++n;
  return n;
}
