// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>

#include <cerrno>
#include <filesystem>
#include <fstream>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLocalSocket>
#include <QPointer>
#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/OneWindowPerList.h"
#include "app/session/RequestOutcome.h"
#include "platform/files/UniqueFd.h"
#include "support/TempTree.h"

// The window's side of the hand-over, spoken to byte by byte as another
// start (or anything else that finds the socket) would.

namespace {

// A connection of the test's own to the window's socket, not through Qt,
// that writes without waiting: it may send what no start would.
UniqueFd RawConnection(const QString& name) {
  UniqueFd fd(socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const QByteArray path = name.toLocal8Bit();
  if (!fd || path.size() >= static_cast<qsizetype>(sizeof address.sun_path)) return UniqueFd();
  std::copy(path.begin(), path.end(), address.sun_path);
  QElapsedTimer timer;
  timer.start();
  // The window's backlog fills while it has not run: it empties as it does.
  while (::connect(fd.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    if (errno != EAGAIN || timer.elapsed() > 20000) return UniqueFd();
    QCoreApplication::processEvents();
  }
  return fd;
}

// Whether the window hung up on the connection, waiting for it at most
// until the deadline (a bound against a hang, not a measure).
bool HungUp(int fd, const QElapsedTimer& since, qint64 deadlineMs) {
  for (;;) {
    pollfd p{fd, POLLIN, 0};
    if (poll(&p, 1, 0) == 1) {
      char byte;
      const ssize_t got = recv(fd, &byte, 1, MSG_DONTWAIT);
      if (got == 0 || (got < 0 && errno != EAGAIN)) return true;
    }
    if (since.elapsed() > deadlineMs) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  }
}

std::ptrdiff_t OpenDescriptors() {
  return std::distance(std::filesystem::directory_iterator("/proc/self/fd"),
                       std::filesystem::directory_iterator());
}

// This process's resident memory, in bytes.
std::size_t ResidentBytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmRSS:", 0) == 0) return std::stoul(line.substr(6)) * 1024;
  return 0;
}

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

  static QByteArray Message(const QByteArray& path, const QByteArray& tag = "BSW2") {
    QByteArray m = tag;
    const quint32 n = static_cast<quint32>(path.size());
    for (int shift = 24; shift >= 0; shift -= 8) m.append(static_cast<char>((n >> shift) & 0xFF));
    return m + path;
  }
  // The window's last word: how the request ended, and its three counts.
  // The end, the counts and the run's record id (32 bytes, NUL-padded).
  static QByteArray Outcome(RequestEnd end, quint32 removed, quint32 stayed, quint32 folders,
                            const QByteArray& recordId = {}) {
    QByteArray m("E");
    m.append(static_cast<char>(end));
    for (const quint32 n : {removed, stayed, folders})
      for (int shift = 24; shift >= 0; shift -= 8) m.append(static_cast<char>((n >> shift) & 0xFF));
    return m + recordId + QByteArray(32 - recordId.size(), '\0');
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
  QPointer<HandOverReply> last;
  QObject::connect(&guard, &OneWindowPerList::HandOverReceived,
                   [&](const QByteArray& path, HandOverReply* reply) {
                     received.push_back(path);
                     last = reply;
                   });

  const QByteArray notUtf8 = "/home/u/\xff\xfe folder";
  const QByteArray nothingToDo = "T" + Outcome(RequestEnd::kCleaned, 0, 0, 0);
  const QByteArray notThere = "T" + Outcome(RequestEnd::kNotThere, 0, 0, 0);
  struct Case {
    const char* name;
    std::vector<QByteArray> pieces;
    QByteArray answer;
    std::vector<QByteArray> received;
  };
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
      {"a message and more after it", {Message(notUtf8) + "/more"}, {}, {}},
      // Shown, the part after the NUL would seem to be cleaned; the system
      // would clean the part before it.
      {"a path with a NUL byte", {Message(QByteArray("/srv/a\0/b", 9))}, notThere, {}},
      {"a path that is not absolute", {Message("srv/a")}, notThere, {}},
      {"a path that is only a NUL byte", {Message(QByteArray(1, '\0'))}, notThere, {}},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.name);
    received.clear();
    QLocalSocket socket;
    EXPECT_EQ(Send(name, t.pieces, &socket), t.answer);
    EXPECT_EQ(received, t.received);
    if (t.received.empty()) continue;
    // The start waits while the request does, and hears its end.
    EXPECT_EQ(socket.state(), QLocalSocket::ConnectedState);
    ASSERT_TRUE(last);
    EXPECT_TRUE(last->SenderStillThere());
    last->Finish({RequestEnd::kCleaned, 3, 1, 70000, "20270102-184633-4242"});
    EXPECT_EQ(Read(socket), Outcome(RequestEnd::kCleaned, 3, 1, 70000, "20270102-184633-4242"));
    EXPECT_NE(socket.state(), QLocalSocket::ConnectedState) << "and the window hangs up";
  }
  EXPECT_TRUE(window.isVisible()) << "the window was brought forward";
}

TEST_F(OneWindowPerListTest, a_sender_that_writes_on_after_its_message_is_cut_off) {
  OneWindowPerList guard(tree.Path("bak.lst"));
  QWidget window;
  guard.Serve(&window);
  int received = 0, withdrawn = 0;
  QObject::connect(&guard, &OneWindowPerList::HandOverReceived,
                   [&](const QByteArray&, HandOverReply* reply) {
                     ++received;
                     QObject::connect(reply, &HandOverReply::Withdrawn, [&] { ++withdrawn; });
                   });
  const UniqueFd sender = RawConnection(guard.ServerName());
  ASSERT_TRUE(sender);
  const QByteArray message = Message("/srv/x");
  ASSERT_EQ(send(sender.Get(), message.constData(), message.size(), MSG_NOSIGNAL), message.size());
  QElapsedTimer timer;
  timer.start();
  char taken = 0;
  while (recv(sender.Get(), &taken, 1, MSG_DONTWAIT) != 1 && timer.elapsed() < 20000)
    QCoreApplication::processEvents();
  ASSERT_EQ(taken, 'T');
  ASSERT_EQ(received, 1);

  // Written as fast as the window lets it, up to far more than any message.
  const std::size_t memoryBefore = ResidentBytes();
  const std::string chunk(1 << 20, 'x');
  constexpr std::size_t kEnough = std::size_t{256} << 20;
  std::size_t written = 0;
  bool cutOff = false;
  timer.restart();
  while (written < kEnough && !cutOff && timer.elapsed() < 60000) {
    const ssize_t n = send(sender.Get(), chunk.data(), chunk.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    if (n > 0)
      written += static_cast<std::size_t>(n);
    else if (errno == EAGAIN)
      QCoreApplication::processEvents();
    else
      cutOff = true;  // EPIPE, ECONNRESET: the window hung up
  }
  EXPECT_TRUE(cutOff) << written << " bytes taken without a word";
  EXPECT_LT(written, std::size_t{16} << 20);
  EXPECT_LT(ResidentBytes(), memoryBefore + (std::size_t{32} << 20));
  timer.restart();
  while (withdrawn == 0 && timer.elapsed() < 20000) QCoreApplication::processEvents();
  EXPECT_EQ(withdrawn, 1) << "what it asked for is not carried out";
}

TEST_F(OneWindowPerListTest, a_flood_of_unfinished_messages_holds_little_and_delays_no_start) {
  OneWindowPerList guard(tree.Path("bak.lst"));
  QWidget window;
  guard.Serve(&window);
  std::vector<QByteArray> received;
  QObject::connect(&guard, &OneWindowPerList::HandOverReceived,
                   [&](const QByteArray& path, HandOverReply*) { received.push_back(path); });
  // The flood's own ends count against this process's descriptors too.
  constexpr std::size_t kFlood = 1000;
  rlimit files{};
  ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &files), 0);
  if (files.rlim_max < 3 * kFlood) GTEST_SKIP() << "too few descriptors allowed for the flood";
  const rlimit before = files;
  files.rlim_cur = std::max<rlim_t>(files.rlim_cur, 3 * kFlood);
  ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &files), 0);

  const std::ptrdiff_t descriptorsBefore = OpenDescriptors();
  // Each sends the header of a message, and never its path.
  std::vector<UniqueFd> flood;
  const QByteArray header = Message("/srv/never").left(8);
  for (std::size_t i = 0; i < kFlood; ++i) {
    UniqueFd fd = RawConnection(guard.ServerName());
    ASSERT_TRUE(fd) << i;
    ASSERT_EQ(send(fd.Get(), header.constData(), header.size(), MSG_NOSIGNAL), header.size());
    flood.push_back(std::move(fd));
  }
  for (int i = 0; i < 50; ++i) QCoreApplication::processEvents();
  const std::ptrdiff_t windowHolds =
      OpenDescriptors() - descriptorsBefore - static_cast<std::ptrdiff_t>(kFlood);
  EXPECT_LE(windowHolds, 16 + 8) << "descriptors the window holds for the flood";

  QLocalSocket start;
  EXPECT_EQ(Send(guard.ServerName(), {Message("/srv/x")}, &start), "T");
  EXPECT_EQ(received, std::vector<QByteArray>{"/srv/x"});

  // And none of the flood is held for ever.
  QElapsedTimer timer;
  timer.start();
  std::size_t held = 0;
  for (const UniqueFd& fd : flood) held += HungUp(fd.Get(), timer, 60000) ? 0 : 1;
  EXPECT_EQ(held, 0u);
  flood.clear();
  setrlimit(RLIMIT_NOFILE, &before);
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
