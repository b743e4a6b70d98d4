// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <memory>
#include <optional>
#include <string>

#include "cleaning/DeleteScope.h"
#include "platform/files/PosixFileSystem.h"
#include "platform/interfaces/FileSystem.h"
#include "support/TempTree.h"

namespace {

const char* const kFolders[] = {"start",   "start/a",      "start/a/b", "start/same",
                                "start/2", "start/2/same", "other",     "other/same",
                                "start22", "start22/same", "outside"};

// A scope held on "start", beside folders whose paths, cut at the length of
// the start's, name folders inside the start: "other" (a name as long as
// the start's) and "start22" (one that begins with it).
class DeleteScopeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* folder : kFolders) tree.Folder(folder);
    tree.Link("start/out", tree.Path("outside"));
    ASSERT_TRUE(scope.Pin(fs, tree.Path("start")));
  }

  // The folder a handle holds, as "start/a" relative to the tree; "" for none.
  std::string Held(const std::unique_ptr<FolderHandle>& handle) const {
    if (!handle) return std::string();
    const FileIdentity held = handle->Identity();
    for (const char* folder : kFolders) {
      struct stat st {};
      if (stat(tree.Path(folder).c_str(), &st) == 0 &&
          held.device == static_cast<std::uint64_t>(st.st_dev) &&
          held.inode == static_cast<std::uint64_t>(st.st_ino))
        return folder;
    }
    return "(another folder)";
  }

  TempTree tree;
  PosixFileSystem fs;
  DeleteScope scope;
};

TEST_F(DeleteScopeTest, opens_a_folder_beneath_the_start_and_nothing_elsewhere) {
  struct OpenCase {
    std::string path;  // relative to the tree
    std::string held;  // the folder opened; "" for none
  };
  const OpenCase cases[] = {
      {"start", "start"},
      {"start/", "start"},
      {"start/a", "start/a"},
      {"start//a/b/", "start/a/b"},
      {"start/same", "start/same"},
      {"start/2/same", "start/2/same"},
      // Outside, though cut at the start's length they read "same" and "2/same".
      {"other/same", ""},
      {"start22/same", ""},
      {"start22", ""},
      {"outside", ""},
      {"start/out", ""},
      {"start/../outside", ""},
      {"start/missing", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(Held(scope.Open(tree.Path(c.path))), c.held) << c.path;
  EXPECT_EQ(Held(scope.Open(tree.Root())), "") << "the folder above the start";
}

TEST_F(DeleteScopeTest, tells_the_part_of_a_path_below_the_start) {
  struct BelowCase {
    std::string path;
    std::string below;
  };
  const BelowCase cases[] = {
      {"start", ""},      {"start/", ""},       {"start/a", "a"}, {"start//a/b/", "a/b"},
      {"other/same", ""}, {"start22/same", ""}, {"outside", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(scope.Below(tree.Path(c.path)), c.below) << c.path;
}

TEST_F(DeleteScopeTest, a_scope_refused_or_released_opens_nothing) {
  tree.File("start/file");
  for (const char* pinned : {"start/file", "missing"}) {
    DeleteScope refused;
    EXPECT_FALSE(refused.Pin(fs, tree.Path(pinned))) << pinned;
    EXPECT_TRUE(refused.Pinned()) << pinned;
    EXPECT_FALSE(refused.Held()) << pinned;
    EXPECT_EQ(refused.Open(tree.Path(pinned)), nullptr) << pinned;
  }
  scope.Release();
  EXPECT_FALSE(scope.Pinned());
  EXPECT_EQ(scope.Open(tree.Path("start/a")), nullptr);
}

}  // namespace
