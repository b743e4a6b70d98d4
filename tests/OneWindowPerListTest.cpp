#include <gtest/gtest.h>

#include <sys/stat.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLocalSocket>
#include <QWidget>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/OneWindowPerList.h"
#include "support/TempTree.h"

// The window's side of the hand-over, spoken to byte by byte as another
// start (or anything else that finds the socket) would.

namespace {

class OneWindowPerListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char folder[] = "/tmp/baksweep-test-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    runtime_ = folder;
    if (const char* old = std::getenv("XDG_RUNTIME_DIR")) oldRuntime_ = old;
    setenv("XDG_RUNTIME_DIR", folder, 1);
  }
  void TearDown() override {
    if (oldRuntime_.empty())
      unsetenv("XDG_RUNTIME_DIR");
    else
      setenv("XDG_RUNTIME_DIR", oldRuntime_.c_str(), 1);
    TempTree::RemoveAll(runtime_);
  }

  // Sends the bytes in the given pieces; gives what came back before the
  // window hung up (or nothing came for a few seconds).
  static QByteArray Send(const QString& name, const std::vector<QByteArray>& pieces) {
    QLocalSocket socket;
    socket.connectToServer(name);
    EXPECT_TRUE(socket.waitForConnected(2000));
    for (const QByteArray& piece : pieces) {
      socket.write(piece);
      socket.flush();
      for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    }
    QByteArray answer;
    QElapsedTimer timer;
    timer.start();
    while (socket.state() == QLocalSocket::ConnectedState && timer.elapsed() < 1500) {
      QCoreApplication::processEvents();
      answer += socket.readAll();
    }
    answer += socket.readAll();
    return answer;
  }

  static QByteArray Message(const QByteArray& path) {
    QByteArray m = "BSW1";
    const quint32 n = static_cast<quint32>(path.size());
    for (int shift = 24; shift >= 0; shift -= 8) m.append(static_cast<char>((n >> shift) & 0xFF));
    return m + path;
  }

  TempTree tree;

 private:
  std::string runtime_, oldRuntime_;
};

TEST_F(OneWindowPerListTest, the_window_takes_a_hand_over_and_turns_away_anything_else) {
  OneWindowPerList guard(tree.Path("bak.lst"));
  ASSERT_FALSE(guard.HandedOver());
  const QString name = guard.ServerName();
  ASSERT_FALSE(name.isEmpty());
  QWidget window;
  guard.Serve(&window);
  std::vector<QByteArray> received;
  QObject::connect(&guard, &OneWindowPerList::HandOverReceived,
                   [&](const QByteArray& path) { received.push_back(path); });

  const QByteArray notUtf8 = "/home/u/\xff\xfe folder";
  struct Case {
    const char* name;
    std::vector<QByteArray> pieces;
    bool taken;
    QByteArray path;
  };
  const Case cases[] = {
      {"nothing to clean", {Message({})}, true, {}},
      {"a path of bytes that are not UTF-8", {Message(notUtf8)}, true, notUtf8},
      {"a message sent in pieces",
       {Message(notUtf8).left(3), Message(notUtf8).mid(3, 6), Message(notUtf8).mid(9)},
       true,
       notUtf8},
      {"another protocol", {QByteArray("HTTP/1.1 GET /\r\n")}, false, {}},
      {"a path longer than any",
       {QByteArray("BSW1\x00\x01\x00\x01", 8) + QByteArray(70000, 'a')},
       false,
       {}},
      {"a message cut short", {Message(notUtf8).left(10)}, false, {}},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.name);
    received.clear();
    EXPECT_EQ(Send(name, t.pieces), t.taken ? QByteArray("A") : QByteArray());
    if (t.taken) {
      EXPECT_EQ(received, std::vector<QByteArray>{t.path});
    } else {
      EXPECT_TRUE(received.empty());
    }
  }
  EXPECT_TRUE(window.isVisible()) << "the window was brought forward";
}

TEST_F(OneWindowPerListTest, a_hand_over_before_the_window_is_there_reaches_it_when_it_is) {
  OneWindowPerList guard(tree.Path("bak.lst"));
  std::vector<QByteArray> received;
  QObject::connect(&guard, &OneWindowPerList::HandOverReceived,
                   [&](const QByteArray& path) { received.push_back(path); });
  EXPECT_EQ(Send(guard.ServerName(), {Message("/srv/x")}), "A") << "answered at once";
  EXPECT_TRUE(received.empty());
  QWidget window;
  guard.Serve(&window);
  EXPECT_EQ(received, std::vector<QByteArray>{"/srv/x"});
}

}  // namespace
