// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "platform/files/RenameNoReplace.h"
#include "platform/files/UniqueFd.h"
#include "support/TempTree.h"
#include "support/TreeSnapshot.h"

// The one rename that never replaces, both ways: the kernel's flag, and the
// hard link and the look first where a file system does not know the flag.

namespace {

// Uses lstat, so a link yields its own inode and not its target's. A path that cannot be looked up
// yields 0.
ino_t InodeOf(const std::string& path) {
  struct stat st {};
  return lstat(path.c_str(), &st) == 0 ? st.st_ino : 0;
}

// The parameter picks the way, so the whole case table runs once for each one. The tree is made
// anew for each of those runs but shared by the cases within one.
class RenameNoReplaceTest : public ::testing::TestWithParam<NoReplaceWay> {
 protected:
  TempTree tree;
};

TEST_P(RenameNoReplaceTest, moves_what_is_there_and_never_over_an_entry) {
  struct Case {
    const char* name;
    void (*setUp)(const TempTree& tree);  // makes from/ and to/ for the case
    int error;                            // 0: it moves
  };
  const Case cases[] = {
      {"a file to a free name", [](const TempTree& t) { t.File("from/x", "mine"); }, 0},
      {"a link, as the link", [](const TempTree& t) { t.Link("from/x", "target"); }, 0},
      {"a folder, where no hard link can be made",
       [](const TempTree& t) { t.File("from/x/inner", "inside"); }, 0},
      {"a name taken by a file",
       [](const TempTree& t) {
         t.File("from/x", "mine");
         t.File("to/x", "theirs");
       },
       EEXIST},
      {"a name taken by a folder",
       [](const TempTree& t) {
         t.File("from/x", "mine");
         t.Folder("to/x");
       },
       EEXIST},
      {"a name taken by a dangling link",
       [](const TempTree& t) {
         t.File("from/x", "mine");
         t.Link("to/x", "nowhere");
       },
       EEXIST},
      {"nothing to move", [](const TempTree&) {}, ENOENT},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    tree.Folder("from");
    tree.Folder("to");
    c.setUp(tree);
    // Taken after setUp, so it holds exactly what a refused move has to leave behind.
    const auto before = TreeSnapshot(tree.Root());
    const ino_t inode = InodeOf(tree.Path("from/x"));
    // O_PATH is enough for a descriptor that only serves as the starting point for the name "x".
    // O_DIRECTORY makes the open fail on anything but a folder.
    const UniqueFd from(open(tree.Path("from").c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    const UniqueFd to(open(tree.Path("to").c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    ASSERT_TRUE(from && to);

    // Cleared so that an EEXIST or ENOENT left by an earlier call cannot pass for this one's.
    errno = 0;
    const bool moved = RenameNoReplace(from.Get(), "x", to.Get(), "x", GetParam());

    if (c.error == 0) {
      EXPECT_TRUE(moved) << std::strerror(errno);
      EXPECT_FALSE(tree.Exists("from/x"));
      // A rename keeps the inode, and so does a hard link whose old name is then removed. A copy
      // would show a new number.
      EXPECT_EQ(InodeOf(tree.Path("to/x")), inode) << "the very entry, not a copy";
    } else {
      EXPECT_FALSE(moved);
      EXPECT_EQ(errno, c.error) << std::strerror(errno);
      EXPECT_EQ(TreeSnapshot(tree.Root()), before) << "both names as they were";
    }
    // The next case starts from empty folders. A to/x left by the first case would turn the
    // second, which expects to move, into EEXIST.
    TempTree::RemoveAll(tree.Path("from"));
    TempTree::RemoveAll(tree.Path("to"));
  }
}

INSTANTIATE_TEST_SUITE_P(BothWays, RenameNoReplaceTest,
                         ::testing::Values(NoReplaceWay::Best, NoReplaceWay::WithoutFlag),
                         [](const ::testing::TestParamInfo<NoReplaceWay>& info) {
                           return info.param == NoReplaceWay::Best ? "with_the_flag"
                                                                   : "without_the_flag";
                         });

}  // namespace
