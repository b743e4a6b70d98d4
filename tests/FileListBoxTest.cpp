#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QThread>
#include <set>

#include "platform/files/PosixFileSystem.h"
#include "platform/widgets/FileListBox.h"
#include "support/TempTree.h"

namespace {

class FileListBoxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    tree.File("a/x.bak");
    tree.File("a/y.txt");
    tree.File("b/1.bak");
    tree.File("b/2.BAK");
    tree.File("b/3.bak");
    box.SetPattern("*.bak");
  }

  // Lets the event loop run until the list shows its latest listing.
  void WaitForDisplay() {
    QElapsedTimer waited;
    waited.start();
    while (box.DisplayPending() && waited.elapsed() < 5000) {
      QCoreApplication::processEvents();
      QThread::msleep(1);
    }
    ASSERT_FALSE(box.DisplayPending());
  }

  std::set<std::string> Shown() const {
    std::set<std::string> out;
    const QAbstractItemModel& m = *box.model();
    for (int row = 0; row < m.rowCount(); ++row)
      out.insert(m.data(m.index(row, 0)).toString().toStdString());
    return out;
  }

  TempTree tree;
  PosixFileSystem fs;
  FileListBox box{fs};
};

TEST_F(FileListBoxTest, names_handed_out_are_the_latest_listing_while_the_view_catches_up) {
  ASSERT_TRUE(box.SetPath(tree.Path("a")));
  box.Refresh();
  WaitForDisplay();
  EXPECT_EQ(Shown(), std::set<std::string>{"x.bak"});

  ASSERT_TRUE(box.SetPath(tree.Path("b")));
  box.Refresh();
  // A run reads the new names at once, whatever the view shows.
  ASSERT_EQ(box.ListCount(), 3u);
  EXPECT_EQ((std::set<std::string>{box.List(0), box.List(1), box.List(2)}),
            (std::set<std::string>{"1.bak", "2.BAK", "3.bak"}));
  WaitForDisplay();
  EXPECT_EQ(Shown(), (std::set<std::string>{"1.bak", "2.BAK", "3.bak"}));
}

TEST_F(FileListBoxTest, many_listings_between_two_pumps_reset_the_view_once) {
  QSignalSpy resets(box.model(), &QAbstractItemModel::modelReset);
  for (int i = 0; i < 50; ++i) {
    ASSERT_TRUE(box.SetPath(tree.Path(i % 2 ? "a" : "b")));
    box.Refresh();
    ASSERT_EQ(box.ListCount(), i % 2 ? 1u : 3u);
  }
  WaitForDisplay();
  EXPECT_EQ(resets.count(), 1);
  EXPECT_EQ(Shown(), std::set<std::string>{"x.bak"});  // the last folder pointed at
}

TEST_F(FileListBoxTest, a_folder_pointed_at_without_a_re_read_is_still_shown) {
  ASSERT_TRUE(box.SetPath(tree.Path("b")));
  WaitForDisplay();
  EXPECT_EQ(Shown(), (std::set<std::string>{"1.bak", "2.BAK", "3.bak"}));
  box.SetPattern("*.txt");
  WaitForDisplay();
  EXPECT_EQ(Shown(), std::set<std::string>{});
  ASSERT_TRUE(box.SetPath(tree.Path("a")));
  WaitForDisplay();
  EXPECT_EQ(Shown(), std::set<std::string>{"y.txt"});
}

}  // namespace
