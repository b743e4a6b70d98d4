// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QTest>
#include <cstdio>
#include <filesystem>

#include "support/FormFixture.h"

namespace {

// Entries of the trash's files/ folder.
std::size_t TrashedCount() {
  const std::string files = std::string(std::getenv("XDG_DATA_HOME")) + "/Trash/files";
  std::error_code ec;
  std::size_t n = 0;
  for (auto it = std::filesystem::directory_iterator(files, ec);
       !ec && it != std::filesystem::directory_iterator(); it.increment(ec))
    ++n;
  return n;
}

struct LineCase {
  const char* name;
  bool folderOnly;
  bool toTrash;
  bool vanishInX;  // c.bak, listed in w/x, is gone when its turn comes
  const char* line;
  std::size_t removed;
};
void PrintTo(const LineCase& lc, std::ostream* os) { *os << lc.name; }

class RunOutcomeLineTest : public FormFixture, public ::testing::WithParamInterface<LineCase> {
 protected:
  void SetUp() override {
    FormFixture::SetUp();
    // Matches in three folders of the tree, none in a fourth; the top one
    // holds two, the others one each and something that stays.
    for (const char* file :
         {"w/a.bak", "w/b.xlk", "w/keep.txt", "w/x/c.bak", "w/x/y/d.bak", "w/x/y/keep.txt"})
      tree.File(file);
    tree.File("w/z/nothing.txt");
  }
  std::string Line() const { return c().StatusBar1->Text().toStdString(); }

  TempTree tree;
};

TEST_P(RunOutcomeLineTest, says_how_many_files_went_from_how_many_folders) {
  const LineCase& lc = GetParam();
  c().Option1[lc.folderOnly ? 0 : 1]->setChecked(true);
  c().Check1->setChecked(lc.toTrash);
  if (lc.vanishInX) {
    pump.onPump = [&](int) {
      if (c().File1->Path() == tree.Path("w/x")) std::remove(tree.Path("w/x/c.bak").c_str());
    };
  }
  const std::size_t before = tree.Listing().size();
  const std::size_t trashedBefore = TrashedCount();
  c().StatusBar1->SetText(QStringLiteral("before"));

  ASSERT_TRUE(Drop({tree.Path("w")}));

  EXPECT_EQ(Line(), lc.line);
  // What the line counts is what went, no more and no less.
  EXPECT_EQ(before - tree.Listing().size(), lc.removed + (lc.vanishInX ? 1 : 0));
  EXPECT_EQ(TrashedCount() - trashedBefore, lc.toTrash ? lc.removed : 0);
  EXPECT_TRUE(boxes.shown.empty());
  ExpectIdle();
}

const LineCase kLineCases[] = {
    {"tree_to_trash", false, true, false, "3個のﾌｫﾙﾀﾞの4個のﾌｧｲﾙをごみ箱へ(Ctrl+Z)", 4},
    {"tree_for_good", false, false, false, "3個のﾌｫﾙﾀﾞの4個のﾌｧｲﾙを削除しました", 4},
    {"folder_to_trash", true, true, false, "1個のﾌｫﾙﾀﾞの2個のﾌｧｲﾙをごみ箱へ(Ctrl+Z)", 2},
    {"folder_for_good", true, false, false, "1個のﾌｫﾙﾀﾞの2個のﾌｧｲﾙを削除しました", 2},
    // A folder whose only listed file vanished before it could go counts
    // neither the file nor the folder.
    {"tree_to_trash_one_vanished", false, true, true, "2個のﾌｫﾙﾀﾞの3個のﾌｧｲﾙをごみ箱へ(Ctrl+Z)", 3},
    {"tree_for_good_one_vanished", false, false, true, "2個のﾌｫﾙﾀﾞの3個のﾌｧｲﾙを削除しました", 3},
};

INSTANTIATE_TEST_SUITE_P(Runs, RunOutcomeLineTest, ::testing::ValuesIn(kLineCases),
                         [](const ::testing::TestParamInfo<LineCase>& info) {
                           return std::string(info.param.name);
                         });

class RunOutcomeLineRestTest : public FormFixture {
 protected:
  TempTree tree;
};

TEST_F(RunOutcomeLineRestTest, a_run_that_removed_nothing_says_so) {
  tree.File("w/keep.txt");
  tree.File("w/sub/keep.bak.txt");
  for (const bool toTrash : {true, false}) {
    SCOPED_TRACE(toTrash ? "trash" : "for good");
    c().Check1->setChecked(toTrash);
    c().StatusBar1->SetText(QStringLiteral("before"));
    ASSERT_TRUE(Drop({tree.Path("w")}));
    EXPECT_EQ(c().StatusBar1->Text(), InWindow(MessageId::kRunNothingRemoved));
  }
}

// The window shown, under a real pointer.
class RunOutcomeHintTest : public RunOutcomeLineRestTest {
 protected:
  void SetUp() override {
    RunOutcomeLineRestTest::SetUp();
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    c().Check1->setChecked(false);
  }
  void MoveTo(QWidget* w, QPoint at) { QTest::mouseMove(w, at); }
  // A run that deletes one file, dropped while the pointer is at `at` of File1.
  void RunWithPointerAt(QWidget* w, QPoint at) {
    MoveTo(w, at);
    tree.File("w/a.bak");
    ASSERT_TRUE(Drop({tree.Path("w")}));
    ASSERT_EQ(c().StatusBar1->Text(), InWindow(Message(MessageId::kRunDeleted).With(1).With(1)));
  }
  QString File1Hint() const {
    return InWindow(Message(MessageId::kHintFile1).With(MessageId::kOption1Tree));
  }
};

TEST_F(RunOutcomeHintTest, the_line_stays_while_the_pointer_that_dropped_stays_on_File1) {
  QWidget* list = c().File1->viewport();
  RunWithPointerAt(list, QPoint(10, 10));
  MoveTo(list, QPoint(12, 11));
  MoveTo(list, QPoint(30, 40));
  EXPECT_EQ(c().StatusBar1->Text(), InWindow(Message(MessageId::kRunDeleted).With(1).With(1)));

  // Another control's hint replaces it, and from then on File1's own does.
  MoveTo(c().Text1, c().Text1->rect().center());
  EXPECT_EQ(c().StatusBar1->Text(), InWindow(MessageId::kHintText1));
  MoveTo(list, QPoint(10, 10));
  EXPECT_EQ(c().StatusBar1->Text(), File1Hint());
}

TEST_F(RunOutcomeHintTest, a_pointer_elsewhere_at_the_end_of_the_run_gets_File1s_hint_on_File1) {
  RunWithPointerAt(c().List1->viewport(), QPoint(5, 5));
  MoveTo(c().File1->viewport(), QPoint(10, 10));
  EXPECT_EQ(c().StatusBar1->Text(), File1Hint());
}

TEST_F(RunOutcomeHintTest, the_longest_lines_fit_the_bar_in_its_own_font) {
  const QLabel* label = c().StatusBar1->findChild<QLabel*>();
  ASSERT_NE(label, nullptr);
  ASSERT_EQ(QFontInfo(label->font()).family().toStdString(), "Noto Sans CJK JP");
  // 99,999 folders and 999,999 files: far more than any tree holds.
  for (const MessageId text : {MessageId::kRunTrashed, MessageId::kRunDeleted}) {
    const QString line = InWindow(Message(text).With(99999).With(999999));
    SCOPED_TRACE(line.toStdString());
    c().StatusBar1->SetText(line);
    const QFontMetrics metrics(label->font());
    const QRect room = label->contentsRect().adjusted(label->indent(), 0, 0, 0);
    EXPECT_LE(std::max(metrics.horizontalAdvance(line), metrics.boundingRect(line).width()),
              room.width());
  }
}

}  // namespace
