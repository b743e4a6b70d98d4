// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QThread>
#include <set>
#include <string>
#include <vector>

#include "platform/files/PosixFileSystem.h"
#include "platform/widgets/FileListBox.h"
#include "support/TempTree.h"

namespace {

class FileListBoxTest : public ::testing::Test {
 protected:
  // Folder a has one match for the pattern and b has three, so the count alone tells which folder
  // is listed. "2.BAK" matches only if case is ignored.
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
    // Gives up after five seconds, so a view that never catches up fails the test instead of
    // hanging it.
    while (box.DisplayPending() && waited.elapsed() < 5000) {
      QCoreApplication::processEvents();
      QThread::msleep(1);
    }
    // A failure here ends only this helper; the calling test runs on.
    ASSERT_FALSE(box.DisplayPending());
  }

  // For tests where the order of the rows does not matter.
  std::set<std::string> Shown() const {
    const std::vector<std::string> inOrder = ShownInOrder();
    return {inOrder.begin(), inOrder.end()};
  }

  // Reads the model's rows and not List(), which may already be ahead of the view.
  std::vector<std::string> ShownInOrder() const {
    std::vector<std::string> out;
    const QAbstractItemModel& m = *box.model();
    for (int row = 0; row < m.rowCount(); ++row)
      out.push_back(m.data(m.index(row, 0)).toString().toStdString());
    return out;
  }

  TempTree tree;
  PosixFileSystem fs;
  // Built with fs, so it must be declared after it: members are built in this order and destroyed
  // in reverse.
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

// No events are processed inside the loop, so the fifty listings have to merge into one reset. The
// last pass has i = 49, which is odd, so folder a is what remains.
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

// Refresh is never called: a new path or a new pattern is enough to bring the view up to date.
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

TEST_F(FileListBoxTest, names_a_run_listed_itself_show_in_the_lists_order) {
  // A few are put in order when they are shown, many at once: either way
  // the list reads as a file manager's, numbers in natural order.
  for (const int count : {3, 5000}) {
    SCOPED_TRACE(count);
    auto listed = std::make_shared<std::vector<std::string>>();
    // Counts down, so the names arrive in reverse and the box has to sort them. In plain byte
    // order "10.bak" would come before "2.bak".
    for (int i = count; i >= 1; --i) listed->push_back(std::to_string(i) + ".bak");
    // Most of the 5000 names do not exist in folder b, so the box must show the names given to it
    // without reading the disk.
    box.Listing().SetListed(tree.Path("b") + "/", listed);
    // The slash at the end of the folder given above is not part of the path.
    EXPECT_EQ(box.Path(), tree.Path("b"));
    ASSERT_EQ(box.ListCount(), static_cast<std::size_t>(count));
    EXPECT_EQ(box.List(0), "1.bak");
    EXPECT_EQ(box.List(1), "2.bak");
    EXPECT_EQ(box.List(static_cast<std::size_t>(count) - 1), std::to_string(count) + ".bak");
    WaitForDisplay();
    const std::vector<std::string> shown = ShownInOrder();
    ASSERT_EQ(shown.size(), static_cast<std::size_t>(count));
    EXPECT_EQ(shown.front(), "1.bak");
    EXPECT_EQ(shown.back(), std::to_string(count) + ".bak");
    // What the run listed is its own: the list orders a copy.
    EXPECT_EQ(listed->front(), std::to_string(count) + ".bak");
  }
}

}  // namespace
