// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/QtTranslations.h"
#include "platform/messages/MessageText.h"
#include "support/FormFixture.h"
#include "support/TempTree.h"
#include "support/Trash.h"

// The window without a mouse or a file manager: Ctrl+O chooses a folder,
// Ctrl+V on File1 pastes one, and a screen reader finds every control by a
// name that says what it is.

namespace {

using Shown = ScriptedMessageBox::Shown;

// The window shown and active, so that its keys reach it as the keyboard's do.
class KeyboardAccessTest : public FormFixture {
 protected:
  void SetUp() override {
    FormFixture::SetUp();
    SetList({{"bak", true}});
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
  }
  void TearDown() override {
    QGuiApplication::clipboard()->clear();
    FormFixture::TearDown();
  }

  // A folder w with a file to go in it and in its subfolder, and one to stay;
  // an empty trash.
  void MakeFolder() {
    tree.File("w/a.bak");
    tree.File("w/sub/b.bak");
    tree.File("w/keep.txt");
    TempTree::RemoveAll(TrashFolder());
    TempTree::MakeDirs(TrashFolder());
  }
  // What a run of w left: a.bak gone, sub/b.bak gone unless the run was of
  // the folder alone, keep.txt there; and where they went.
  void ExpectCleaned(bool folderOnly, bool trash) {
    EXPECT_FALSE(tree.Exists("w/a.bak"));
    EXPECT_EQ(tree.Exists("w/sub/b.bak"), folderOnly);
    EXPECT_TRUE(tree.Exists("w/keep.txt"));
    EXPECT_EQ(FileBytes(TrashFolder() + "/files/a.bak").has_value(), trash);
    EXPECT_TRUE(boxes.shown.empty());
    ExpectIdle();
  }
  void ExpectUntouched() {
    EXPECT_TRUE(tree.Exists("w/a.bak"));
    EXPECT_TRUE(tree.Exists("w/sub/b.bak"));
  }

  // Ctrl+O, with `inChooser` run on the folder chooser once it shows. The
  // chooser is Qt's own (the offscreen platform has no other), driven by
  // keys as a user drives it. Returns whether a chooser showed.
  bool CtrlO(const std::function<void(QFileDialog&)>& inChooser) {
    bool shown = false;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
      auto* chooser = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      if (!chooser || !chooser->isVisible()) return;
      poll.stop();
      shown = true;
      inChooser(*chooser);
    });
    poll.start();
    // Bounded: a chooser nobody closes would hold the test.
    QTimer::singleShot(10000, form, [] {
      if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
    });
    // The window is active again after an earlier chooser, as it is once
    // the window system hands it back.
    form->activateWindow();
    if (!QTest::qWaitForWindowActive(form)) return false;
    QTest::keyClick(form->focusWidget(), Qt::Key_O, Qt::ControlModifier);
    QCoreApplication::processEvents();  // the queued run
    return shown;
  }
  static void TypeFolder(QFileDialog& chooser, const std::string& path) {
    auto* edit = chooser.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(edit, nullptr);
    // Typed key by key, the path would be rewritten under the keys: the
    // chooser selects each folder named so far and quotes its name.
    edit->setFocus();
    edit->setText(QString::fromStdString(path));
    QTest::keyClick(edit, Qt::Key_Return);
  }

  // Ctrl+V on File1 with the clipboard holding `data`.
  void CtrlV(QMimeData* data) {
    QGuiApplication::clipboard()->setMimeData(data);
    c().File1->setFocus();
    QTest::keyClick(c().File1, Qt::Key_V, Qt::ControlModifier);
    QCoreApplication::processEvents();  // the queued run
  }
  static QMimeData* Text(const std::string& text) {
    auto* data = new QMimeData;
    data->setText(QString::fromStdString(text));
    return data;
  }
  static QMimeData* UriList(const std::string& list) {
    auto* data = new QMimeData;
    data->setData(QStringLiteral("text/uri-list"), QByteArray::fromStdString(list));
    return data;
  }

  TempTree tree;
};

TEST_F(KeyboardAccessTest, ctrl_o_cleans_the_folder_chosen_with_the_scope_and_mode_shown) {
  struct Case {
    bool folderOnly;
    bool trash;
  };
  for (const Case& t : {Case{true, false}, Case{false, true}}) {
    SCOPED_TRACE(std::string(t.folderOnly ? "folder only" : "whole tree") +
                 (t.trash ? ", trash" : ", delete"));
    MakeFolder();
    ChooseMode(t.trash, t.folderOnly);
    const std::string opensAt = c().File1->Path();
    QString title, openedAt;
    bool foldersOnly = false;

    ASSERT_TRUE(CtrlO([&](QFileDialog& chooser) {
      title = chooser.windowTitle();
      openedAt = chooser.directory().absolutePath();
      foldersOnly = chooser.fileMode() == QFileDialog::Directory;
      TypeFolder(chooser, tree.Path("w"));
    }));

    EXPECT_EQ(title, InWindow(MessageId::kChooseFolder));
    EXPECT_EQ(openedAt.toStdString(), opensAt) << "it opens where File1 stands";
    EXPECT_TRUE(foldersOnly);
    ExpectCleaned(t.folderOnly, t.trash);
    TempTree::RemoveAll(tree.Path("w"));
  }
}

TEST_F(KeyboardAccessTest, a_chooser_closed_with_escape_cleans_nothing_and_asks_nothing) {
  MakeFolder();
  c().Check1->setChecked(false);
  ASSERT_TRUE(CtrlO([&](QFileDialog& chooser) {
    // A folder typed, and then the chooser left all the same.
    auto* edit = chooser.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(edit, nullptr);
    QTest::keyClicks(edit, QString::fromStdString(tree.Path("w")));
    QTest::keyClick(edit, Qt::Key_Escape);
  }));
  ExpectUntouched();
  EXPECT_TRUE(boxes.shown.empty());
  ExpectIdle();
}

TEST_F(KeyboardAccessTest, closing_the_window_closes_its_chooser_and_cleans_nothing) {
  // As at a logout or a signal: the window closes while its chooser is
  // open. A chooser left on the screen would keep the program running.
  MakeFolder();
  c().Check1->setChecked(false);
  bool chooserLeft = true;
  ASSERT_TRUE(CtrlO([&](QFileDialog& chooser) {
    auto* edit = chooser.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(edit, nullptr);
    edit->setText(QString::fromStdString(tree.Path("w")));
    form->close();
    chooserLeft = chooser.isVisible();
  }));
  EXPECT_FALSE(chooserLeft);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  ExpectUntouched();
  EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(KeyboardAccessTest, the_chooser_reads_in_the_language_the_program_installs) {
  // As the program installs Qt's texts at start, under a Japanese locale.
  std::unique_ptr<QTranslator> japanese(
      InstallQtTranslations(QLocale(QLocale::Japanese, QLocale::Japan)));
  ASSERT_NE(japanese, nullptr);
  QStringList buttons;
  ASSERT_TRUE(CtrlO([&](QFileDialog& chooser) {
    for (const QPushButton* button : chooser.findChildren<QPushButton*>())
      buttons << button->text();
    QTest::keyClick(&chooser, Qt::Key_Escape);
  }));
  EXPECT_TRUE(buttons.contains(QStringLiteral("キャンセル"))) << buttons.join(u'|').toStdString();
  for (const QString& english : {QStringLiteral("&Choose"), QStringLiteral("Cancel")})
    EXPECT_FALSE(buttons.contains(english)) << buttons.join(u'|').toStdString();
}

TEST_F(KeyboardAccessTest, ctrl_o_works_wherever_the_focus_is) {
  for (QWidget* focus : std::initializer_list<QWidget*>{c().Text1, c().List1, c().Check1}) {
    SCOPED_TRACE(focus->objectName().toStdString());
    focus->setFocus();
    bool shown = CtrlO([](QFileDialog& chooser) { QTest::keyClick(&chooser, Qt::Key_Escape); });
    EXPECT_TRUE(shown);
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    EXPECT_EQ(QApplication::focusWidget(), focus) << "the focus comes back where it was";
  }
}

TEST_F(KeyboardAccessTest, ctrl_v_on_file1_cleans_the_path_on_the_clipboard) {
  c().Check1->setChecked(false);
  struct Case {
    const char* name;
    std::function<QMimeData*(const TempTree&)> data;
  };
  const Case cases[] = {
      {"a file manager's copy: text/uri-list",
       [](const TempTree& t) { return UriList("file://" + t.Path("w") + "\r\n"); }},
      {"a uri-list before the text beside it",
       [](const TempTree& t) {
         QMimeData* data = UriList("file://" + t.Path("w") + "\r\n");
         data->setText(QStringLiteral("/nowhere"));
         return data;
       }},
      {"a path typed or copied from a terminal, its newline too",
       [](const TempTree& t) { return Text(t.Path("w") + "\n"); }},
      {"a file URL as text", [](const TempTree& t) { return Text("file://" + t.Path("w")); }},
      {"a file of the folder: its folder",
       [](const TempTree& t) { return Text(t.Path("w/a.bak")); }},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.name);
    MakeFolder();
    CtrlV(t.data(tree));
    ExpectCleaned(false, false);
    TempTree::RemoveAll(tree.Path("w"));
  }
}

TEST_F(KeyboardAccessTest, a_pasted_name_that_is_not_utf8_reaches_the_run_as_its_bytes) {
  c().Check1->setChecked(false);
  const std::string folder = "w\xFF";
  tree.File(folder + "/a.bak");
  CtrlV(UriList("file://" + tree.Path("w") + "%FF\r\n"));
  EXPECT_FALSE(tree.Exists(folder + "/a.bak"));
  EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(KeyboardAccessTest, a_clipboard_without_an_absolute_path_is_told_as_a_path_not_there) {
  c().Check1->setChecked(false);
  MakeFolder();
  // The current folder holds w: a relative path must not reach it.
  const QString saved = QDir::currentPath();
  QDir::setCurrent(QString::fromStdString(tree.Root()));
  struct Case {
    const char* name;
    QMimeData* data;
  };
  for (const Case& t : {Case{"nothing", new QMimeData}, Case{"a relative path", Text("w")},
                        Case{"a path after blanks", Text("  " + tree.Path("w"))},
                        Case{"a web address", Text("https://example.invalid/w")},
                        Case{"a remote URL in a uri-list", UriList("sftp://host/w\r\n")}}) {
    SCOPED_TRACE(t.name);
    boxes.shown.clear();
    CtrlV(t.data);
    EXPECT_EQ(boxes.shown,
              (std::vector<Shown>{{InWindow(MessageId::kPathNotFound), MsgIcon::kNone}}));
    ExpectUntouched();
    ExpectIdle();
  }
  QDir::setCurrent(saved);
}

TEST_F(KeyboardAccessTest, text1_keeps_ctrl_v_and_ctrl_z_for_its_own_typing) {
  MakeFolder();
  QGuiApplication::clipboard()->setText(QString::fromStdString(tree.Path("w")));
  c().Text1->setFocus();
  QTest::keyClicks(c().Text1, "tmp");
  QTest::keyClick(c().Text1, Qt::Key_V, Qt::ControlModifier);
  QCoreApplication::processEvents();
  EXPECT_EQ(c().Text1->text().toStdString(), "tmp" + tree.Path("w"));
  QTest::keyClick(c().Text1, Qt::Key_Z, Qt::ControlModifier);
  QCoreApplication::processEvents();
  EXPECT_EQ(c().Text1->text(), QStringLiteral("tmp"));
  ExpectUntouched();
  EXPECT_TRUE(boxes.shown.empty());
  // List1 has no paste of its own, and File1's is not its.
  c().List1->setFocus();
  QTest::keyClick(c().List1, Qt::Key_V, Qt::ControlModifier);
  QCoreApplication::processEvents();
  ExpectUntouched();
  EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(KeyboardAccessTest, neither_key_starts_anything_while_a_run_works) {
  c().Check1->setChecked(false);
  MakeFolder();
  tree.File("v/a.bak");
  QGuiApplication::clipboard()->setText(QString::fromStdString(tree.Path("v")));
  bool chooserShown = false;
  pump.onPump = [&](int n) {
    if (n != 1) return;
    // Whatever shows now is closed at once, so that a fault ends the test.
    QTimer::singleShot(0, form, [&] {
      if (QWidget* modal = QApplication::activeModalWidget()) {
        chooserShown = true;
        modal->close();
      }
    });
    QTest::keyClick(form, Qt::Key_O, Qt::ControlModifier);
    QTest::keyClick(c().File1, Qt::Key_V, Qt::ControlModifier);
  };
  ASSERT_TRUE(Drop({tree.Path("w")}));
  QCoreApplication::processEvents();
  EXPECT_FALSE(chooserShown);
  EXPECT_TRUE(tree.Exists("v/a.bak")) << "the pasted folder waits for no run";
  EXPECT_FALSE(tree.Exists("w/a.bak"));
  EXPECT_TRUE(boxes.shown.empty());
  ExpectIdle();
}

// Every control is disabled during the work, the one with the focus too; the
// focus must not stay nowhere after it. A drop leaves it on File1, where the
// folder went; Ctrl+Z leaves it where it was.
TEST_F(KeyboardAccessTest, the_focus_comes_back_after_a_drops_run_and_after_its_undo) {
  MakeFolder();
  c().List1->setFocus();
  ASSERT_TRUE(QTest::qWaitFor([&] { return c().List1->hasFocus(); }));
  ASSERT_TRUE(Drop({tree.Path("w")}));
  ASSERT_TRUE(QTest::qWaitFor([&] { return !tree.Exists("w/a.bak"); }));
  EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == c().File1; }));

  c().Check1->setFocus();
  ASSERT_TRUE(QTest::qWaitFor([&] { return c().Check1->hasFocus(); }));
  QTest::keyClick(form, Qt::Key_Z, Qt::ControlModifier);
  ASSERT_TRUE(QTest::qWaitFor([&] { return tree.Exists("w/a.bak"); }));
  EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == c().Check1; }));
  ExpectIdle();
}

// What QAccessible hands a screen reader of each control. The AT-SPI test
// (tests/accessibility) checks the same through the desktop's own bus.
TEST_F(KeyboardAccessTest, every_control_has_a_name_a_role_and_a_description) {
  struct Case {
    QWidget* control;
    QAccessible::Role role;
    QString name;
    QString description;
  };
  const QString file1Tree =
      InWindow(Message(MessageId::kDescriptionFile1).With(MessageId::kOption1Tree));
  const Case cases[] = {
      // The window is announced by its caption, as a frame.
      {form, QAccessible::Window, InWindow(MessageId::kProductName), QString()},
      {c().File1, QAccessible::List, InWindow(MessageId::kNameFile1), file1Tree},
      {c().Text1, QAccessible::EditableText, InWindow(MessageId::kNameText1),
       InWindow(MessageId::kHintText1)},
      {c().List1, QAccessible::List, InWindow(MessageId::kNameList1),
       InWindow(MessageId::kHintList1)},
      {c().Option1[0], QAccessible::RadioButton, InWindow(MessageId::kOption1Folder),
       InWindow(MessageId::kHintMethod)},
      {c().Option1[1], QAccessible::RadioButton, InWindow(MessageId::kOption1Tree),
       InWindow(MessageId::kHintMethod)},
      {c().Check1, QAccessible::CheckBox, InWindow(MessageId::kCheck1),
       InWindow(MessageId::kHintMethod)},
      {c().Frame1, QAccessible::Grouping, InWindow(MessageId::kNameFrame1),
       InWindow(MessageId::kHintMethod)},
      {c().Command1, QAccessible::Button, InWindow(MessageId::kCommand1),
       InWindow(MessageId::kDescriptionCommand1)},
      {c().StatusBar1, QAccessible::StatusBar, InWindow(MessageId::kNameStatusBar1),
       InWindow(MessageId::kDescriptionStatusBar1)},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.control->objectName().toStdString());
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(t.control);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->role(), t.role);
    EXPECT_EQ(a->text(QAccessible::Name), t.name);
    EXPECT_EQ(a->text(QAccessible::Description), t.description);
  }
  // File1's description names the scope a drop would use now, as its hint.
  c().Option1[0]->setChecked(true);
  EXPECT_EQ(QAccessible::queryAccessibleInterface(c().File1)->text(QAccessible::Description),
            InWindow(Message(MessageId::kDescriptionFile1).With(MessageId::kOption1Folder)));
}

// Only the list that has the focus says an item of it has the focus, and
// File1 comes back to the name it was on.
TEST_F(KeyboardAccessTest, file1s_items_report_the_focus_only_while_file1_has_it) {
  tree.File("f/a.doc");
  tree.File("f/b.doc");
  tree.File("f/c.doc");
  c().File1->SetPattern("*.doc");
  ASSERT_TRUE(c().File1->SetPath(tree.Path("f")));
  ASSERT_TRUE(QTest::qWaitFor([&] { return c().File1->model()->rowCount() == 3; }));
  QAccessibleInterface* list = QAccessible::queryAccessibleInterface(c().File1);
  ASSERT_NE(list, nullptr);
  const auto focusedItems = [list] {
    std::vector<QString> names;
    for (int i = 0; i < list->childCount(); ++i)
      if (QAccessibleInterface* item = list->child(i); item && item->state().focused)
        names.push_back(item->text(QAccessible::Name));
    return names;
  };
  using Names = std::vector<QString>;
  c().List1->setFocus();
  ASSERT_TRUE(QTest::qWaitFor([&] { return c().List1->hasFocus(); }));
  EXPECT_EQ(focusedItems(), Names{});
  c().File1->setFocus();
  ASSERT_TRUE(QTest::qWaitFor([&] { return c().File1->hasFocus(); }));
  EXPECT_EQ(focusedItems(), Names{QStringLiteral("a.doc")});
  QTest::keyClick(c().File1, Qt::Key_Down);
  EXPECT_EQ(focusedItems(), Names{QStringLiteral("b.doc")});
  c().Check1->setFocus();
  ASSERT_TRUE(QTest::qWaitFor([&] { return c().Check1->hasFocus(); }));
  EXPECT_EQ(focusedItems(), Names{});
  c().File1->setFocus();
  ASSERT_TRUE(QTest::qWaitFor([&] { return c().File1->hasFocus(); }));
  EXPECT_EQ(focusedItems(), Names{QStringLiteral("b.doc")});
}

}  // namespace
