#include "app/OneWindowPerList.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTimer>
#include <QWidget>
#include <QtEndian>
#include <cstdio>
#include <cstdlib>

namespace {

const QByteArray kTag = QByteArrayLiteral("BSW1");
constexpr char kAnswer = 'A';
constexpr quint32 kMaxPath = 64 * 1024;
constexpr int kHeaderSize = 8;
// A window that is there answers at once, unless it is busy starting up;
// one that has not answered after this is taken to be hung.
constexpr int kAnswerWaitMs = 30000;
// A connection that does not finish its message is dropped after this.
constexpr int kMessageWaitMs = 10000;

// A folder only this user can reach, so that no one else can take the name
// of the socket first or answer in the window's place.
bool IsPrivateFolder(const std::string& path) {
  struct stat st;
  return lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == geteuid() &&
         (st.st_mode & 077) == 0;
}

std::string RuntimeFolder() {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (runtime && runtime[0] == '/' && IsPrivateFolder(runtime)) return runtime;
  const std::string own = QDir::tempPath().toStdString() + "/baksweep-" + std::to_string(geteuid());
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

// Held while this start finds out whether a window answers and, if none
// does, starts listening; the kernel lets go of it when the process dies.
class LockFile {
 public:
  explicit LockFile(const std::string& path)
      : fd_(open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600)) {
    if (fd_ >= 0)
      while (flock(fd_, LOCK_EX) != 0 && errno == EINTR) {
      }
  }
  ~LockFile() {
    if (fd_ >= 0) close(fd_);
  }
  LockFile(const LockFile&) = delete;
  LockFile& operator=(const LockFile&) = delete;

 private:
  int fd_;
};

}  // namespace

OneWindowPerList::OneWindowPerList(const std::string& listPath, const QByteArray& pathToClean) {
  const std::string folder = RuntimeFolder();
  // Without a private folder there is no safe place for the socket; the
  // program starts all the same, without the rule.
  if (folder.empty()) return;
  const QByteArray key =
      QCryptographicHash::hash(QByteArray::fromStdString(CanonicalPath(listPath)),
                               QCryptographicHash::Sha256)
          .toHex()
          .left(32);
  const std::string base = folder + "/baksweep-" + key.toStdString();
  const LockFile lock(base + ".lock");
  const QString name = QString::fromStdString(base);
  if (HandOver(name, pathToClean)) return;
  Listen(name);
}

OneWindowPerList::~OneWindowPerList() = default;

bool OneWindowPerList::HandOver(const QString& name, const QByteArray& pathToClean) {
  QLocalSocket socket;
  socket.connectToServer(name);
  // A socket left by a window that was killed refuses at once.
  if (!socket.waitForConnected(2000)) return false;
  handedOver_ = true;
  QByteArray message = kTag;
  char length[4];
  qToBigEndian(static_cast<quint32>(pathToClean.size()), length);
  message.append(length, 4).append(pathToClean);
  socket.write(message);
  char answer = 0;
  while (socket.bytesAvailable() < 1 && socket.state() == QLocalSocket::ConnectedState &&
         socket.waitForReadyRead(kAnswerWaitMs)) {
  }
  if (socket.read(&answer, 1) != 1 || answer != kAnswer) {
    std::fprintf(stderr, "baksweep: a window for this list file is open but does not answer\n");
    exitCode_ = 1;
  }
  return true;
}

void OneWindowPerList::Listen(const QString& name) {
  QLocalServer::removeServer(name);
  server_ = new QLocalServer(this);
  server_->setSocketOptions(QLocalServer::UserAccessOption);
  if (!server_->listen(name)) {
    std::fprintf(stderr, "baksweep: cannot listen for other starts: %s\n",
                 qPrintable(server_->errorString()));
    return;
  }
  connect(server_, &QLocalServer::newConnection, this, [this] {
    while (QLocalSocket* socket = server_->nextPendingConnection()) Take(socket);
  });
}

void OneWindowPerList::Take(QLocalSocket* socket) {
  connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
  QTimer::singleShot(kMessageWaitMs, socket, [socket] { socket->abort(); });
  auto read = [this, socket] {
    const QByteArray got = socket->peek(kHeaderSize + kMaxPath);
    if (got.size() < kHeaderSize) return;
    const quint32 length = qFromBigEndian<quint32>(got.constData() + 4);
    if (!got.startsWith(kTag) || length > kMaxPath) {
      socket->abort();
      return;
    }
    if (got.size() < kHeaderSize + static_cast<qsizetype>(length)) return;
    const QByteArray path = got.mid(kHeaderSize, length);
    socket->readAll();
    socket->write(&kAnswer, 1);
    socket->flush();
    socket->disconnectFromServer();
    BringForward(path);
  };
  connect(socket, &QLocalSocket::readyRead, this, read);
  read();
}

QString OneWindowPerList::ServerName() const {
  return server_ && server_->isListening() ? server_->fullServerName() : QString();
}

void OneWindowPerList::Serve(QWidget* window) {
  window_ = window;
  const QList<QByteArray> waiting = std::exchange(waiting_, {});
  for (const QByteArray& path : waiting) BringForward(path);
}

void OneWindowPerList::BringForward(const QByteArray& pathToClean) {
  if (!window_) {
    waiting_.push_back(pathToClean);
    return;
  }
  window_->setWindowState(window_->windowState() & ~Qt::WindowMinimized);
  window_->show();
  window_->raise();
  window_->activateWindow();
  Q_EMIT HandOverReceived(pathToClean);
}
