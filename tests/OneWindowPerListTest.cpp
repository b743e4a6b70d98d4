/*
 * Plays the connecting side of the socket against a OneWindowPerList in the same process, so
 * nothing is answered unless the test turns the event loop itself. The fixture first points
 * XDG_RUNTIME_DIR at a fresh folder, before a guard is built. Send writes framed bytes and Read
 * gathers what comes back, while HandOverReceived gives the test the HandOverReply through which
 * it ends the request or sees it withdrawn.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLocalSocket>
#include <QPointer>
#include <QWidget>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/OneWindowPerList.h"
#include "app/session/RequestOutcome.h"
#include "support/TempTree.h"

// The window's side of the hand-over, spoken to byte by byte as another
// start (or anything else that finds the socket) would.

namespace {

class OneWindowPerListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the final name over the X's, so this has to be a writable array and not a
    // pointer to a literal.
    char folder[] = "/tmp/baksweep-test-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    runtime_ = folder;
    // Copied before setenv, which may invalidate the pointer getenv gave. An unset variable leaves
    // oldRuntime_ empty, which TearDown takes as the sign to unset it again.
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
  // window hung up (or nothing came for a moment). The socket stays open
  // for the caller when given.
  static QByteArray Send(const QString& name, const std::vector<QByteArray>& pieces,
                         QLocalSocket* keep = nullptr) {
    // Without keep, this socket is destroyed on return and the connection ends with it. A test
    // that wants the outcome, or wants to hang up itself, must pass its own.
    QLocalSocket own;
    QLocalSocket& socket = keep ? *keep : own;
    socket.connectToServer(name);
    EXPECT_TRUE(socket.waitForConnected(2000));
    for (const QByteArray& piece : pieces) {
      socket.write(piece);
      socket.flush();
      // Lets the window read this piece before the next is written; otherwise the pieces could
      // arrive as one and the split would go untested.
      for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    }
    return Read(socket);
  }
  static QByteArray Read(QLocalSocket& socket, int forMs = 700) {
    QByteArray answer;
    QElapsedTimer timer;
    timer.start();
    // A window that keeps the connection open costs the whole forMs, as only a hang-up ends the
    // loop sooner.
    while (socket.state() == QLocalSocket::ConnectedState && timer.elapsed() < forMs) {
      QCoreApplication::processEvents();
      answer += socket.readAll();
    }
    // Bytes that came in with the hang-up are still buffered after the loop has ended.
    return answer + socket.readAll();
  }

  // Tag, path length as four bytes with the highest first, then the raw path: "/srv/x" gives BSW2,
  // 00 00 00 06 and six path bytes, 14 in all.
  static QByteArray Message(const QByteArray& path, const QByteArray& tag = "BSW2") {
    QByteArray m = tag;
    const quint32 n = static_cast<quint32>(path.size());
    for (int shift = 24; shift >= 0; shift -= 8) m.append(static_cast<char>((n >> shift) & 0xFF));
    return m + path;
  }
  // The window's last word: how the request ended, and its three counts.
  static QByteArray Outcome(RequestEnd end, quint32 removed, quint32 stayed, quint32 folders) {
    // Fourteen bytes: the letter, the end as one byte, and three counts of four bytes each,
    // highest first. 70000 goes out as 00 01 11 70.
    QByteArray m("E");
    m.append(static_cast<char>(end));
    for (const quint32 n : {removed, stayed, folders})
      for (int shift = 24; shift >= 0; shift -= 8) m.append(static_cast<char>((n >> shift) & 0xFF));
    return m;
  }

  TempTree tree;

 private:
  std::string runtime_, oldRuntime_;
};

TEST_F(OneWindowPerListTest, the_window_takes_a_hand_over_at_once_and_answers_its_outcome_later) {
  OneWindowPerList guard(tree.Path("bak.lst"));
  ASSERT_FALSE(guard.HandedOver());
  const QString name = guard.ServerName();
  ASSERT_FALSE(name.isEmpty());
  QWidget window;
  guard.Serve(&window);
  std::vector<QByteArray> received;
  // A QPointer turns null when the reply is deleted, so the check before its use catches a reply
  // that did not outlive the signal.
  QPointer<HandOverReply> last;
  QObject::connect(&guard, &OneWindowPerList::HandOverReceived,
                   [&](const QByteArray& path, HandOverReply* reply) {
                     received.push_back(path);
                     last = reply;
                   });

  // 0xff and 0xfe never occur in UTF-8, so the path arrives unchanged only if it is handled as
  // bytes throughout.
  const QByteArray notUtf8 = "/home/u/\xff\xfe folder";
  const QByteArray nothingToDo = "T" + Outcome(RequestEnd::kCleaned, 0, 0, 0);
  struct Case {
    const char* name;
    std::vector<QByteArray> pieces;
    QByteArray answer;
    std::vector<QByteArray> received;
  };
  // The whole message is 25 bytes. The pieces cut it inside the tag (BSW) and after the first path
  // byte; the short one has 2 of the 17 path bytes announced. The overlong one announces 65537
  // bytes and sends 70000, so it is not refused for being incomplete; its explicit size of 8 keeps
  // the zero bytes in the literal.
  const Case cases[] = {
      {"nothing to clean: answered and done at once", {Message({})}, nothingToDo, {}},
      {"a path of bytes that are not UTF-8", {Message(notUtf8)}, "T", {notUtf8}},
      {"a message sent in pieces",
       {Message(notUtf8).left(3), Message(notUtf8).mid(3, 6), Message(notUtf8).mid(9)},
       "T",
       {notUtf8}},
      {"the protocol's earlier version", {Message(notUtf8, "BSW1")}, {}, {}},
      {"another protocol", {QByteArray("HTTP/1.1 GET /\r\n")}, {}, {}},
      {"a path longer than any",
       {QByteArray("BSW2\x00\x01\x00\x01", 8) + QByteArray(70000, 'a')},
       {},
       {}},
      {"a message cut short", {Message(notUtf8).left(10)}, {}, {}},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.name);
    received.clear();
    QLocalSocket socket;
    EXPECT_EQ(Send(name, t.pieces, &socket), t.answer);
    EXPECT_EQ(received, t.received);
    // Refused messages and the empty path raise no signal, so there is no reply to finish.
    if (t.received.empty()) continue;
    // The start waits while the request does, and hears its end.
    EXPECT_EQ(socket.state(), QLocalSocket::ConnectedState);
    ASSERT_TRUE(last);
    EXPECT_TRUE(last->SenderStillThere());
    last->Finish({RequestEnd::kCleaned, 3, 1, 70000});
    // Send has already taken the "T", so just the outcome is left to read.
    EXPECT_EQ(Read(socket), Outcome(RequestEnd::kCleaned, 3, 1, 70000));
    EXPECT_NE(socket.state(), QLocalSocket::ConnectedState) << "and the window hangs up";
  }
  EXPECT_TRUE(window.isVisible()) << "the window was brought forward";
}

TEST_F(OneWindowPerListTest, a_start_that_hangs_up_withdraws_its_request) {
  OneWindowPerList guard(tree.Path("bak.lst"));
  QWidget window;
  guard.Serve(&window);
  QPointer<HandOverReply> reply;
  QObject::connect(&guard, &OneWindowPerList::HandOverReceived,
                   [&](const QByteArray&, HandOverReply* r) { reply = r; });
  int withdrawn = 0;
  {
    QLocalSocket socket;
    ASSERT_EQ(Send(guard.ServerName(), {Message("/srv/x")}, &socket), "T");
    ASSERT_TRUE(reply);
    QObject::connect(reply, &HandOverReply::Withdrawn, [&] { ++withdrawn; });
    // abort drops the connection at once, and no event is processed before the check below.
    socket.abort();
    // Before the window has read the hang-up, a look at the socket sees it.
    EXPECT_FALSE(reply->SenderStillThere());
  }
  QElapsedTimer timer;
  // The loop stops at the first signal; after five seconds without one the count is still 0 and
  // the check fails.
  timer.start();
  while (withdrawn == 0 && timer.elapsed() < 5000) QCoreApplication::processEvents();
  EXPECT_EQ(withdrawn, 1);
}

TEST_F(OneWindowPerListTest, a_hand_over_before_the_window_is_there_reaches_it_when_it_is) {
  OneWindowPerList guard(tree.Path("bak.lst"));
  std::vector<QByteArray> received;
  // Connected before Serve, because the waiting hand-over is delivered during that call: the list
  // is compared right after it, with no turn of the event loop between.
  QObject::connect(&guard, &OneWindowPerList::HandOverReceived,
                   [&](const QByteArray& path, HandOverReply*) { received.push_back(path); });
  // Both sockets outlive the Serve call, so what sets them apart there is the abort alone.
  QLocalSocket waits, gone;
  EXPECT_EQ(Send(guard.ServerName(), {Message("/srv/x")}, &waits), "T") << "taken at once";
  EXPECT_EQ(Send(guard.ServerName(), {Message("/srv/gone")}, &gone), "T");
  gone.abort();
  EXPECT_TRUE(received.empty());
  QWidget window;
  guard.Serve(&window);
  EXPECT_EQ(received, std::vector<QByteArray>{"/srv/x"}) << "a start that has gone asks nothing";
}

}  // namespace
