// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <fcntl.h>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "platform/messages/MessageText.h"
#include "platform/trash/TrashInfo.h"
#include "support/FormFixture.h"
#include "support/LogicFixture.h"
#include "support/OtherUser.h"
#include "support/ScopedEnv.h"
#include "support/ScratchMount.h"
#include "support/TempTree.h"
#include "support/TreeSnapshot.h"
#include "support/WindowWords.h"

// A run in trash mode as a whole: what it refuses to touch (a trash inside
// the dropped tree, anything outside it while another program swaps folders
// for links), and what it says when files stayed.

namespace {

using Shown = ScriptedMessageBox::Shown;

std::vector<std::string> TrashedOrigins(const std::string& trash) {
  std::vector<std::string> paths;
  for (const auto& [entry, kind] : TreeSnapshot(trash + "/info")) {
    if (entry == ".") continue;
    const std::string record = FileBytes(trash + "/info/" + entry).value_or("");
    const std::size_t at = record.find("Path=");
    if (at != std::string::npos)
      paths.push_back(record.substr(at + 5, record.find('\n', at) - at - 5));
  }
  return paths;
}

class TrashRunTest : public LogicFixture {
 protected:
  void SetUp() override {
    LogicFixture::SetUp();
    SetList({{QStringLiteral("bak"), true}});
  }
  TempTree tree;
  const std::string data = tree.Path("data");
  const ScopedEnv dataEnv{"XDG_DATA_HOME", data};
};

// Another user's program, exchanging a subfolder of the dropped folder and
// a link to outside as fast as it can (renameat2 with RENAME_EXCHANGE).
class Swapper {
 public:
  Swapper(const std::string& folder, const char* a, const char* b)
      : fd_(open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC)), a_(a), b_(b) {
    thread_ = std::thread([this] {
      while (!stop_)
        if (renameat2(fd_, a_, fd_, b_, RENAME_EXCHANGE) == 0) ++swaps_;
    });
    // Under way before the run starts.
    while (swaps_ < 50) std::this_thread::yield();
  }
  ~Swapper() {
    stop_ = true;
    thread_.join();
    // Back as it was set up: the folder under its own name.
    struct stat st;
    if (fstatat(fd_, a_, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(st.st_mode))
      renameat2(fd_, a_, fd_, b_, RENAME_EXCHANGE);
    close(fd_);
  }
  long Swaps() const { return swaps_; }

 private:
  int fd_;
  const char* a_;
  const char* b_;
  std::atomic<bool> stop_{false};
  std::atomic<long> swaps_{0};
  std::thread thread_;
};

TEST_F(TrashRunTest, nothing_outside_moves_while_a_folder_and_a_link_keep_changing_places) {
  constexpr int kFiles = 400;
  for (int i = 0; i < kFiles; ++i) tree.File("outside/f" + std::to_string(i) + ".bak", "outside");
  tree.Link("w/swap", tree.Path("outside"));
  const auto outside = TreeSnapshot(tree.Path("outside"));

  for (const bool trash : {true, false}) {
    SCOPED_TRACE(trash ? "trash" : "delete for good");
    // A loaded machine may leave the swapper off the processor for the
    // whole of one short run; over the rounds it must have met the run.
    long swapsDuringRuns = 0;
    for (int round = 0; round < 3; ++round) {
      SCOPED_TRACE("round " + std::to_string(round));
      for (int i = 0; i < kFiles; ++i) tree.File("w/sub/f" + std::to_string(i) + ".bak", "inside");
      ChooseMode(trash);
      {
        Swapper swapper(tree.Path("w"), "sub", "swap");
        const long before = swapper.Swaps();
        ASSERT_TRUE(Drop({tree.Path("w")}));
        swapsDuringRuns += swapper.Swaps() - before;
      }
      EXPECT_EQ(TreeSnapshot(tree.Path("outside")), outside);
      for (const std::string& origin : TrashedOrigins(data + "/Trash"))
        EXPECT_EQ(origin.rfind(EncodeTrashPath(tree.Path("w/")), 0), 0u) << origin;
      ExpectIdle();
    }
    EXPECT_GT(swapsDuringRuns, 0) << "the runs met the swaps";
  }
}

TEST_F(TrashRunTest, a_trash_inside_the_dropped_tree_is_passed_over) {
  // The home trash lies in the tree; so do the trashes of a mount's top.
  for (const char* name :
       {"data/Trash/files/a.bak", "data/Trash/files/folder/b.bak", "data/Trash/expunged/c.bak",
        "w/.Trash-1000/files/d.bak", "w/.Trash/1000/files/e.bak"})
    tree.File(name, "thrown away");
  tree.File("data/Trash/info/a.bak.trashinfo", "[Trash Info]\nPath=/x/a.bak\n");
  const auto trashes = TreeSnapshot(tree.Root());
  struct Case {
    const char* name;
    bool trash, folderOnly;
    const char* dropped;
  };
  const Case cases[] = {
      {"the tree above the trash, into the trash", true, false, ""},
      {"the tree above the trash, for good", false, false, ""},
      {"the trash itself", false, false, "data/Trash"},
      {"its files folder alone", true, true, "data/Trash/files"},
      {"a folder inside it", false, true, "data/Trash/files/folder"},
      {"a top-of-mount trash", false, false, "w/.Trash-1000"},
      {"a shared one", false, true, "w/.Trash/1000/files"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ChooseMode(c.trash, c.folderOnly);
    ASSERT_TRUE(Drop({tree.Path(c.dropped)}));
    auto now = TreeSnapshot(tree.Root());
    for (const auto& [entry, kind] : trashes) EXPECT_EQ(now.count(entry), 1u) << entry;
    // Passed over, not failed: nothing is said about files that stayed (a
    // hidden folder dropped alone is not found, as any hidden folder).
    for (const Shown& box : boxes.shown)
      EXPECT_FALSE(box.text.contains(QStringLiteral("個のﾌｧｲﾙを削除出来ませんでした")));
    boxes.shown.clear();
    ExpectIdle();
  }
}

TEST_F(TrashRunTest, a_run_that_left_files_says_so_once_with_the_first_reason) {
  tree.File("w/a.bak", "goes");
  tree.File("w/b/c.bak", "goes");
  ChooseMode(/*trash=*/true);
  ASSERT_TRUE(Drop({tree.Path("w")}));
  EXPECT_TRUE(boxes.shown.empty()) << "a run that removed everything says nothing";
  EXPECT_EQ(session->Run().Trashed().size(), 2u);

  // Every record an undo needs, in the order the files went.
  const auto& trashed = session->Run().Trashed();
  ASSERT_EQ(trashed.size(), 2u);
  EXPECT_EQ(trashed[0].folderBelowStart, "");
  EXPECT_EQ(trashed[0].name, "a.bak");
  EXPECT_EQ(trashed[1].folderBelowStart, "b");
  EXPECT_EQ(trashed[1].name, "c.bak");
  for (const auto& t : trashed) {
    EXPECT_EQ(t.trash.trashFolder, data + "/Trash");
    EXPECT_EQ(FileBytes(data + "/Trash/files/" + t.trash.trashName), "goes");
    EXPECT_TRUE(tree.Exists("data/Trash/info/" + t.trash.trashName + ".trashinfo"));
  }

  // No trash: the trash folder is a plain file.
  TempTree::RemoveAll(data);
  tree.File("data/Trash", "not a folder");
  tree.File("w/x/1.bak");
  tree.File("w/x/2.bak");
  tree.File("w/y/3.bak");
  ASSERT_TRUE(Drop({tree.Path("w")}));
  EXPECT_EQ(boxes.shown,
            (std::vector<Shown>{{FilesStayedBox(3, MessageId::kReasonNoTrash, tree.Path("w/x"), 1),
                                 MsgIcon::kExclamation}}));
  EXPECT_TRUE(session->Run().Trashed().empty());
  ExpectIdle();
}

// Fills the file system that holds `path` to its last byte.
void FillUp(const std::string& path) {
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) return;
  static const std::string block(65536, 'f');
  for (std::size_t size = block.size(); size > 0; size /= 2)
    while (write(fd, block.data(), size) == static_cast<ssize_t>(size)) {
    }
  close(fd);
}

TEST_F(TrashRunTest, a_full_trash_keeps_the_files_of_every_folder_and_the_message_counts_them) {
  const ScratchMount disk(tree.Path("w"), ScratchMount::Kind::Ext4);
  if (!disk.Mounted()) GTEST_SKIP() << "no second file system to test with: " << disk.Why();
  for (int i = 0; i < 10; ++i) tree.File("w/d" + std::to_string(i) + "/x.bak", "stays");
  // A trash in use already, on a disk that is full.
  const std::string trash = "w/.Trash-" + std::to_string(geteuid());
  tree.Folder(trash + "/files");
  tree.Folder(trash + "/info");
  FillUp(tree.Path("w/fill"));
  const auto before = TreeSnapshot(tree.Path("w"));
  ChooseMode(/*trash=*/true);

  ASSERT_TRUE(Drop({tree.Path("w")}));

  // Every file stays, and no record is left (the trash folder and its info/
  // have seen the run's mark and records come and go).
  auto after = TreeSnapshot(tree.Path("w"));
  auto expected = before;
  for (const std::string& seen : {trash.substr(2), trash.substr(2) + "/info"}) {
    after.erase(seen);
    expected.erase(seen);
  }
  EXPECT_EQ(after, expected);
  EXPECT_EQ(
      boxes.shown,
      (std::vector<Shown>{{FilesStayedBox(10, MessageId::kReasonNoSpace, tree.Path("w/d0"), 9),
                           MsgIcon::kExclamation}}));
  ExpectIdle();
}

// A disk every user may write, as a shared stick: another user has put a
// folder or a link where this user's trash belongs on it.
TEST_F(TrashRunTest, a_trash_another_user_planted_takes_nothing_and_the_reason_says_whose_it_is) {
  if (geteuid() != 0) GTEST_SKIP() << "playing a second user needs root";
  const std::string own = ".Trash-" + std::to_string(geteuid());
  struct Case {
    const char* name;
    std::string plant;  // run by the other user at the top of the disk
  };
  const Case cases[] = {
      {"a folder of theirs", "mkdir -m 0777 " + own},
      {"a link to a folder of theirs", "mkdir -m 0777 theirs && ln -s theirs " + own},
      {"a folder of theirs whose files/ is a link",
       "mkdir -m 0777 " + own + " theirs && ln -s ../theirs " + own + "/files"},
  };
  ASSERT_TRUE(LetOtherUserIn(tree));
  ChooseMode(/*trash=*/true);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ScratchMount disk(tree.Path("w/disk"), ScratchMount::Kind::Ext4);
    if (!disk.Mounted()) GTEST_SKIP() << "no second file system to test with: " << disk.Why();
    ASSERT_EQ(chmod(disk.Path().c_str(), 01777), 0);
    tree.File("w/disk/sub/x.bak", "stays");
    const ProgramResult planted = AsOtherUser("cd '" + disk.Path() + "' && " + c.plant);
    ASSERT_EQ(planted.status, 0) << planted.output;
    const auto before = TreeSnapshot(disk.Path());

    ASSERT_TRUE(Drop({tree.Path("w")}));

    EXPECT_EQ(TreeSnapshot(disk.Path()), before) << "nothing moved, nothing made";
    EXPECT_EQ(boxes.shown, (std::vector<Shown>{{FilesStayedBox(1, MessageId::kReasonTrashNotOwn,
                                                               tree.Path("w/disk/sub")),
                                                MsgIcon::kExclamation}}));
    boxes.shown.clear();
    ExpectIdle();
  }
}

// The real window: a folder on a file system that keeps no trash.
class NoTrashWindowTest : public FormFixture {
 protected:
  TempTree tree;
  const ScopedEnv dataEnv{"XDG_DATA_HOME", tree.Path("data")};
};

TEST_F(NoTrashWindowTest, every_file_stays_the_run_says_so_once_and_the_window_is_usable) {
  ScratchMount memory(tree.Path("memory"), ScratchMount::Kind::Tmpfs);
  std::string folder = memory.Path();
  std::string shm;
  if (!memory.Mounted()) {
    // /dev/shm is a tmpfs any user may write in.
    struct statfs fs;
    shm = "/dev/shm/baksweep-test-XXXXXX";
    if (statfs("/dev/shm", &fs) != 0 || fs.f_type != TMPFS_MAGIC || !mkdtemp(shm.data()))
      GTEST_SKIP() << "no tmpfs to test with: " << memory.Why() << "; /dev/shm is none either";
    folder = shm;
  }
  SetList({{QStringLiteral("bak"), true}});
  ChooseMode(/*trash=*/true);
  for (const char* name : {"/a.bak", "/b.bak", "/sub/c.bak"}) {
    TempTree::MakeDirs(folder + "/sub");
    std::FILE* f = std::fopen((folder + name).c_str(), "w");
    ASSERT_TRUE(f);
    std::fclose(f);
  }
  const auto before = TreeSnapshot(folder);

  ASSERT_TRUE(Drop({folder}));

  EXPECT_EQ(TreeSnapshot(folder), before) << "every file stays, none deleted for good";
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].style, MsgIcon::kExclamation);
  EXPECT_TRUE(boxes.shown[0].text.startsWith(InWindow(Message(MessageId::kFilesStayed).With(3))));
  EXPECT_TRUE(boxes.shown[0].text.contains(InWindow(MessageId::kReasonNoTrash)));
  ExpectIdle();

  // The window goes on: the next run, on a disk with a trash, cleans.
  boxes.shown.clear();
  tree.File("disk/x.bak");
  ASSERT_TRUE(Drop({tree.Path("disk")}));
  EXPECT_FALSE(tree.Exists("disk/x.bak"));
  EXPECT_TRUE(boxes.shown.empty());
  ExpectIdle();
  if (!shm.empty()) TempTree::RemoveAll(shm);
}

}  // namespace
