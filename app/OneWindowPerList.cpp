// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/OneWindowPerList.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTimer>
#include <QWidget>
#include <QtEndian>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "platform/files/FileLock.h"
#include "platform/files/NativePath.h"
#include "platform/files/UniqueFd.h"
#include "platform/interfaces/MessageBoxService.h"
#include "platform/messages/MessageText.h"

namespace {

const QByteArray kTag = QByteArrayLiteral("BSW2");
constexpr char kTaken = 'T';
constexpr char kEnded = 'E';
constexpr quint32 kMaxPath = 64 * 1024;
constexpr int kHeaderSize = 8;
// The end, three counts, and the id of the run's record, NUL-padded.
constexpr int kRecordIdSize = 32;
constexpr int kOutcomeSize = 14 + kRecordIdSize;
// A window that is there takes a message at once, unless it is busy
// starting up; one that has not taken it after this is taken to be hung.
constexpr int kTakeWaitMs = 5000;
// A start sends its whole message as soon as it is connected: one that has
// not finished it after this is dropped.
constexpr int kMessageWaitMs = 3000;
// At most this many connections may be part way through their message at
// once; one more drops the oldest of them. A flood of connections that never
// finish then holds a bounded number of descriptors, and a real start, whose
// message is whole when the window first looks at it, is still taken.
constexpr qsizetype kMaxUnfinished = 16;

QByteArray OutcomeBytes(const RequestOutcome& outcome) {
  QByteArray bytes(kOutcomeSize, '\0');
  bytes[0] = kEnded;
  bytes[1] = static_cast<char>(outcome.end);
  const auto put = [&](int at, std::size_t n) {
    qToBigEndian(static_cast<quint32>(std::min<std::size_t>(n, UINT32_MAX)), bytes.data() + at);
  };
  put(2, outcome.removed);
  put(6, outcome.stayed);
  put(10, outcome.folders);
  // An id is a few digits and dashes; one that would not fit is not sent.
  if (outcome.recordId.size() <= kRecordIdSize)
    std::copy(outcome.recordId.begin(), outcome.recordId.end(), bytes.begin() + 14);
  return bytes;
}

std::optional<RequestOutcome> OutcomeFrom(const QByteArray& bytes) {
  if (bytes.size() != kOutcomeSize || bytes[0] != kEnded ||
      static_cast<quint8>(bytes[1]) > static_cast<quint8>(RequestEnd::kRefused))
    return std::nullopt;
  const auto get = [&](int at) { return qFromBigEndian<quint32>(bytes.constData() + at); };
  // The record's id is shown and given back to --undo: only the digits and
  // dashes an id is made of are taken, up to the first NUL.
  std::string recordId(bytes.constData() + 14, kRecordIdSize);
  recordId.resize(recordId.find('\0') == std::string::npos ? recordId.size() : recordId.find('\0'));
  if (recordId.find_first_not_of("0123456789-") != std::string::npos) recordId.clear();
  return RequestOutcome{static_cast<RequestEnd>(bytes[1]), get(2), get(6), get(10), recordId};
}

// A folder only this user can reach, so that no one else can take the name
// of the socket first or answer in the window's place.
bool IsPrivateFolder(const std::string& path) {
  struct stat st;
  return lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == geteuid() &&
         (st.st_mode & 077) == 0;
}

std::string OwnTempFolder() {
  return QDir::tempPath().toStdString() + "/baksweep-" + std::to_string(geteuid());
}

std::string RuntimeFolder() {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (runtime && runtime[0] == '/' && IsPrivateFolder(runtime)) return runtime;
  const std::string own = OwnTempFolder();
  mkdir(own.c_str(), 0700);
  return IsPrivateFolder(own) ? own : std::string();
}

// The list file's path with every link and "." or ".." resolved, as far as
// it exists yet (a first start's settings folder may not).
std::string CanonicalPath(const std::string& path) {
  std::string head = path, tail;
  while (!head.empty()) {
    if (char* real = realpath(head.c_str(), nullptr)) {
      std::string out = real;
      free(real);
      return out + tail;
    }
    const auto slash = head.find_last_of('/');
    if (slash == std::string::npos) break;
    tail = head.substr(slash) + tail;
    head.erase(slash);
  }
  return path;
}

// What a connection has sent so far, read as one message.
struct Received {
  enum class State {
    kPart,   // not all there yet
    kWhole,  // all there, and nothing after it
    kBad,    // not a message of this protocol, too long, or followed by more
  };
  State state;
  QByteArray path = {};
};

Received ReadMessage(const QByteArray& got) {
  if (got.size() < kHeaderSize)
    return {kTag.startsWith(got.left(kTag.size())) ? Received::State::kPart
                                                   : Received::State::kBad};
  const quint32 length = qFromBigEndian<quint32>(got.constData() + kTag.size());
  if (!got.startsWith(kTag) || length > kMaxPath) return {Received::State::kBad};
  const qsizetype whole = kHeaderSize + static_cast<qsizetype>(length);
  if (got.size() < whole) return {Received::State::kPart};
  if (got.size() > whole) return {Received::State::kBad};
  return {Received::State::kWhole, got.mid(kHeaderSize)};
}

// A path the window can take as a place: a start sends it made absolute,
// and a NUL would end it early where the system reads it, so that the part
// cleaned would not be the path shown.
bool IsPlace(const QByteArray& path) { return path.startsWith('/') && !path.contains('\0'); }

// A line of this start's own on standard error, in the user's language, as
// the command line writes its lines.
void SayOnStandardError(const Message& message) {
  const QByteArray line =
      (QStringLiteral("baksweep: ") + OnTerminal(message, TerminalLanguage()) + u'\n')
          .toLocal8Bit();
  std::fwrite(line.constData(), 1, static_cast<std::size_t>(line.size()), stderr);
}

}  // namespace

// A message sent, and the connection it waits on for its outcome.
struct OneWindowPerList::Sent {
  QByteArray path;
  std::unique_ptr<QLocalSocket> socket = std::make_unique<QLocalSocket>();
};

OneWindowPerList::OneWindowPerList(const std::string& listPath,
                                   const std::vector<QByteArray>& pathsToClean) {
  const std::string folder = RuntimeFolder();
  // Without a private folder there is no safe place for the socket; the
  // program starts all the same, without the rule, and says so. The list's
  // own lock still keeps a second window from saving over this one.
  if (folder.empty()) {
    refusedFolder_ = OwnTempFolder();
    return;
  }
  const QByteArray key =
      QCryptographicHash::hash(QByteArray::fromStdString(CanonicalPath(listPath)),
                               QCryptographicHash::Sha256)
          .toHex()
          .left(32);
  const std::string base = folder + "/baksweep-" + key.toStdString();
  // Held only until the window has taken the messages: another start must
  // not wait for this one's outcomes.
  const FileLock lock(
      UniqueFd(open((base + ".lock").c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600)),
      FileLock::Wait::kUntilFree);
  const QString name = QString::fromStdString(base);
  if (HandOver(name, pathsToClean)) return;
  Listen(name);
}

OneWindowPerList::~OneWindowPerList() = default;

bool OneWindowPerList::HandOver(const QString& name, const std::vector<QByteArray>& paths) {
  const std::vector<QByteArray> messages = paths.empty() ? std::vector<QByteArray>{{}} : paths;
  for (const QByteArray& path : messages) {
    auto sent = std::make_unique<Sent>();
    sent->path = path;
    QLocalSocket& socket = *sent->socket;
    socket.connectToServer(name);
    // A socket left by a window that was killed refuses at once.
    if (!socket.waitForConnected(2000)) {
      if (!handedOver_) return false;
      answered_ = false;
      break;
    }
    handedOver_ = true;
    QByteArray message = kTag;
    char length[4];
    qToBigEndian(static_cast<quint32>(path.size()), length);
    message.append(length, 4).append(path);
    socket.write(message);
    socket.flush();
    while (socket.bytesAvailable() < 1 && socket.state() == QLocalSocket::ConnectedState &&
           socket.waitForReadyRead(kTakeWaitMs)) {
    }
    char taken = 0;
    if (socket.read(&taken, 1) != 1 || taken != kTaken) {
      answered_ = false;
      break;
    }
    sent_.push_back(std::move(sent));
  }
  if (!answered_) {
    // Hung up, every message is withdrawn: a window that wakes up later
    // must not carry out what this start reported as failed.
    sent_.clear();
    SayOnStandardError(MessageId::kWindowDoesNotAnswer);
  }
  return true;
}

std::vector<OneWindowPerList::Delivered> OneWindowPerList::AwaitOutcomes() {
  std::vector<Delivered> delivered;
  for (const std::unique_ptr<Sent>& sent : sent_) {
    QLocalSocket& socket = *sent->socket;
    // However long the request waits for its turn or its answer: the
    // window holds the connection while it has it.
    while (socket.bytesAvailable() < kOutcomeSize && socket.state() == QLocalSocket::ConnectedState)
      socket.waitForReadyRead(1000);
    delivered.push_back({sent->path, OutcomeFrom(socket.read(kOutcomeSize))});
  }
  sent_.clear();
  return delivered;
}

void OneWindowPerList::Listen(const QString& name) {
  QLocalServer::removeServer(name);
  server_ = new QLocalServer(this);
  server_->setSocketOptions(QLocalServer::UserAccessOption);
  if (!server_->listen(name)) {
    SayOnStandardError(Message(MessageId::kCannotListen).With(server_->errorString()));
    return;
  }
  connect(server_, &QLocalServer::newConnection, this, [this] {
    while (QLocalSocket* socket = server_->nextPendingConnection()) Take(socket);
  });
}

void OneWindowPerList::Take(QLocalSocket* socket) {
  connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
  // Never more is read ahead than the longest message and one byte beyond
  // it: whatever a sender writes, the window holds no more of it.
  socket->setReadBufferSize(kHeaderSize + kMaxPath + 1);
  DropOldestUnfinished();
  unfinished_.push_back(socket);
  auto* messageWait = new QTimer(socket);
  messageWait->setSingleShot(true);
  connect(messageWait, &QTimer::timeout, socket, [socket] { socket->abort(); });
  messageWait->start(kMessageWaitMs);
  auto read = [this, socket, messageWait] {
    if (!messageWait->isActive()) return;  // the message is in
    const Received message = ReadMessage(socket->peek(kHeaderSize + kMaxPath + 1));
    if (message.state == Received::State::kPart) return;
    messageWait->stop();
    unfinished_.removeAll(socket);
    if (message.state == Received::State::kBad) {
      socket->abort();
      return;
    }
    socket->skip(socket->bytesAvailable());
    // One message a connection: a sender that writes on is cut off, and
    // its request withdrawn with it.
    connect(socket, &QLocalSocket::readyRead, socket, [socket] { socket->abort(); });
    TakeMessage(socket, message.path);
  };
  connect(socket, &QLocalSocket::readyRead, messageWait, read);
  read();
}

void OneWindowPerList::DropOldestUnfinished() {
  unfinished_.removeIf([](const QPointer<QLocalSocket>& socket) {
    return !socket || socket->state() != QLocalSocket::ConnectedState;
  });
  while (unfinished_.size() >= kMaxUnfinished) unfinished_.takeFirst()->abort();
}

void OneWindowPerList::TakeMessage(QLocalSocket* socket, const QByteArray& path) {
  socket->write(&kTaken, 1);
  auto* reply = new HandOverReply(socket);
  if (path.isEmpty()) {
    reply->Finish(RequestOutcome{RequestEnd::kCleaned});
  } else if (!IsPlace(path)) {
    // No box: nothing the window could show of it is a place.
    reply->Finish(RequestOutcome{RequestEnd::kNotThere});
    return;
  }
  socket->flush();
  BringForward({path, path.isEmpty() ? nullptr : reply});
}

QString OneWindowPerList::ServerName() const {
  return server_ && server_->isListening() ? server_->fullServerName() : QString();
}

void OneWindowPerList::Serve(QWidget* window) {
  window_ = window;
  const QList<Taken> waiting = std::exchange(waiting_, {});
  for (const Taken& taken : waiting) BringForward(taken);
}

void OneWindowPerList::BringForward(const Taken& taken) {
  if (!window_) {
    waiting_.push_back(taken);
    return;
  }
  window_->setWindowState(window_->windowState() & ~Qt::WindowMinimized);
  window_->show();
  window_->raise();
  window_->activateWindow();
  // A start that has gone while the window was not there yet asks nothing.
  if (!taken.path.isEmpty() && taken.reply && taken.reply->SenderStillThere())
    Q_EMIT HandOverReceived(taken.path, taken.reply);
}

HandOverReply::HandOverReply(QLocalSocket* socket) : QObject(socket), socket_(socket) {
  connect(socket, &QLocalSocket::disconnected, this, [this] {
    if (!finished_) Q_EMIT Withdrawn();
  });
}

void HandOverReply::Finish(const RequestOutcome& outcome) {
  if (finished_) return;
  finished_ = true;
  socket_->write(OutcomeBytes(outcome));
  socket_->flush();
  socket_->disconnectFromServer();
}

bool HandOverReply::SenderStillThere() const {
  if (finished_ || socket_->state() != QLocalSocket::ConnectedState) return false;
  // The start's hang-up may not have been read yet: a look at the socket
  // itself sees it at once.
  char byte;
  return recv(static_cast<int>(socket_->socketDescriptor()), &byte, 1, MSG_PEEK | MSG_DONTWAIT) !=
         0;
}

void OneWindowPerList::TellWhenOff(MessageBoxService& messageBox) const {
  if (refusedFolder_.empty()) return;
  messageBox.Show(Message(MessageId::kHandOverFolderUnsafe).Then(NameLine(refusedFolder_)),
                  MsgIcon::kExclamation);
}
