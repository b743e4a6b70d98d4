// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCheckBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QWindow>
#include <chrono>
#include <cstdio>
#include <filesystem>

#include "app/CloseOnSignal.h"
#include "support/FormFixture.h"
#include "support/ScratchFolder.h"

namespace {

using Clock = std::chrono::steady_clock;
using Stamp = ScriptedPump::Stamp;
using std::chrono::milliseconds;
using Shown = ScriptedMessageBox::Shown;

// What a user may feel as a window that stopped answering; the run aims at
// a frame or two, and the benchmark reports the real figure. Code built for
// the sanitizers runs several times slower, and so does each of its steps.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define BAKSWEEP_SLOW_BUILD 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(BAKSWEEP_SLOW_BUILD)
constexpr milliseconds kLongestAllowedGap{500};
#else
constexpr milliseconds kLongestAllowedGap{100};
#endif

// The longest stretch without a pump, by the clock and by the time the
// run's thread ran. The bound is on the second: it is the work the run does
// between two pumps, which is the program's doing; on a loaded machine the
// scheduler adds time to the first that no program can help.
struct Gaps {
  milliseconds wall{}, cpu{};
};

class ResponsiveRunTest : public FormFixture {
 protected:
  void SetUp() override {
    FormFixture::SetUp();
    SetList({{"bak", true}});
  }

  void Mode(bool folderOnly, bool trash) {
    c().Option1[folderOnly ? 0 : 1]->setChecked(true);
    c().Check1->setChecked(trash);
  }

  static void MakeFiles(const std::string& folder, int count) {
    TempTree::MakeDirs(folder);
    for (int i = 0; i < count; ++i) {
      const std::string path = folder + "/f" + std::to_string(i) + ".bak";
      const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
      ASSERT_GE(fd, 0) << path;
      ::close(fd);
    }
  }

  static long CountFiles(const std::string& folder) {
    long n = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) ++n;
    return n;
  }

  Gaps LongestGaps(const Stamp& start, const Stamp& end) const {
    Gaps longest;
    Stamp last = start;
    const auto note = [&](const Stamp& s) {
      longest.wall =
          std::max(longest.wall, std::chrono::duration_cast<milliseconds>(s.wall - last.wall));
      longest.cpu =
          std::max(longest.cpu, std::chrono::duration_cast<milliseconds>(s.cpu - last.cpu));
      last = s;
    };
    for (const Stamp& s : pump.ended) {
      if (s.wall > end.wall) break;
      note(s);
    }
    note(end);
    return longest;
  }

  void ReportGaps(const std::string& what, const Gaps& gaps) {
    RecordProperty(what + "_wall_ms", static_cast<int>(gaps.wall.count()));
    RecordProperty(what + "_cpu_ms", static_cast<int>(gaps.cpu.count()));
    std::printf("longest gap, %s: %lld ms (%lld ms of the run's own time)\n", what.c_str(),
                static_cast<long long>(gaps.wall.count()),
                static_cast<long long>(gaps.cpu.count()));
  }

  TempTree tree;
};

TEST_F(ResponsiveRunTest, a_folder_of_200000_files_keeps_the_window_answering) {
  const ScratchFolder scratch;
  Mode(/*folderOnly=*/true, /*trash=*/false);
  MakeFiles(scratch.Path("big"), 200000);
  const Stamp start = Stamp::Now();
  ASSERT_TRUE(Drop({scratch.Path("big")}));
  const Gaps gaps = LongestGaps(start, Stamp::Now());
  ReportGaps("folder_of_200000_files", gaps);
  EXPECT_LT(gaps.cpu, kLongestAllowedGap);
  EXPECT_GT(pump.onTimeCount, 0) << "the folder took long enough to need pumps of its own";
  EXPECT_EQ(CountFiles(scratch.Path("big")), 0);
  ExpectIdle();
}

TEST_F(ResponsiveRunTest, a_collection_of_50000_folders_keeps_the_window_answering) {
  const ScratchFolder scratch;
  Mode(/*folderOnly=*/false, /*trash=*/false);
  const std::string wide = scratch.Path("wide");
  TempTree::MakeDirs(wide);
  for (int i = 0; i < 50000; ++i) ::mkdir((wide + "/d" + std::to_string(i)).c_str(), 0755);
  ::close(::open((wide + "/d0/a.bak").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644));
  // The first folder's pump comes right after the collection; the run is
  // cancelled there, as cleaning 50,000 folders would only take time.
  Stamp collected{};
  pump.onPump = [&](int n) {
    if (n != 1) return;
    collected = Stamp::Now();
    c().Command1->click();
  };
  const Stamp start = Stamp::Now();
  ASSERT_TRUE(Drop({wide}));
  const Gaps gaps = LongestGaps(start, collected);
  ReportGaps("collection_of_50000_folders", gaps);
  EXPECT_LT(gaps.cpu, kLongestAllowedGap);
  EXPECT_GT(pump.onTimeCount, 0);
  EXPECT_EQ(session->Run().tree()->folders.ListCount(), 50001u);
  EXPECT_EQ(CountFiles(wide + "/d0"), 1);
  ExpectIdle();
}

TEST_F(ResponsiveRunTest, cancel_during_the_collection_ends_the_walk_and_removes_nothing) {
  const ScratchFolder scratch;
  Mode(/*folderOnly=*/false, /*trash=*/false);
  const std::string wide = scratch.Path("wide");
  TempTree::MakeDirs(wide);
  constexpr int kFolders = 20000;
  for (int i = 0; i < kFolders; ++i) {
    const std::string folder = wide + "/d" + std::to_string(i);
    ::mkdir(folder.c_str(), 0755);
    ::close(::open((folder + "/x.bak").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644));
  }
  pump.onTime = [&](int) {
    if (pump.count == 0 && boxes.shown.empty()) c().Command1->click();
  };
  ASSERT_TRUE(Drop({wide}));
  ASSERT_EQ(boxes.shown,
            (std::vector<Shown>{{InWindow(MessageId::kCancelled), MsgIcon::kInformation}}));
  EXPECT_EQ(pump.count, 1) << "no folder was started (the one pump is the cancel message's)";
  EXPECT_LT(session->Run().tree()->folders.ListCount(), static_cast<std::size_t>(kFolders + 1))
      << "the walk ended early";
  EXPECT_EQ(CountFiles(wide + "/d0"), 1);
  EXPECT_EQ(CountFiles(wide + "/d" + std::to_string(kFolders - 1)), 1);
  ExpectIdle();
}

TEST_F(ResponsiveRunTest, cancel_in_the_middle_of_a_folder_removes_nothing_more) {
  struct Case {
    const char* name;
    bool trash;
    int files;  // enough for the removal to outlast a few pumps
  };
  const ScratchFolder scratch;
  for (const Case& k : {Case{"delete", false, 30000}, Case{"trash", true, 1500}}) {
    SCOPED_TRACE(k.name);
    Mode(/*folderOnly=*/true, k.trash);
    // The trash takes nothing from a file system in memory.
    const std::string w = k.trash ? tree.Path("w") : scratch.Path("w");
    MakeFiles(w, k.files);
    long leftAtAnswer = -1;
    pump.onTime = [&](int) {
      // The pumps while the folder is listed come before any file goes: the
      // click waits for the first file gone, however slow the listing.
      if (leftAtAnswer >= 0 || CountFiles(w) == k.files) return;
      c().Command1->click();
      leftAtAnswer = CountFiles(w);
    };
    boxes.shown.clear();

    ASSERT_TRUE(Drop({w}));

    ASSERT_GE(leftAtAnswer, 0) << "no pump came while the files went";
    EXPECT_LT(leftAtAnswer, k.files) << "the click came before any file went";
    EXPECT_GT(leftAtAnswer, 0);
    EXPECT_EQ(CountFiles(w), leftAtAnswer);
    EXPECT_EQ(boxes.shown,
              (std::vector<Shown>{{InWindow(MessageId::kCancelled), MsgIcon::kInformation}}));
    ExpectIdle();
    pump.onTime = nullptr;
    pump.count = 0;
    TempTree::RemoveAll(w);
  }
}

// A close request, or SIGTERM as a desktop sends it at logout, in the middle
// of a folder: the run stops at the next file, and the list is saved.
class StopRequestTest : public ResponsiveRunTest, public ::testing::WithParamInterface<bool> {};

TEST_P(StopRequestTest, stops_the_run_at_the_next_file_and_saves_the_list) {
  const bool bySignal = GetParam();
  if (bySignal) CloseOnSignal(form);
  Mode(/*folderOnly=*/true, /*trash=*/false);
  const ScratchFolder scratch;
  const std::string w = scratch.Path("w");
  MakeFiles(w, 30000);
  const std::string listFile = programTree.Path("bak.lst");
  ASSERT_FALSE(FileBytes(listFile));
  bool asked = false;
  long leftAtStop = -1;
  pump.onTime = [&](int) {
    if (pump.count < 1 || asked) return;
    asked = true;
    if (bySignal)
      ::kill(::getpid(), SIGTERM);
    else
      form->close();
  };
  pump.afterOnTime = [&](int) {
    if (asked && leftAtStop < 0 && fs.replaceCalls > 0) leftAtStop = CountFiles(w);
  };

  ASSERT_TRUE(Drop({w}));

  ASSERT_TRUE(asked) << "no pump came while the files went";
  ASSERT_GE(leftAtStop, 0) << "the window did not close within the pump that was asked";
  EXPECT_GT(leftAtStop, 0);
  EXPECT_EQ(CountFiles(w), leftAtStop);
  EXPECT_EQ(fs.replaceCalls, 1);
  const std::optional<std::string> saved = FileBytes(listFile);
  ASSERT_TRUE(saved) << "the list is saved";
  EXPECT_EQ(saved->rfind("bak\t", 0), 0u) << *saved;
  EXPECT_FALSE(session->Run().Running());
}

INSTANTIATE_TEST_SUITE_P(CloseOrSignal, StopRequestTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "SIGTERM" : "close"; });

// A click the user aims at the cancel button while a folder's files go waits
// in the queue; Qt picks the widget under the pointer only when it delivers
// it. Delivered once the run has hidden the button, it would land on the
// option beneath and flip it, unseen.
TEST_F(ResponsiveRunTest, a_click_queued_at_the_cancel_button_never_reaches_what_lies_beneath) {
  struct Case {
    const char* name;
    int target;  // 0, 1: Option1(0), Option1(1); 2: Check1
    bool folderOnly, trash;
  };
  const Case cases[] = {
      {"unselected tree option, folder scope, trash", 1, true, true},
      {"unselected tree option, folder scope, delete", 1, true, false},
      {"unselected folder option, tree scope, trash", 0, false, true},
      {"unselected folder option, tree scope, delete", 0, false, false},
      {"Check1, folder scope, trash", 2, true, true},
      {"Check1, folder scope, delete", 2, true, false},
      {"Check1, tree scope, trash", 2, false, true},
      {"Check1, tree scope, delete", 2, false, false},
  };
  form->show();
  QWindow* window = form->windowHandle();
  ASSERT_NE(window, nullptr);
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    Mode(k.folderOnly, k.trash);
    tree.File("w/a.bak");
    tree.File("w/b.bak");
    QWidget* beneath = k.target == 2 ? static_cast<QWidget*>(c().Check1) : c().Option1[k.target];
    const QRect target(beneath->mapTo(form, QPoint()), beneath->size());
    const QRect overlap = target.intersected(c().Command1->geometry());
    ASSERT_FALSE(overlap.isEmpty());
    const QPointF at = overlap.center();
    // Queued after the folder's pump, while its files go: the next events
    // the run hands out are those at its end.
    pump.afterPump = [&](int n) {
      if (n != 1) return;
      for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
        QCoreApplication::postEvent(
            window,
            new QMouseEvent(type, at, window->mapToGlobal(at), Qt::LeftButton,
                            type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                            Qt::NoModifier));
    };
    boxes.shown.clear();
    pump.count = 0;

    ASSERT_TRUE(Drop({tree.Path("w")}));
    QCoreApplication::processEvents();  // whatever might still wait

    EXPECT_EQ(c().Option1[0]->isChecked(), k.folderOnly);
    EXPECT_EQ(c().Option1[1]->isChecked(), !k.folderOnly);
    EXPECT_EQ(c().Check1->isChecked(), k.trash);
    EXPECT_EQ(boxes.shown,
              (std::vector<Shown>{{InWindow(MessageId::kCancelled), MsgIcon::kInformation}}))
        << "the cancel button took the click";
    ExpectIdle();
    pump.afterPump = nullptr;
    TempTree::RemoveAll(tree.Path("w"));
  }
}

}  // namespace
