#include <fcntl.h>
#include <signal.h>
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

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;
using Shown = ScriptedMessageBox::Shown;

// What a user may feel as a window that stopped answering; the run aims at
// a frame or two, and the benchmark reports the real figure.
constexpr milliseconds kLongestAllowedGap{100};

class ResponsiveRunTest : public FormFixture {
 protected:
  void SetUp() override {
    FormFixture::SetUp();
    c().List1->clear();
    c().List1->AddItem(QStringLiteral("bak"));
    c().List1->SetSelected(0, true);
  }

  void Mode(bool folderOnly, bool trash) {
    c().Option1[folderOnly ? 0 : 1]->setChecked(true);
    c().Check1->setChecked(trash);
  }

  void MakeFiles(const std::string& folder, int count) {
    tree.Folder(folder);
    for (int i = 0; i < count; ++i) {
      const std::string path = tree.Path(folder + "/f" + std::to_string(i) + ".bak");
      const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
      ASSERT_GE(fd, 0) << path;
      ::close(fd);
    }
  }

  long CountFiles(const std::string& folder) const {
    long n = 0;
    for ([[maybe_unused]] const auto& entry :
         std::filesystem::directory_iterator(tree.Path(folder)))
      ++n;
    return n;
  }

  // The longest time the window handled no event, from start to end.
  milliseconds LongestGap(Clock::time_point start, Clock::time_point end) const {
    Clock::duration longest{};
    Clock::time_point last = start;
    for (const Clock::time_point t : pump.times) {
      if (t > end) break;
      longest = std::max(longest, t - last);
      last = t;
    }
    longest = std::max(longest, end - last);
    return std::chrono::duration_cast<milliseconds>(longest);
  }

  void ReportGap(const char* what, milliseconds gap) {
    RecordProperty(what, static_cast<int>(gap.count()));
    std::printf("longest gap %s: %lld ms\n", what, static_cast<long long>(gap.count()));
  }

  TempTree tree;
};

TEST_F(ResponsiveRunTest, a_folder_of_200000_files_keeps_the_window_answering) {
  Mode(/*folderOnly=*/true, /*trash=*/false);
  MakeFiles("big", 200000);
  const Clock::time_point start = Clock::now();
  ASSERT_TRUE(Drop({tree.Path("big")}));
  const milliseconds gap = LongestGap(start, Clock::now());
  ReportGap("folder_of_200000_files_ms", gap);
  EXPECT_LT(gap, kLongestAllowedGap);
  EXPECT_GT(pump.onTimeCount, 0) << "the folder took long enough to need pumps of its own";
  EXPECT_EQ(CountFiles("big"), 0);
  ExpectIdle();
}

TEST_F(ResponsiveRunTest, a_collection_of_50000_folders_keeps_the_window_answering) {
  Mode(/*folderOnly=*/false, /*trash=*/false);
  for (int i = 0; i < 50000; ++i) TempTree::MakeDirs(tree.Path("wide/d" + std::to_string(i)));
  tree.File("wide/d0/a.bak");
  // The first folder's pump comes right after the collection; the run is
  // cancelled there, as cleaning 50,000 folders would only take time.
  Clock::time_point collected;
  pump.onPump = [&](int n) {
    if (n != 1) return;
    collected = Clock::now();
    c().Command1->click();
  };
  const Clock::time_point start = Clock::now();
  ASSERT_TRUE(Drop({tree.Path("wide")}));
  const milliseconds gap = LongestGap(start, collected);
  ReportGap("collection_of_50000_folders_ms", gap);
  EXPECT_LT(gap, kLongestAllowedGap);
  EXPECT_GT(pump.onTimeCount, 0);
  EXPECT_EQ(form->Run().flds()->fldList2.ListCount(), 50001u);
  EXPECT_TRUE(tree.Exists("wide/d0/a.bak"));
  ExpectIdle();
}

TEST_F(ResponsiveRunTest, cancel_in_the_middle_of_a_folder_removes_nothing_more) {
  struct Case {
    const char* name;
    bool trash;
    int files;  // enough for the removal to outlast a few pumps
  };
  for (const Case& k : {Case{"delete", false, 30000}, Case{"trash", true, 1500}}) {
    SCOPED_TRACE(k.name);
    Mode(/*folderOnly=*/true, k.trash);
    MakeFiles("w", k.files);
    long leftAtAnswer = -1;
    pump.onTime = [&](int) {
      // Once the folder's own pump is past, its files are going.
      if (pump.count < 1 || leftAtAnswer >= 0) return;
      c().Command1->click();
      leftAtAnswer = CountFiles("w");
    };
    boxes.shown.clear();

    ASSERT_TRUE(Drop({tree.Path("w")}));

    ASSERT_GE(leftAtAnswer, 0) << "no pump came while the files went";
    EXPECT_LT(leftAtAnswer, k.files) << "the click came before any file went";
    EXPECT_GT(leftAtAnswer, 0);
    EXPECT_EQ(CountFiles("w"), leftAtAnswer);
    EXPECT_EQ(boxes.shown, (std::vector<Shown>{{Texts::kCancelled, 64}}));
    ExpectIdle();
    pump.onTime = nullptr;
    pump.count = 0;
    TempTree::RemoveAll(tree.Path("w"));
  }
}

// A close request, or SIGTERM as a desktop sends it at logout, in the middle
// of a folder: the run stops at the next file, and the list is saved.
class StopRequestTest : public ResponsiveRunTest, public ::testing::WithParamInterface<bool> {};

TEST_P(StopRequestTest, stops_the_run_at_the_next_file_and_saves_the_list) {
  const bool bySignal = GetParam();
  if (bySignal) CloseOnSignal(form.get());
  Mode(/*folderOnly=*/true, /*trash=*/false);
  MakeFiles("w", 30000);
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
    if (asked && leftAtStop < 0 && fs.replaceCalls > 0) leftAtStop = CountFiles("w");
  };

  ASSERT_TRUE(Drop({tree.Path("w")}));

  ASSERT_TRUE(asked) << "no pump came while the files went";
  ASSERT_GE(leftAtStop, 0) << "the window did not close within the pump that was asked";
  EXPECT_GT(leftAtStop, 0);
  EXPECT_EQ(CountFiles("w"), leftAtStop);
  EXPECT_EQ(fs.replaceCalls, 1);
  const std::optional<std::string> saved = FileBytes(listFile);
  ASSERT_TRUE(saved) << "the list is saved";
  EXPECT_EQ(saved->rfind("bak\t", 0), 0u) << *saved;
  EXPECT_FALSE(form->Run().Running());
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
    const QRect target(beneath->mapTo(form.get(), QPoint()), beneath->size());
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
    EXPECT_EQ(boxes.shown, (std::vector<Shown>{{Texts::kCancelled, 64}}))
        << "the cancel button took the click";
    ExpectIdle();
    pump.afterPump = nullptr;
    TempTree::RemoveAll(tree.Path("w"));
  }
}

}  // namespace
