// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bench/TreeGenerator.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace {

// A small generator of our own: std's distributions differ between library
// versions, and the trees must not.
class Rng {
 public:
  explicit Rng(std::uint64_t seed) : state_(seed) {}
  std::uint64_t Next() {
    std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
  }
  // 0 .. n-1
  int Below(int n) { return static_cast<int>(Next() % static_cast<std::uint64_t>(n)); }

 private:
  std::uint64_t state_;
};

constexpr std::array<std::string_view, 7> kMatching = {".bak", ".BAK", ".Bak", ".xlk",
                                                       ".XLK", ".Xlk", ".bAK"};
constexpr std::array<std::string_view, 10> kNearMisses = {".txt",  ".c", ".h",  ".bak.txt", ".bak~",
                                                          ".xlsx", "",   ".ba", ".bakx",    "_bak"};
// Names that many folders share, so that the trash must find free names.
constexpr std::array<std::string_view, 5> kCommonStems = {"index", "Makefile", "main", "README",
                                                          "config"};

void Fail(const std::string& what, const std::string& path) {
  throw std::runtime_error(what + ": " + path);
}

void MakeFolder(const std::string& path) {
  if (mkdir(path.c_str(), 0755) != 0) Fail("mkdir", path);
}

void MakeFile(const std::string& path) {
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) Fail("create", path);
  close(fd);
}

void MakeLink(const std::string& target, const std::string& path) {
  if (symlink(target.c_str(), path.c_str()) != 0) Fail("symlink", path);
}

class Generator {
 public:
  Generator(const TreeShape& shape, std::uint64_t seed, const std::string& caseDir)
      : shape_(shape), rng_(seed), outside_(caseDir + "/outside") {}

  TreeCounts Run(const std::string& root) {
    MakeFolder(outside_);
    MakeFile(outside_ + "/keep.bak");
    MakeFolder(outside_ + "/outdir");
    MakeFile(outside_ + "/outdir/inner.bak");
    MakeFolder(outside_ + "/outdir/sub");
    MakeFile(outside_ + "/outdir/sub/x.XLK");
    counts_.folders += 3;
    counts_.files += 3;
    MakeFolder(root);
    ++counts_.folders;
    Fill(root, 0);
    return counts_;
  }

 private:
  std::string Stem(int index) {
    const int kind = rng_.Below(100);
    const std::string id = std::to_string(folderId_) + "_" + std::to_string(index);
    if (kind < 10) return std::string(kCommonStems[static_cast<std::size_t>(rng_.Below(5))]);
    if (kind < 12) return "バックアップ" + id;
    if (kind < 13) return "Übersicht" + id;
    if (kind < 14) return "\xff\xfe" + id;      // not UTF-8
    if (kind < 15) return "\x82\xa0\x82" + id;  // Shift-JIS bytes
    static constexpr std::array<std::string_view, 4> kStems = {"file", "Report", "X", "y"};
    return std::string(kStems[static_cast<std::size_t>(rng_.Below(4))]) + id;
  }

  std::string Matching() { return std::string(kMatching[static_cast<std::size_t>(rng_.Below(7))]); }
  std::string Miss() { return std::string(kNearMisses[static_cast<std::size_t>(rng_.Below(10))]); }

  void FileSlot(const std::string& folder, int i) {
    const int r = rng_.Below(1000);
    const std::string stem = Stem(i);
    // Names within one folder must differ: the slot number keeps them apart
    // where the stem is a shared one.
    std::string unique = stem;
    if (stem.find('_') == std::string::npos) unique.append("~").append(std::to_string(i));
    if (r < 300) {
      MakeFile(folder + "/" + unique + Matching());
      ++counts_.files;
    } else if (r < 330) {
      MakeFile(folder + "/." + unique + (rng_.Below(2) ? Matching() : Miss()));
      ++counts_.files;
    } else if (r < 345) {
      // A link to a file beside it; the target itself never matches, so that
      // whether the link still leads to a file does not depend on the order
      // in which a program meets the two.
      const std::string target = "target" + std::to_string(i) + ".txt";
      MakeFile(folder + "/" + target);
      MakeLink(target, folder + "/link" + std::to_string(i) + Matching());
      ++counts_.files;
      ++counts_.links;
    } else if (r < 350) {
      MakeLink(outside_ + "/keep.bak", folder + "/out" + std::to_string(i) + Matching());
      ++counts_.links;
    } else if (r < 352) {
      MakeLink("gone" + std::to_string(i), folder + "/dangling" + std::to_string(i) + Matching());
      ++counts_.links;
    } else {
      MakeFile(folder + "/" + unique + Miss());
      ++counts_.files;
    }
  }

  void Fill(const std::string& folder, int level) {
    ++folderId_;
    const bool flat = shape_.flatFiles > 0;
    const int files = flat ? shape_.flatFiles : rng_.Below(2 * shape_.filesPerFolder + 1);
    for (int i = 0; i < files; ++i) {
      if (shape_.allMatching) {
        MakeFile(folder + "/f" + std::to_string(i) + Matching());
        ++counts_.files;
      } else {
        FileSlot(folder, i);
      }
    }
    if (flat) return;

    if (!shape_.bareFolders && rng_.Below(100) < 3) {
      // A hidden folder (think .svn) with backup files of its own.
      const std::string hidden = folder + "/.svn" + std::to_string(folderId_);
      MakeFolder(hidden);
      MakeFile(hidden + "/x.bak");
      MakeFile(hidden + "/Y.XLK");
      MakeFile(hidden + "/keep.txt");
      ++counts_.folders;
      counts_.files += 3;
    }
    const int linkKind = shape_.bareFolders ? 100 : rng_.Below(100);
    if (linkKind < 2) {
      MakeLink("..", folder + "/up" + std::to_string(folderId_));  // a loop back up the tree
      ++counts_.links;
    } else if (linkKind < 3) {
      MakeLink(outside_ + "/outdir", folder + "/outdir" + std::to_string(folderId_) + ".bak");
      ++counts_.links;
    }

    if (level >= shape_.depth) return;
    // The upper levels branch evenly, so that every seed gives about the same
    // number of folders; the last level varies around the mean.
    const int children =
        level + 1 < shape_.depth ? shape_.fanOut : shape_.fanOut - 1 + rng_.Below(3);
    static constexpr std::array<std::string_view, 5> kFolders = {"d", "Src", "build", "A", "b"};
    for (int c = 0; c < children; ++c) {
      std::string name =
          level == 0 && c == 0
              ? std::string("old.bak")
              : std::string(kFolders[static_cast<std::size_t>(rng_.Below(5))]) + std::to_string(c);
      const std::string sub = folder + "/" + name;
      MakeFolder(sub);
      ++counts_.folders;
      Fill(sub, level + 1);
    }
  }

  const TreeShape& shape_;
  Rng rng_;
  std::string outside_;
  TreeCounts counts_;
  int folderId_ = 0;
};

}  // namespace

bool ShapeByName(const std::string& name, TreeShape& shape) {
  static const std::array<TreeShape, 7> kShapes = {{
      {"small", 4, 7, 7, 0},
      {"medium", 4, 9, 9, 0},
      {"large", 5, 7, 10, 0},
      {"flat", 0, 0, 0, 100000},
      {"matching", 0, 0, 0, 200000, true},
      // The sizes at which a step that grows with the folders or the files
      // shows as a pause of the window.
      {"wide", 1, 500000, 0, 0, false, true},
      {"million", 0, 0, 0, 1000000, true},
  }};
  for (const TreeShape& s : kShapes)
    if (s.name == name) {
      shape = s;
      return true;
    }
  return false;
}

TreeCounts GenerateTree(const TreeShape& shape, std::uint64_t seed, const std::string& caseDir) {
  MakeFolder(caseDir);
  return Generator(shape, seed, caseDir).Run(caseDir + "/tree");
}
