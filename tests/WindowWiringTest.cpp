// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QDragLeaveEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QUrl>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cleaning/CleaningRun.h"
#include "extensions/ExtensionListFile.h"
#include "extensions/ExtensionRegistration.h"
#include "platform/messages/MessageText.h"
#include "support/FormFixture.h"
#include "support/TempTree.h"
#include "support/Trash.h"
#include "support/WindowWords.h"

// The main window hands its controls' events to the logic and lets the logic
// reach its real controls: drops on File1, the choices of Option1 and Check1,
// the cancel button, keys in Text1 and List1, start-up and closing. What the
// logic then does is tested through a scripted window elsewhere, and what
// holds for both windows alike in BothWindowsTest.

namespace {

using Shown = ScriptedMessageBox::Shown;
using Names = std::vector<std::string>;

// Sends real Qt events to the controls of the main window and checks that they reach the logic:
// files go or stay, list entries change, boxes appear. The message boxes, the pump and the file
// system calls are the fixture's, so a test can click cancel during a run or make a save fail.
// Work begun by a drop starts from the event loop, so tests that send their own drop events must
// process events before they look at the files. The list file bak.lst lies in the fixture's
// program folder and is read at start-up and written at closing.
class WindowWiringTest : public FormFixture {
 protected:
  void SetUp() override {
    FormFixture::SetUp();
    SetList({{"bak", true}, {"xlk", true}});
  }
  // Goes through the check box and not the session, so the tests that use it also depend on the
  // control being read.
  void DeleteForGood() { c().Check1->setChecked(false); }
  // A key press as the keyboard sends it, to the control itself.
  static void Press(QWidget* target, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    // Sent straight to the control, so it arrives whichever widget has the focus. The release
    // follows to leave no key half pressed.
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QCoreApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers);
    QCoreApplication::sendEvent(target, &release);
  }
  std::string ListPath() const { return programTree.Path("bak.lst"); }
  // Holds no value when the file is not there, which differs from a file that is there but empty.
  std::optional<std::string> ListBytes() const { return FileBytes(ListPath()); }
  void WriteList(const std::string& bytes) const { programTree.File("bak.lst", bytes); }

  TempTree tree;
};

TEST_F(WindowWiringTest, a_drop_on_file1_runs_with_the_scope_and_the_trash_the_window_shows) {
  struct Case {
    bool folderOnly;
    bool trash;
  };
  // All four pairs of scope and mode, so that neither choice can be ignored or swapped for the
  // other unnoticed.
  for (const Case& t :
       {Case{true, false}, Case{false, false}, Case{true, true}, Case{false, true}}) {
    SCOPED_TRACE(std::string(t.folderOnly ? "folder only" : "whole tree") +
                 (t.trash ? ", trash" : ", delete"));
    tree.File("w/a.bak");
    tree.File("w/sub/b.bak");
    tree.File("w/keep.txt");
    const std::string trash = TrashFolder();
    const std::string trashed = trash + "/files/a.bak";
    // A copy left in the trash by an earlier run would make a delete for good look like a move to
    // the trash. The info file goes too, since the pair forms one trash entry.
    std::remove(trashed.c_str());
    std::remove((trash + "/info/a.bak.trashinfo").c_str());
    ChooseMode(t.trash, t.folderOnly);

    ASSERT_TRUE(Drop({tree.Path("w")}));

    EXPECT_FALSE(tree.Exists("w/a.bak"));
    // The file in sub survives exactly when the scope is the folder alone.
    EXPECT_EQ(tree.Exists("w/sub/b.bak"), t.folderOnly);
    EXPECT_TRUE(tree.Exists("w/keep.txt"));
    EXPECT_EQ(FileBytes(trashed).has_value(), t.trash);
    EXPECT_TRUE(boxes.shown.empty());
    ExpectIdle();
    // The text file, and sub in two of the cases, are still there; the next case starts without
    // them.
    TempTree::RemoveAll(tree.Path("w"));
  }
}

TEST_F(WindowWiringTest, the_cancel_button_stops_the_run_before_the_next_file) {
  DeleteForGood();
  tree.File("w/a.bak");
  tree.File("w/sub/b.bak");
  pump.onPump = [&](int n) {
    // The first pump comes before the first file is removed, so a click there leaves both files in
    // place and not just the second.
    if (n == 1) c().Command1->click();
  };
  ASSERT_TRUE(Drop({tree.Path("w")}));
  EXPECT_EQ(boxes.shown,
            (std::vector<Shown>{{InWindow(MessageId::kCancelled), MsgIcon::kInformation}}));
  EXPECT_TRUE(tree.Exists("w/a.bak"));
  EXPECT_TRUE(tree.Exists("w/sub/b.bak"));
  ExpectIdle();
}

TEST_F(WindowWiringTest, enter_in_text1_registers_its_text_in_list1) {
  // Full-width capitals with a space on either side: the entry becomes plain "tmp", and the field
  // shows the same form that was registered.
  c().Text1->setText(QStringLiteral(" ＴＭＰ "));
  Press(c().Text1, Qt::Key_Return);
  EXPECT_EQ(List(), (Entries{{"bak", true}, {"xlk", true}, {"tmp", true}}));
  EXPECT_EQ(c().Text1->text(), "tmp");
  c().Text1->setText(QStringLiteral("exe"));
  // The keypad's Enter is another key code in Qt than Return, so it needs its own check. The
  // extension is one that is refused, which shows the press arrived without changing the list.
  Press(c().Text1, Qt::Key_Enter, Qt::KeypadModifier);
  EXPECT_EQ(boxes.shown,
            (std::vector<Shown>{{InWindow(MessageId::kForbidden), MsgIcon::kCritical}}));
}

TEST_F(WindowWiringTest, start_up_reads_the_list_file_and_closing_writes_it) {
  // Written before Reopen, because the list is read when the window starts. The order differs from
  // the list set in SetUp, so the entries seen next must come from the file.
  WriteList("tmp\tFalse\r\nbak\tTrue\r\n");
  Reopen();
  EXPECT_EQ(List(), (Entries{{"tmp", false}, {"bak", true}}));
  EXPECT_EQ(session->ListFile().ListFilePath(), ListPath());
  EXPECT_TRUE(session->Registration().ListLoaded());
  Extensions().SetChecked(0, true);
  EXPECT_TRUE(form->close());
  // The change to tmp is saved, the order is kept, and the written file ends with an empty line
  // that the one read did not have.
  EXPECT_EQ(ListBytes(), "tmp\tTrue\r\nbak\tTrue\r\n\r\n");
  EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(WindowWiringTest, a_save_that_fails_at_closing_is_told_once_and_the_window_closes) {
  WriteList("bak\tTrue\r\n\r\n");
  Reopen();
  // Makes the step fail that puts the new file in place of the old one. The old list must then
  // remain byte for byte.
  fs.failReplace = true;
  // The failed save does not hold the window open; close still reports success.
  EXPECT_TRUE(form->close());
  EXPECT_EQ(ListBytes(), "bak\tTrue\r\n\r\n");
  EXPECT_EQ(boxes.shown, (std::vector<Shown>{{WithPathBox(MessageId::kListNotSaved, ListPath()),
                                              MsgIcon::kCritical}}));
  form->close();
  EXPECT_EQ(boxes.shown.size(), 1u) << "a second close saves nothing again";
}

TEST_F(WindowWiringTest, a_drop_whose_data_is_gone_at_the_drop_cleans_the_paths_of_its_drag) {
  DeleteForGood();
  tree.File("w/a.bak");
  // A Qt scroll area gets its drag and drop events on the viewport, not on the widget itself.
  QWidget* target = c().File1->viewport();
  // Both offer the same format, but at the drop it carries no bytes. The paths can then come from
  // nowhere but the drag that entered before.
  QMimeData during, atDrop;
  const std::string uri =
      QUrl::fromLocalFile(QString::fromStdString(tree.Path("w"))).toEncoded().toStdString();
  during.setData(QStringLiteral("text/uri-list"), QByteArray::fromStdString(uri + "\r\n"));
  atDrop.setData(QStringLiteral("text/uri-list"), QByteArray());

  // A drag that left the list again carries nothing to the next drop.
  QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &during, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(target, &enter);
  QDragLeaveEvent leave;
  QCoreApplication::sendEvent(target, &leave);
  QDropEvent stray(QPointF(5, 5), Qt::CopyAction, &atDrop, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(target, &stray);
  QCoreApplication::processEvents();
  // Without a remembered drag and without data there is nothing to clean, so the drop is turned
  // down and the file stays.
  EXPECT_FALSE(stray.isAccepted());
  EXPECT_TRUE(tree.Exists("w/a.bak"));

  // The same drag enters again and this time does not leave, so the same empty drop now cleans the
  // folder.
  QCoreApplication::sendEvent(target, &enter);
  QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &atDrop, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(target, &drop);
  QCoreApplication::processEvents();
  EXPECT_TRUE(drop.isAccepted());
  EXPECT_FALSE(tree.Exists("w/a.bak"));
}

TEST_F(WindowWiringTest, a_second_drop_before_the_run_starts_is_cleaned_after_it) {
  DeleteForGood();
  tree.File("first/a.bak");
  tree.File("second/b.bak");
  QWidget* target = c().File1->viewport();
  // Drag and drop events hold a bare pointer to their data and do not own it, so the data is kept
  // alive here past both drops.
  std::vector<std::unique_ptr<QMimeData>> data;
  for (const char* folder : {"first", "second"}) {
    data.push_back(std::make_unique<QMimeData>());
    data.back()->setUrls({QUrl::fromLocalFile(QString::fromStdString(tree.Path(folder)))});
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, data.back().get(), Qt::LeftButton,
                          Qt::NoModifier);
    QCoreApplication::sendEvent(target, &enter);
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, data.back().get(), Qt::LeftButton,
                    Qt::NoModifier);
    // No events are processed between the two drops, so the second arrives while the first is
    // accepted but not yet run.
    QCoreApplication::sendEvent(target, &drop);
  }
  EXPECT_TRUE(tree.Exists("first/a.bak")) << "the drop is answered before its run";
  // This one call carries out both runs, the second after the first.
  QCoreApplication::processEvents();
  EXPECT_FALSE(tree.Exists("first/a.bak"));
  EXPECT_FALSE(tree.Exists("second/b.bak"));
  EXPECT_TRUE(boxes.shown.empty()) << "a drop is the user's own gesture: nothing is asked";
  ExpectIdle();
}

TEST_F(WindowWiringTest, delete_asks_only_about_an_entry_the_user_picked) {
  SetList({{"bak", true}, {"xlk", true}});
  // The window has to be shown before its list can really take the focus.
  form->show();
  c().List1->setFocus();
  QCoreApplication::processEvents();
  // The focus alone picks nothing.
  Press(c().List1, Qt::Key_Delete);
  EXPECT_TRUE(boxes.shown.empty());
  // -1 means that no entry is picked.
  EXPECT_EQ(c().List1->PickedEntry(), -1);

  c().List1->Pick(0);
  Press(c().List1, Qt::Key_Delete);
  EXPECT_EQ(List(), (Entries{{"xlk", true}}));
  // After a removal nothing is picked until the user picks again.
  boxes.shown.clear();
  // After bak is gone, xlk has moved up to index 0. If the old pick were kept, this second press
  // would ask about an entry the user did not choose.
  Press(c().List1, Qt::Key_Delete);
  EXPECT_TRUE(boxes.shown.empty());
  EXPECT_EQ(List(), (Entries{{"xlk", true}}));
}

TEST_F(WindowWiringTest, a_window_that_never_loaded_writes_nothing) {
  WriteList("tmp\tFalse\r\n");
  {
    // Built with the same boxes, pump and file system but without the start-up that reads the
    // list. Closing it must not replace the user's file with a list that was not loaded. The inner
    // block ends the window's life before the file is compared.
    SessionWindow<Form1> unloaded({boxes, pump, fs});
    unloaded.window.close();
  }
  EXPECT_EQ(ListBytes(), "tmp\tFalse\r\n");
}

}  // namespace
