// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <string>
#include <vector>

#include "platform/files/BeneathResolver.h"
#include "platform/files/PosixFolderHandle.h"
#include "support/RemoveTree.h"
#include "support/TempTree.h"
#include "support/TreeSnapshot.h"

namespace {

// Checks that folders are reached and files deleted through held descriptors, without following
// links or leaving the starting folder. An Identity is a device and inode pair, so two ways to a
// folder can be compared whatever names led there. The resolver tests run once for each BeneathWay
// value, on a tree that SetUp builds and keeps open through rootFd. The handle tests start from
// PosixFolderHandle::Open, then change the tree by path and check which entries the handle still
// acts on.
struct Identity {
  dev_t dev;
  ino_t ino;
  bool operator==(const Identity&) const = default;
};

Identity IdentityOfFd(int fd) {
  struct stat st {};
  fstat(fd, &st);
  return {st.st_dev, st.st_ino};
}

// lstat does not follow a link in the last component, so the path must name the real folder. Given
// a link, this would return the link's own inode, which matches no opened folder.
Identity IdentityOfPath(const std::string& path) {
  struct stat st {};
  lstat(path.c_str(), &st);
  return {st.st_dev, st.st_ino};
}

class BeneathResolverTest : public ::testing::TestWithParam<BeneathWay> {
 protected:
  void SetUp() override {
    tree.Folder("root/a/b");
    tree.Folder("outside/b");
    tree.File("root/file");
    // A relative link target counts from the folder that holds the link: "a" here is root/a, and
    // "." in mid-link is root/a itself. If mid-link were followed, a/mid-link/b would reach the
    // existing root/a/b, so only the link can be the cause of a refusal.
    tree.Link("root/in-link", "a");
    tree.Link("root/out-link", tree.Path("outside"));
    tree.Link("root/a/mid-link", ".");
    tree.Link("root/loop1", "loop2");
    tree.Link("root/loop2", "loop1");
    rootFd = open(tree.Path("root").c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(rootFd, 0);
  }
  void TearDown() override { close(rootFd); }

  TempTree tree;
  int rootFd = -1;
};

TEST_P(BeneathResolverTest, reaches_folders_below_and_refuses_links_and_ways_out) {
  struct Case {
    const char* relative;
    const char* expected;  // the folder reached, below the tree's root; null when refused
  };
  // An empty path is the start itself, and doubled slashes, a trailing slash and "." change
  // nothing. The row a/../../outside first enters a real folder and then climbs above the root, so
  // looking at the first component alone would not be enough.
  const Case cases[] = {
      {"", "root"},
      {"a", "root/a"},
      {"a/b", "root/a/b"},
      {"a//b/", "root/a/b"},
      {"./a/./b", "root/a/b"},
      {"in-link", nullptr},       // a link to a folder inside: still a link
      {"out-link", nullptr},      // a link to a folder outside
      {"out-link/b", nullptr},    // through it
      {"a/mid-link/b", nullptr},  // a link in the middle of the way
      {"loop1", nullptr},
      {"file", nullptr},
      {"missing", nullptr},
      {"..", nullptr},
      {"../outside", nullptr},
      {"a/../../outside", nullptr},
      {"/", nullptr},
      {"/tmp", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.relative);
    const int fd = OpenFolderBeneath(rootFd, c.relative, GetParam());
    if (!c.expected) {
      EXPECT_LT(fd, 0);
    } else {
      ASSERT_GE(fd, 0);
      EXPECT_EQ(IdentityOfFd(fd), IdentityOfPath(tree.Path(c.expected)));
    }
    // The expectation for a refused row is not fatal, so a descriptor that was opened after all is
    // still closed here.
    if (fd >= 0) close(fd);
  }
}

TEST_P(BeneathResolverTest, reaches_folders_deeper_than_one_path_may_be_long) {
  // A chain whose relative path is longer than PATH_MAX, made one folder at a
  // time from the last one, as no single path can name its end.
  const std::string name(200, 'd');
  std::string relative;
  // A descriptor of its own for the root: the loop closes fd at each step, and rootFd must stay
  // open for the resolver and the clean-up.
  int fd = openat(rootFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // The first name adds 200 bytes and each later one 201 with its slash. With a PATH_MAX of 4096
  // the loop ends after 22 folders, at 4421 bytes.
  while (relative.size() <= PATH_MAX + 200) {
    ASSERT_EQ(mkdirat(fd, name.c_str(), 0755), 0);
    const int next = openat(fd, name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    close(fd);
    fd = next;
    ASSERT_GE(fd, 0);
    relative += (relative.empty() ? "" : "/") + name;
  }
  // The kernel refuses a single path of PATH_MAX bytes or more, so this succeeds only if the way
  // is taken in shorter parts.
  const int reached = OpenFolderBeneath(rootFd, relative, GetParam());
  ASSERT_GE(reached, 0);
  EXPECT_EQ(IdentityOfFd(reached), IdentityOfFd(fd));
  close(reached);
  close(fd);
  // The tree's own clean-up cannot name paths this long.
  RemoveEntryAt(rootFd, name);
}

// The names become part of the test names, where gtest accepts only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(BothWays, BeneathResolverTest,
                         ::testing::Values(BeneathWay::Best, BeneathWay::ComponentWalk),
                         [](const auto& info) {
                           return info.param == BeneathWay::Best ? "openat2" : "component_walk";
                         });

class FolderHandleTest : public ::testing::Test {
 protected:
  TempTree tree;
};

TEST_F(FolderHandleTest, a_link_to_a_folder_opens_that_folder_only_at_the_start) {
  tree.Folder("real/sub");
  tree.Link("dropped", "real");
  auto start = PosixFolderHandle::Open(tree.Path("dropped"));
  ASSERT_TRUE(start);
  // Compared with "real", not "dropped": IdentityOfPath would give the inode of the link itself.
  EXPECT_EQ(IdentityOfFd(start->Descriptor()), IdentityOfPath(tree.Path("real")));
  EXPECT_TRUE(start->OpenBeneath("sub"));
  // The link leads to the very folder that was just opened by name, so the refusal below is due to
  // the link alone.
  tree.Link("real/sub-link", "sub");
  EXPECT_FALSE(start->OpenBeneath("sub-link"));
  tree.File("plain");
  EXPECT_FALSE(PosixFolderHandle::Open(tree.Path("plain")));
  EXPECT_FALSE(PosixFolderHandle::Open(tree.Path("missing")));
  EXPECT_FALSE(PosixFolderHandle::Open(""));
}

TEST_F(FolderHandleTest, delete_removes_files_and_links_as_links_never_folders_or_targets) {
  tree.File("w/a.bak");
  tree.File("outside/target.bak", "keep me");
  tree.Link("w/link.bak", tree.Path("outside/target.bak"));
  tree.Link("w/folder-link.bak", tree.Path("outside"));
  tree.File("w/folder.bak/inner");
  tree.File("w/sub/deeper.bak");
  const auto outside = TreeSnapshot(tree.Path("outside"));
  auto w = PosixFolderHandle::Open(tree.Path("w"));
  ASSERT_TRUE(w);

  EXPECT_TRUE(w->DeleteFile("a.bak"));
  EXPECT_TRUE(w->DeleteFile("link.bak"));
  EXPECT_TRUE(w->DeleteFile("folder-link.bak"));
  EXPECT_FALSE(w->DeleteFile("folder.bak"));
  EXPECT_FALSE(w->DeleteFile("sub/deeper.bak")) << "one name, in this folder only";
  EXPECT_FALSE(w->DeleteFile("a.bak")) << "already gone";
  EXPECT_FALSE(w->DeleteFile(""));

  // Both links are gone while outside and its file remain, so each deletion took the link and not
  // what it points to.
  EXPECT_EQ(tree.Listing(),
            (std::vector<std::string>{"outside/", "outside/target.bak", "w/", "w/folder.bak/",
                                      "w/folder.bak/inner", "w/sub/", "w/sub/deeper.bak"}));
  EXPECT_EQ(TreeSnapshot(tree.Path("outside")), outside);
}

TEST_F(FolderHandleTest, a_held_folder_stays_itself_when_its_path_is_taken_over) {
  tree.File("w/x.bak");
  tree.File("outside/x.bak");
  auto w = PosixFolderHandle::Open(tree.Path("w"));
  ASSERT_TRUE(w);
  ASSERT_EQ(rename(tree.Path("w").c_str(), tree.Path("moved").c_str()), 0);
  // The outside folder holds an x.bak too. A deletion that resolved the old path again would
  // remove that one, and the checks below would show it.
  tree.Link("w", tree.Path("outside"));

  EXPECT_FALSE(w->IsReachedBy(tree.Path("w"))) << "the path now leads to another folder";
  EXPECT_TRUE(w->DeleteFile("x.bak"));
  EXPECT_FALSE(tree.Exists("moved/x.bak"));
  EXPECT_TRUE(tree.Exists("outside/x.bak"));
}

}  // namespace
