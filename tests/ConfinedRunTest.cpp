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

#include "support/LogicFixture.h"
#include "support/TempTree.h"
#include "support/TreeSnapshot.h"
#include "util/Texts.h"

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

enum class Mode { DeleteForGood, Trash };
void PrintTo(Mode mode, std::ostream* out) {
  *out << (mode == Mode::Trash ? "trash" : "delete for good");
}

// Each case sets up "w" (dropped) and "outside" (with files of the same
// names as inside, so that a delete by path through a link would hit them),
// then changes the tree at one pump of the run.
struct SwapCase {
  const char* name;
  bool folderOnly;
  std::function<void(TempTree&)> setUp;
  // Given the tree and the caption at this pump (the folder being cleaned).
  std::function<void(TempTree&, const std::string&)> atPump;
  std::vector<const char*> gone;  // inside, in both modes: the run went on
  std::vector<const char*> kept;  // in both modes: refused, or never a file
};

void Swap(TempTree& tree, const std::string& relative, const std::string& target) {
  // The original moves out of the way, outside the dropped folder.
  std::string moved = relative;
  for (char& c : moved)
    if (c == '/') c = '_';
  ASSERT_EQ(std::rename(tree.Path(relative).c_str(), tree.Path("moved-" + moved).c_str()), 0);
  tree.Link(relative, target);
}

const SwapCase kCases[] = {
    {"a_later_folder_becomes_a_link_to_outside",
     false,
     [](TempTree& t) {
       t.File("w/a.bak");
       t.File("w/b/x.bak");
       t.File("w/c/y.bak");
     },
     [](TempTree& t, const std::string& caption) {
       if (caption == "w") Swap(t, "w/b", t.Path("outside"));
     },
     {"w/a.bak", "w/c/y.bak"},
     {"moved-w_b/x.bak"}},
    {"the_folder_being_cleaned_becomes_a_link_after_its_listing",
     false,
     [](TempTree& t) {
       t.File("w/b/x.bak");
       t.File("w/c/y.bak");
     },
     [](TempTree& t, const std::string& caption) {
       if (caption == "b") Swap(t, "w/b", t.Path("outside"));
     },
     {"w/c/y.bak"},
     {"moved-w_b/x.bak"}},
    {"a_parent_of_later_folders_becomes_a_link",
     false,
     [](TempTree& t) {
       t.File("w/p/q/x.bak");
       t.File("w/z/y.bak");
     },
     [](TempTree& t, const std::string& caption) {
       if (caption == "w") Swap(t, "w/p", t.Path("outside"));
     },
     {"w/z/y.bak"},
     {"moved-w_p/q/x.bak"}},
    {"a_later_folder_becomes_a_link_to_a_folder_inside",
     false,
     [](TempTree& t) {
       t.File("w/b/x.bak");
       t.File("w/c/x.bak");
       t.File("w/c/y.bak");
     },
     [](TempTree& t, const std::string& caption) {
       if (caption == "w") Swap(t, "w/b", "c");
     },
     {"w/c/x.bak", "w/c/y.bak"},
     {"moved-w_b/x.bak"}},
    {"the_dropped_folder_becomes_a_link_in_a_whole_tree_run",
     false,
     [](TempTree& t) {
       t.File("w/a.bak");
       t.File("w/q/x.bak");
     },
     [](TempTree& t, const std::string& caption) {
       if (caption == "w") Swap(t, "w", t.Path("outside"));
     },
     {},
     {"moved-w/a.bak", "moved-w/q/x.bak"}},
    {"the_dropped_folder_becomes_a_link_while_cleaned_alone",
     true,
     [](TempTree& t) { t.File("w/x.bak"); },
     [](TempTree& t, const std::string& caption) {
       if (caption == "w") Swap(t, "w", t.Path("outside"));
     },
     {},
     {"moved-w/x.bak"}},
    {"a_listed_file_becomes_a_folder",
     false,
     [](TempTree& t) {
       t.File("w/x.bak");
       t.File("w/sub/y.bak");
     },
     [](TempTree& t, const std::string& caption) {
       if (caption != "w") return;
       std::remove(t.Path("w/x.bak").c_str());
       t.File("w/x.bak/inner.txt");
     },
     {"w/sub/y.bak"},
     {"w/x.bak/inner.txt"}},
    {"a_listed_file_becomes_a_link_to_a_file_outside",
     false,
     [](TempTree& t) {
       t.File("w/x.bak");
       t.File("w/sub/y.bak");
     },
     [](TempTree& t, const std::string& caption) {
       if (caption != "w") return;
       std::remove(t.Path("w/x.bak").c_str());
       t.Link("w/x.bak", t.Path("outside/x.bak"));
     },
     {"w/x.bak", "w/sub/y.bak"},
     {}},  // the link goes, as a link
    {"links_already_in_the_tree",
     false,
     [](TempTree& t) {
       t.File("w/a.bak");
       t.Link("w/to-folder", t.Path("outside"));
       t.Link("w/to-file.bak", t.Path("outside/x.bak"));
       t.Link("w/dangling.bak", t.Path("nowhere.bak"));
       t.Link("w/loop", ".");
       t.Link("w/up", "..");
       t.Link("w/loop1.bak", "loop2.bak");
       t.Link("w/loop2.bak", "loop1.bak");
       t.Link("w/sub/back", t.Path("w"));
       t.File("w/sub/y.bak");
     },
     [](TempTree&, const std::string&) {},
     {"w/a.bak", "w/to-file.bak", "w/sub/y.bak"},
     {"w/to-folder", "w/dangling.bak", "w/loop", "w/up", "w/loop1.bak", "w/loop2.bak",
      "w/sub/back"}},
};

class ConfinedRunTest : public LogicFixture,
                        public ::testing::WithParamInterface<std::tuple<Mode, int>> {
 protected:
  const SwapCase& Case() const { return kCases[std::get<1>(GetParam())]; }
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
    sc.atPump(tree, Caption(form.get()).toStdString());
  };
  ASSERT_TRUE(Drop({tree.Path("w")}));

  EXPECT_GT(pumps, 0);
  EXPECT_EQ(TreeSnapshot(tree.Path("outside")), outsideBefore);
  for (const char* gone : sc.gone) EXPECT_FALSE(tree.Exists(gone)) << gone;
  for (const char* kept : sc.kept) EXPECT_TRUE(tree.Exists(kept)) << kept;
  EXPECT_TRUE(boxes.shown.empty());
  // The window comes back unlocked.
  EXPECT_TRUE(c().File1->isEnabled());
  EXPECT_TRUE(c().Command1->isHidden());
  EXPECT_EQ(Caption(form.get()), Texts::kProductName);
  EXPECT_FALSE(form->Run().Running());
}

INSTANTIATE_TEST_SUITE_P(Swaps, ConfinedRunTest,
                         ::testing::Combine(::testing::Values(Mode::DeleteForGood, Mode::Trash),
                                            ::testing::Range(0,
                                                             static_cast<int>(std::size(kCases)))),
                         [](const auto& info) {
                           return std::string(kCases[std::get<1>(info.param)].name) +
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
