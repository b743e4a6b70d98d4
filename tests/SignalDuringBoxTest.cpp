// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <functional>

#include "app/CloseOnSignal.h"
#include "app/Form1.h"
#include "app/session/SessionWindow.h"
#include "cleaning/CleaningRun.h"
#include "platform/messages/MessageText.h"
#include "platform/services/QtEventPump.h"
#include "platform/widgets/CheckListBox.h"
#include "platform/widgets/FileListBox.h"
#include "platform/widgets/QtMessageBoxService.h"
#include "platform/widgets/TextBox.h"
#include "support/ScopedEnv.h"
#include "support/TempTree.h"
#include "support/TestFileSystem.h"

// A desktop that logs out (SIGTERM) or Ctrl+C in the terminal (SIGINT)
// while the window shows a box: the real window and its real boxes, a real
// signal sent once the box is on the screen. The box goes as its safe
// answer (No, OK), the window closes and saves its list once, and whatever
// the box stood in stops there.

namespace {

class SignalDuringBoxTest : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    fs.programFolder = programTree.Root();
    service.SetOwner(&form);
    shown.session.Load();
    CloseOnSignal(&form);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    while (list1().Count() > 0) list1().Remove(0);
    list1().Add(QStringLiteral("bak"), true);
  }

  ExtensionList& list1() { return shown.session.Extensions(); }

  // Does `act`, which opens a box (or the folder chooser); once it shows,
  // the signal is sent. One the signal left open is closed by its way out
  // (No, OK, Cancel) a while later, so that the test goes on; it is then
  // told in boxStayed.
  void SignalDuring(const std::function<void()>& act) {
    QTimer poll;
    poll.setInterval(5);
    int ticksSinceSignal = -1;
    QObject::connect(&poll, &QTimer::timeout, [&] {
      auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      if (ticksSinceSignal >= 0) ++ticksSinceSignal;
      if (!dialog || !dialog->isVisible()) return;
      auto* box = qobject_cast<QMessageBox*>(dialog);
      if (ticksSinceSignal < 0) {
        opened = box ? box->text() : dialog->windowTitle();
        ticksSinceSignal = 0;
        ::kill(::getpid(), GetParam());
        return;
      }
      if (ticksSinceSignal < 200) return;
      boxStayed = true;
      if (!box) return dialog->reject();
      QAbstractButton* wayOut = box->button(QMessageBox::No);
      (wayOut ? wayOut : box->button(QMessageBox::Ok))->click();
    });
    poll.start();
    act();
    QTest::qWait(50);  // whatever the close left queued
  }

  void ExpectClosedAndSavedOnce() {
    EXPECT_FALSE(boxStayed) << "the signal left the box open";
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_FALSE(form.isVisible()) << "the window closed";
    EXPECT_EQ(fs.replaceCalls, 1) << "the list is saved once";
    EXPECT_FALSE(shown.session.Run().Running());
  }

  std::string SavedList() const { return FileBytes(programTree.Path("bak.lst")).value_or(""); }

  TempTree programTree, tree;
  TestFileSystem fs;
  QtEventPump pump;
  QtMessageBoxService service{InWindow(MessageId::kProductName)};
  SessionWindow<Form1> shown{{service, pump, fs}};
  Form1& form = shown.window;
  QString opened;
  bool boxStayed = false;
};

// The question whether to register a typed "doc": No, nothing registered.
TEST_P(SignalDuringBoxTest, a_question_outside_a_run_is_answered_no) {
  TextBox* text1 = form.Controls().Text1;
  text1->setFocus();
  QTest::keyClicks(text1, "doc");
  SignalDuring([&] { QTest::keyClick(text1, Qt::Key_Return); });
  EXPECT_TRUE(opened.startsWith(QStringLiteral("『doc"))) << opened.toStdString();
  ExpectClosedAndSavedOnce();
  EXPECT_EQ(SavedList(), "bak\tTrue\r\n\r\n") << "doc was not registered";
}

// The folder chooser of Ctrl+O: no folder chosen, nothing cleaned.
TEST_P(SignalDuringBoxTest, the_folder_chooser_chooses_nothing) {
  tree.File("w/a.bak");
  form.Controls().File1->SetPath(tree.Path("w"));
  SignalDuring([&] { QTest::keyClick(&form, Qt::Key_O, Qt::ControlModifier); });
  EXPECT_EQ(opened, InWindow(MessageId::kChooseFolder));
  ExpectClosedAndSavedOnce();
  QTest::qWait(50);
  EXPECT_TRUE(tree.Exists("w/a.bak"));
}

// A box in the middle of a run and one at its end: the run goes no
// further, no further box comes, and no file goes.
class SignalDuringRunBoxTest : public SignalDuringBoxTest {
 protected:
  void DropDuringSignal() {
    tree.File("w/a.bak");
    tree.File("w/sub/b.bak");
    SignalDuring([&] {
      Q_EMIT form.Controls().File1->OLEDragDrop({tree.Path("w")});
      QCoreApplication::processEvents();  // the queued run
    });
  }
  void ExpectNoFileWent() {
    EXPECT_TRUE(tree.Exists("w/a.bak"));
    EXPECT_TRUE(tree.Exists("w/sub/b.bak"));
  }
};

TEST_P(SignalDuringRunBoxTest, nothing_checked_to_clean) {
  list1().SetChecked(0, false);
  DropDuringSignal();
  EXPECT_EQ(opened, InWindow(MessageId::kNoExtensionChecked));
  ExpectClosedAndSavedOnce();
  ExpectNoFileWent();
  EXPECT_EQ(SavedList(), "bak\tFalse\r\n\r\n");
}

// The home trash is a link to nothing: it takes no file, and the run says
// so at its end.
TEST_P(SignalDuringRunBoxTest, files_that_stayed) {
  const ScopedEnv data("XDG_DATA_HOME", tree.Path("data"));
  TempTree::MakeDirs(tree.Path("data"));
  std::filesystem::create_directory_symlink("/nonexistent", tree.Path("data/Trash"));
  form.Controls().Check1->setChecked(true);
  DropDuringSignal();
  EXPECT_FALSE(opened.isEmpty()) << "the box of the files that stayed";
  ExpectClosedAndSavedOnce();
  ExpectNoFileWent();
  EXPECT_EQ(SavedList(), "bak\tTrue\r\n\r\n");
}

std::string SignalName(const ::testing::TestParamInfo<int>& info) {
  return info.param == SIGTERM ? "SIGTERM" : "SIGINT";
}
INSTANTIATE_TEST_SUITE_P(Signals, SignalDuringBoxTest, ::testing::Values(SIGTERM, SIGINT),
                         SignalName);
INSTANTIATE_TEST_SUITE_P(Signals, SignalDuringRunBoxTest, ::testing::Values(SIGTERM, SIGINT),
                         SignalName);

}  // namespace
