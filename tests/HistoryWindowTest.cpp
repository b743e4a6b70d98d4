// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QLabel>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QUrl>
#include <fstream>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "app/history/HistoryAccess.h"
#include "cleaning/record/RecordFolder.h"
#include "support/FormFixture.h"
#include "support/ScopedEnv.h"
#include "support/TempTree.h"
#include "support/Trash.h"

// The history window as a user meets it: opened with Ctrl+H over the main
// window, every control reached by Tab and named for a screen reader, and
// its buttons and keys doing what they say to the real trash, the clipboard
// and a file manager on the session bus.

namespace {

constexpr int kWaitMs = 10000;  // only a hang waits this long

// The window's notation: Japanese, its katakana half-width.
::testing::AssertionResult InWindowNotation(const QString& text) {
  bool japanese = false;
  for (const QChar ch : text) {
    const char16_t code = ch.unicode();
    if ((code >= 0x30A1 && code <= 0x30FA) || code == 0x30FC)
      return ::testing::AssertionFailure()
             << "full-width katakana in \"" << text.toStdString() << "\"";
    japanese = japanese || code >= 0x3000;
  }
  if (!japanese)
    return ::testing::AssertionFailure() << "not Japanese: \"" << text.toStdString() << "\"";
  return ::testing::AssertionSuccess();
}

QString AccessibleName(QWidget* widget) {
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
  return face ? face->text(QAccessible::Name) : QString();
}

class HistoryWindowTest : public FormFixture {
 protected:
  void SetUp() override {
    FormFixture::SetUp();
    // Wired as the program wires it to its main window.
    WireHistory(c(), *session);
    SetList({{"bak", true}});
    TempTree::RemoveAll(TrashFolder());
    TempTree::MakeDirs(TrashFolder());
    // Where a window wider than it, centred over it, still fits on the screen.
    form->move(form->screen()->availableGeometry().center() - form->rect().center());
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
  }
  void TearDown() override {
    QGuiApplication::clipboard()->clear();
    if (history) history->close();
    FormFixture::TearDown();
  }

  // A run of the folder w with these files, into the trash or for good.
  void Run(const std::vector<std::string>& files, bool trash) {
    for (const std::string& file : files) tree.File("w/" + file);
    ChooseMode(trash);
    ASSERT_TRUE(Drop({tree.Path("w")}));
    ASSERT_FALSE(session->Run().LastRecordId().empty());
  }

  // Ctrl+H on the main window; the history once its newest run is listed.
  void OpenHistory() {
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    QTest::keyClick(form, Qt::Key_H, Qt::ControlModifier);
    history = form->findChild<QWidget*>(QStringLiteral("History1"));
    ASSERT_NE(history, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(history));
    runs = history->findChild<QAbstractItemView*>(QStringLiteral("RunList"));
    files = history->findChild<QAbstractItemView*>(QStringLiteral("RunFiles"));
    status = history->findChild<QWidget*>(QStringLiteral("HistoryStatus"));
    undo = history->findChild<QPushButton*>(QStringLiteral("UndoButton"));
    open = history->findChild<QPushButton*>(QStringLiteral("OpenFolderButton"));
    close = history->findChild<QPushButton*>(QStringLiteral("CloseButton"));
    ASSERT_TRUE(runs && files && status && undo && open && close);
    ASSERT_TRUE(QTest::qWaitFor([&] { return files->model()->rowCount() > 0; }, kWaitMs));
  }

  // The rows of the files list whose path ends so.
  int RowOf(const std::string& ending) const {
    const QAbstractItemModel& model = *files->model();
    for (int row = 0; row < model.rowCount(); ++row)
      if (model.index(row, 0).data().toString().endsWith(QString::fromStdString(ending)))
        return row;
    return -1;
  }
  void Choose(const std::vector<int>& rows) {
    files->clearSelection();
    for (int row : rows)
      files->selectionModel()->select(files->model()->index(row, 0),
                                      QItemSelectionModel::Select | QItemSelectionModel::Rows);
  }

  TempTree tree;
  ScopedEnv state{"XDG_STATE_HOME", tree.Path("state")};
  QWidget* history = nullptr;
  QAbstractItemView* runs = nullptr;
  QAbstractItemView* files = nullptr;
  QWidget* status = nullptr;
  QPushButton* undo = nullptr;
  QPushButton* open = nullptr;
  QPushButton* close = nullptr;
};

TEST_F(HistoryWindowTest,
       opens_centred_on_the_main_window_then_where_left_and_tab_reaches_every_named_control) {
  Run({"a.bak"}, /*trash=*/true);
  OpenHistory();
  EXPECT_EQ(history->geometry().center(), form->geometry().center());
  EXPECT_TRUE(InWindowNotation(history->windowTitle()));

  const std::vector<QWidget*> controls = {runs, files, status, undo, open, close};
  for (QWidget* control : controls)
    EXPECT_TRUE(InWindowNotation(AccessibleName(control))) << control->objectName().toStdString();

  ASSERT_TRUE(undo->isEnabled());
  std::set<QWidget*> reached;
  for (int press = 0; press < 12; ++press) {
    reached.insert(QApplication::focusWidget());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  }
  for (QWidget* control :
       {static_cast<QWidget*>(runs), static_cast<QWidget*>(files), static_cast<QWidget*>(undo),
        static_cast<QWidget*>(open), static_cast<QWidget*>(close)})
    EXPECT_TRUE(reached.count(control)) << control->objectName().toStdString();
  EXPECT_FALSE(reached.count(form)) << "Tab leaves the history";

  // Moved by the user and opened again, it is where the user left it.
  const QRect left = history->geometry().translated(10, 30);
  history->setGeometry(left);
  history->close();
  OpenHistory();
  EXPECT_EQ(history->geometry(), left);
}

TEST_F(HistoryWindowTest, undo_is_offered_only_for_what_the_trash_still_holds) {
  Run({"a.bak", "b.bak"}, /*trash=*/true);
  OpenHistory();
  ASSERT_TRUE(QTest::qWaitFor([&] { return undo->isEnabled(); }, kWaitMs));
  const int a = RowOf("/a.bak");
  const int b = RowOf("/b.bak");
  ASSERT_TRUE(a >= 0 && b >= 0);

  // Another tool empties a.bak from the trash: chosen alone, it is not offered.
  ASSERT_EQ(unlink((TrashFolder() + "/files/a.bak").c_str()), 0);
  history->close();
  OpenHistory();
  Choose({a});
  EXPECT_FALSE(undo->isEnabled());
  Choose({a, b});
  EXPECT_TRUE(undo->isEnabled());

  // Put back, b is no longer in the trash either, and a delete for good
  // never had anything there.
  undo->click();
  ASSERT_TRUE(QTest::qWaitFor([&] { return tree.Exists("w/b.bak"); }, kWaitMs));
  EXPECT_FALSE(tree.Exists("w/a.bak"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return files->model()->rowCount() == 2; }, kWaitMs));
  EXPECT_FALSE(undo->isEnabled());
  history->close();
  Run({"c.bak"}, /*trash=*/false);
  OpenHistory();
  EXPECT_FALSE(undo->isEnabled());
  EXPECT_TRUE(open->isEnabled());
}

TEST_F(HistoryWindowTest, ctrl_c_copies_the_chosen_paths_as_text_and_as_urls_of_their_bytes) {
  const std::string notUtf8 = "caf\xE9.bak";
  Run({"a b.bak", notUtf8, "c.bak"}, /*trash=*/true);
  OpenHistory();
  const int spaced = RowOf("/a b.bak");
  const int c = RowOf("/c.bak");
  ASSERT_TRUE(spaced >= 0 && c >= 0);
  const int latin1 = 3 - spaced - c;
  Choose({spaced, latin1});
  files->setFocus();
  QTest::keyClick(files, Qt::Key_C, Qt::ControlModifier);

  // The paths in the list's order, each as text and as a file URL.
  const std::string first = tree.Path(spaced < latin1 ? "w/a b.bak" : "w/" + notUtf8);
  const std::string second = tree.Path(spaced < latin1 ? "w/" + notUtf8 : "w/a b.bak");
  const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
  ASSERT_NE(copied, nullptr);
  EXPECT_EQ(copied->text(), QString::fromLocal8Bit(first + "\n" + second));
  const QList<QUrl> urls = copied->urls();
  ASSERT_EQ(urls.size(), 2);
  // The name that is not UTF-8 keeps its very bytes in its URL.
  for (int i = 0; i < 2; ++i) {
    const QByteArray encoded = urls[i].toEncoded();
    EXPECT_TRUE(encoded.startsWith("file:///")) << encoded.toStdString();
    EXPECT_EQ(QByteArray::fromPercentEncoding(encoded.mid(7)).toStdString(),
              i == 0 ? first : second);
  }
}

TEST_F(HistoryWindowTest, a_record_that_cannot_be_read_is_named_by_its_id) {
  Run({"a.bak"}, /*trash=*/true);
  const std::string garbage = "29991231-235959-1";
  std::ofstream(RecordFolderPath() + "/" + RecordFileName(garbage)) << "\x01\x02 not json\n";
  QTest::keyClick(form, Qt::Key_H, Qt::ControlModifier);
  history = form->findChild<QWidget*>(QStringLiteral("History1"));
  ASSERT_NE(history, nullptr);
  runs = history->findChild<QAbstractItemView*>(QStringLiteral("RunList"));
  files = history->findChild<QAbstractItemView*>(QStringLiteral("RunFiles"));
  undo = history->findChild<QPushButton*>(QStringLiteral("UndoButton"));
  ASSERT_TRUE(runs && files && undo);
  const QAbstractItemModel& listed = *runs->model();
  ASSERT_EQ(listed.rowCount(), 2);
  QString named;
  for (int column = 0; column < listed.columnCount(); ++column)
    named += listed.index(0, column).data().toString();
  EXPECT_TRUE(named.contains(QString::fromStdString(garbage))) << named.toStdString();
  EXPECT_EQ(files->model()->rowCount(), 0);
  EXPECT_FALSE(undo->isEnabled());
  // The readable run beside it is listed with its file.
  runs->setCurrentIndex(listed.index(1, 0));
  EXPECT_TRUE(QTest::qWaitFor([&] { return files->model()->rowCount() == 1; }, kWaitMs));
}

// A file manager on a session bus of the test's own: it takes ShowItems and
// keeps what it was asked.
class FileManagerOnBus : public QDBusVirtualObject {
 public:
  bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
    if (message.member() != QLatin1String("ShowItems")) return false;
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      if (!message.arguments().isEmpty()) asked_.push_back(message.arguments()[0].toStringList());
    }
    connection.send(message.createReply());
    return true;
  }
  QString introspect(const QString&) const override { return {}; }
  std::vector<QStringList> Asked() {
    const std::lock_guard<std::mutex> lock(mutex_);
    return asked_;
  }

 private:
  std::mutex mutex_;
  std::vector<QStringList> asked_;
};

// A dbus-daemon of its own, from which no service is ever started.
class PrivateBus {
 public:
  explicit PrivateBus(const std::string& folder) {
    const std::string config = folder + "/bus.conf";
    std::ofstream(config)
        << "<busconfig><type>session</type><listen>unix:dir=" << folder
        << "</listen><auth>EXTERNAL</auth><policy context=\"default\">"
           "<allow send_destination=\"*\" eavesdrop=\"true\"/><allow eavesdrop=\"true\"/>"
           "<allow own=\"*\"/></policy></busconfig>\n";
    daemon_.start(QStringLiteral("dbus-daemon"),
                  {QStringLiteral("--nofork"), QStringLiteral("--print-address"),
                   QStringLiteral("--config-file=") + QString::fromStdString(config)});
    if (daemon_.waitForStarted(kWaitMs) && daemon_.waitForReadyRead(kWaitMs))
      address_ = QString::fromUtf8(daemon_.readLine()).trimmed();
  }
  ~PrivateBus() {
    daemon_.kill();
    daemon_.waitForFinished(kWaitMs);
  }
  const QString& Address() const { return address_; }

 private:
  QProcess daemon_;
  QString address_;
};

TEST_F(HistoryWindowTest, open_folder_asks_the_file_manager_on_the_bus_and_else_opens_the_folder) {
  TempTree busFolder;
  PrivateBus bus(busFolder.Root());
  ASSERT_FALSE(bus.Address().isEmpty()) << "dbus-daemon did not start";
  const ScopedEnv address("DBUS_SESSION_BUS_ADDRESS", bus.Address().toStdString());
  // xdg-open, where nothing answers on the bus, only says what it was given.
  tree.File("bin/xdg-open", "#!/bin/sh\nprintf '%s\\n' \"$1\" >> \"$0.asked\"\n");
  ASSERT_EQ(chmod(tree.Path("bin/xdg-open").c_str(), 0755), 0);
  const ScopedEnv path("PATH", tree.Path("bin") + ":" + getenv("PATH"));

  QDBusConnection fileManager = QDBusConnection::connectToBus(bus.Address(), "file-manager");
  FileManagerOnBus answering;
  ASSERT_TRUE(fileManager.registerVirtualObject(QStringLiteral("/org/freedesktop/FileManager1"),
                                                &answering));
  ASSERT_TRUE(fileManager.registerService(QStringLiteral("org.freedesktop.FileManager1")));
  // The program's own bus is this one: no real file manager is ever asked.
  ASSERT_TRUE(QDBusConnection::sessionBus().isConnected());
  ASSERT_TRUE(QDBusConnection::sessionBus().interface()->isServiceRegistered(
      QStringLiteral("org.freedesktop.FileManager1")));

  Run({"a.bak", "b.bak"}, /*trash=*/true);
  OpenHistory();
  const int b = RowOf("/b.bak");
  ASSERT_GE(b, 0);
  Choose({b});
  open->click();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !answering.Asked().empty(); }, kWaitMs));
  EXPECT_EQ(answering.Asked()[0],
            QStringList{QUrl::fromLocalFile(QString::fromStdString(tree.Path("w/b.bak")))
                            .toString(QUrl::FullyEncoded)});

  // No file manager there: the folder opens with xdg-open.
  fileManager.unregisterService(QStringLiteral("org.freedesktop.FileManager1"));
  open->click();
  const std::string asked = tree.Path("bin/xdg-open.asked");
  ASSERT_TRUE(QTest::qWaitFor([&] { return FileBytes(asked).has_value(); }, kWaitMs));
  EXPECT_EQ(
      *FileBytes(asked),
      QUrl::fromLocalFile(QString::fromStdString(tree.Path("w"))).toString().toStdString() + "\n");
  EXPECT_EQ(answering.Asked().size(), 1u);
  fileManager.unregisterObject(QStringLiteral("/org/freedesktop/FileManager1"));
}

}  // namespace
