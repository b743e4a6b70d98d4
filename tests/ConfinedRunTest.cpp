// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "platform/messages/MessageText.h"
#include "support/LogicFixture.h"
#include "support/SwapCases.h"
#include "support/TempTree.h"
#include "support/TreeSnapshot.h"

// A run deletes nothing outside the folder it was given, even when the tree
// is changed under it while it pumps events: folders swapped for links to
// elsewhere, files swapped for folders or links. Every case runs in both
// modes, the trash and the delete for good.

namespace {

// With BAKSWEEP_TEST_NO_OPENAT2 set, the kernel answers ENOSYS to openat2 for
// this whole process, as a kernel before 5.6 does, so that the same cases run
// through the component walk.
class NoOpenat2 : public ::testing::Environment {
 public:
  static bool Asked() { return std::getenv("BAKSWEEP_TEST_NO_OPENAT2") != nullptr; }
  void SetUp() override {
    if (!Asked()) return;
    sock_filter filter[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_openat2, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | (ENOSYS & SECCOMP_RET_DATA)),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    sock_fprog program{static_cast<unsigned short>(std::size(filter)), filter};
    ASSERT_EQ(prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0), 0);
    ASSERT_EQ(prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program), 0);
  }
};
[[maybe_unused]] ::testing::Environment* const kNoOpenat2 =
    ::testing::AddGlobalTestEnvironment(new NoOpenat2);

TEST(NoOpenat2, the_kernel_lacks_openat2_exactly_when_asked) {
  errno = 0;
  const long fd = syscall(SYS_openat2, AT_FDCWD, ".", nullptr, 0);
  // Without the filter the kernel looks at the arguments and refuses them.
  EXPECT_EQ(fd, -1);
  EXPECT_EQ(errno == ENOSYS, NoOpenat2::Asked());
}

class ConfinedRunTest : public LogicFixture,
                        public ::testing::WithParamInterface<std::tuple<Mode, int>> {
 protected:
  const SwapCase& Case() const { return kSwapCases[std::get<1>(GetParam())]; }
  bool Trash() const { return std::get<0>(GetParam()) == Mode::Trash; }

  TempTree tree;
};

TEST_P(ConfinedRunTest, nothing_outside_the_dropped_folder_changes) {
  const SwapCase& sc = Case();
  SetList({{"bak", true}});
  c().Check1->setChecked(Trash());
  c().Option1[sc.folderOnly ? 0 : 1]->setChecked(true);

  // Outside holds every name the run may have listed, at every depth a
  // path through a link could reach.
  for (const char* name : {"x.bak", "y.bak", "a.bak", "b/x.bak", "q/x.bak", "p/q/x.bak"})
    tree.File(std::string("outside/") + name, "outside");
  sc.setUp(tree);
  const auto outsideBefore = TreeSnapshot(tree.Path("outside"));

  int pumps = 0;
  pump.onPump = [&](int) {
    ++pumps;
    sc.atPump(tree, Caption(form).toStdString());
  };
  ASSERT_TRUE(Drop({tree.Path("w")}));

  EXPECT_GT(pumps, 0);
  EXPECT_EQ(TreeSnapshot(tree.Path("outside")), outsideBefore);
  for (const char* gone : sc.gone) EXPECT_FALSE(tree.Exists(gone)) << gone;
  for (const char* kept : sc.kept) EXPECT_TRUE(tree.Exists(kept)) << kept;
  // A folder that had become a link is told of once, at the end.
  if (sc.passedOver == 0) {
    EXPECT_TRUE(boxes.shown.empty());
  } else {
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text,
              QString::number(sc.passedOver) +
                  QStringLiteral("個のﾌｫﾙﾀﾞはﾘﾝｸに変わっていたため掃除しませんでした"));
  }
  // The window comes back unlocked.
  EXPECT_TRUE(c().File1->isEnabled());
  EXPECT_TRUE(c().Command1->isHidden());
  EXPECT_EQ(Caption(form), InWindow(MessageId::kProductName));
  EXPECT_FALSE(session->Run().Running());
}

INSTANTIATE_TEST_SUITE_P(
    Swaps, ConfinedRunTest,
    ::testing::Combine(::testing::Values(Mode::DeleteForGood, Mode::Trash),
                       ::testing::Range(0, static_cast<int>(std::size(kSwapCases)))),
    [](const auto& info) {
      return std::string(kSwapCases[std::get<1>(info.param)].name) +
             (std::get<0>(info.param) == Mode::Trash ? "_trash" : "_delete");
    });

class ConfinedRunFixture : public LogicFixture {
 protected:
  TempTree tree;
};

TEST_F(ConfinedRunFixture, a_dropped_link_to_a_folder_cleans_that_folder_in_every_scope_and_mode) {
  for (const bool folderOnly : {true, false}) {
    for (const bool trash : {false, true}) {
      SCOPED_TRACE(std::string(folderOnly ? "folder only" : "whole tree") +
                   (trash ? ", trash" : ", delete"));
      tree.File("real/a.bak");
      tree.File("real/sub/b.bak");
      tree.File("real/keep.txt");
      tree.Link("dropped", tree.Path("real"));
      c().Check1->setChecked(trash);
      c().Option1[folderOnly ? 0 : 1]->setChecked(true);
      ASSERT_TRUE(Drop({tree.Path("dropped")}));
      EXPECT_FALSE(tree.Exists("real/a.bak"));
      EXPECT_EQ(tree.Exists("real/sub/b.bak"), folderOnly);
      EXPECT_TRUE(tree.Exists("real/keep.txt"));
      EXPECT_TRUE(tree.Exists("dropped"));
      TempTree::RemoveAll(tree.Path("real"));
      std::remove(tree.Path("dropped").c_str());
    }
  }
}

}  // namespace
