// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "platform/files/PosixFileSystem.h"
#include "support/TempTree.h"

namespace {

using Names = std::optional<std::vector<std::string>>;

// Makes the comparisons independent of the order in which a folder is read. Byte order puts
// capitals first, hence "Two" before "one" in the expected lists; no value passes through as it
// is.
Names Sorted(Names names) {
  if (names) std::sort(names->begin(), names->end());
  return names;
}

// The same listings in a folder of the build tree and, where there is one,
// on a tmpfs: a folder without subfolders may be answered from its link
// count there, without being read.
class PosixListingTest : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    std::string base = std::string(GetParam()) + "/listing-XXXXXX";
    // "build" is a keyword and not a path; other parameters are used as folders directly.
    if (std::string(GetParam()) == "build") base = TempTree::SessionRoot() + "/listing-XXXXXX";
    if (!std::filesystem::is_directory(std::filesystem::path(base).parent_path()))
      GTEST_SKIP() << "no " << GetParam();
    ASSERT_NE(mkdtemp(base.data()), nullptr);
    // Set only once the folder exists. After a skip or a failed mkdtemp root stays empty, and
    // TearDown, which still runs, removes nothing.
    root = base;
  }
  void TearDown() override {
    if (!root.empty()) TempTree::RemoveAll(root);
  }
  std::string P(const std::string& rel) const { return root + "/" + rel; }
  void File(const std::string& rel) const { std::ofstream(P(rel)) << "x"; }
  void Folder(const std::string& rel) const { std::filesystem::create_directories(P(rel)); }
  // The target is stored as written and resolved from the link's own folder: "../deep" in leaf
  // means deep under root. It need not exist yet, or ever.
  void Link(const std::string& target, const std::string& rel) const {
    std::filesystem::create_symlink(target, P(rel));
  }

  std::string root;
  PosixFileSystem fs;
};

TEST_P(PosixListingTest, subfolders_are_real_folders_only_whether_or_not_the_folder_is_read) {
  Folder("leaf");
  File("leaf/a.bak");
  Link("../deep", "leaf/to-folder");  // a link to a folder is no subfolder
  // Where link counts include subfolders, leaf has 2 and this folder 3, so it has to be read
  // before the hidden name can be left out.
  Folder("only-hidden/.svn");
  Folder("deep/one/two");
  Folder("deep/Two");
  File("deep/file.bak");
  Link("one", "deep/link-to-one");
  File("plain.txt");

  const struct Case {
    const char* folder;
    Names subfolders;
  } cases[] = {
      {"leaf", std::vector<std::string>{}},
      {"only-hidden", std::vector<std::string>{}},
      {"deep", std::vector<std::string>{"Two", "one"}},
      {"deep/one", std::vector<std::string>{"two"}},
      {"deep/one/two", std::vector<std::string>{}},
      {"gone", std::nullopt},
      {"plain.txt", std::nullopt},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Sorted(fs.ListSubfolders(P(c.folder))), c.subfolders) << c.folder;
}

TEST_P(PosixListingTest, files_are_regular_files_and_links_to_them_hidden_names_left_out) {
  Folder("f/sub");
  File("f/a.bak");
  File("f/.hidden.bak");
  File("f/target.txt");
  Link("target.txt", "f/link.bak");
  Link("gone", "f/dangling.bak");
  Link("sub", "f/to-folder.bak");
  // A link is listed under its own name, beside its target. The dangling link and the link to a
  // folder are dropped although their names end like the others.
  EXPECT_EQ(Sorted(fs.ListFiles(P("f"))),
            (std::vector<std::string>{"a.bak", "link.bak", "target.txt"}));
  EXPECT_EQ(fs.ListFiles(P("missing")), std::nullopt);

  // Through the folder held, names are kept or left out while it is read,
  // before a link is looked through: the same files, those the test takes.
  const auto held = fs.OpenFolder(P("f"));
  // Fatal, since held is dereferenced below.
  ASSERT_NE(held, nullptr);
  // The link's own name is tested: link.bak is kept for ".bak" and not for ".txt", though it leads
  // to target.txt. No match gives an empty list, not a missing one.
  const struct {
    const char* ends;
    std::vector<std::string> files;
  } kept[] = {
      {".bak", {"a.bak", "link.bak"}},
      {".txt", {"target.txt"}},
      {"none", {}},
  };
  for (const auto& k : kept) {
    // The length is compared first, because a name shorter than the ending would make the
    // subtraction wrap and substr throw. For "a.bak" it starts at 5 - 4 = 1.
    const auto names = held->ListFiles({}, [&](std::string_view name) {
      return name.size() >= std::strlen(k.ends) &&
             name.substr(name.size() - std::strlen(k.ends)) == k.ends;
    });
    EXPECT_EQ(Sorted(names), Names(k.files)) << k.ends;
  }
}

INSTANTIATE_TEST_SUITE_P(FileSystems, PosixListingTest, ::testing::Values("build", "/dev/shm"),
                         [](const auto& info) {
                           // Test names allow no slashes, so "/dev/shm" cannot serve as one.
                           return std::string(info.param) == "build" ? "BuildTree" : "Tmpfs";
                         });

}  // namespace
