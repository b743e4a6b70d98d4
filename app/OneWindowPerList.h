#pragma once

#include <QByteArray>
#include <QObject>
#include <string>

class QLocalServer;
class QLocalSocket;
class QWidget;

// One window per list file: a second start of the program, for a list file
// a window already has open, hands over to that window and ends instead of
// opening a window of its own, whose save at close would overwrite the
// other's edits (or the other's its own).
//
// The window listens on a local socket named after a hash of the list
// file's canonical path, in the user's runtime folder ($XDG_RUNTIME_DIR, or
// a folder of the user's own in the temporary folder). A start holds a lock
// file of that name while it tries the socket: when a window answers, it
// hands over; when none does (none runs, or the socket is left from a window
// that was killed), it removes what is left and listens itself. Two starts at
// the same moment take turns at the lock, so only one of them can become the
// window.
//
// What a start sends the window, on one connection:
//   4 bytes  "BSW1", the protocol and its version
//   4 bytes  the length N of a path to clean, unsigned, big-endian; 0 for none
//   N bytes  that path as the native bytes it was given in (not text), at
//            most 64 KiB
// The window answers with the one byte 'A' once it has taken the message,
// and the start ends. Anything else closes the connection unanswered.
class OneWindowPerList : public QObject {
  Q_OBJECT

 public:
  // Claims the list file at listPath for this process, or hands pathToClean
  // (empty: nothing to clean) over to the window that has it open.
  explicit OneWindowPerList(const std::string& listPath, const QByteArray& pathToClean = {});
  ~OneWindowPerList() override;

  // Whether another window has the list file: this process ends, with
  // ExitCode() (0 when that window took the hand-over, 1 when it did not
  // answer).
  bool HandedOver() const { return handedOver_; }
  int ExitCode() const { return exitCode_; }

  // The name this window listens on; empty when it does not.
  QString ServerName() const;

  // From now on the window is brought forward whenever another start hands
  // over to it; hand-overs taken before this are passed on now.
  void Serve(QWidget* window);

 Q_SIGNALS:
  // Another start handed over, after the window was brought forward;
  // pathToClean is empty when that start was given nothing to clean.
  void HandOverReceived(const QByteArray& pathToClean);

 private:
  bool HandOver(const QString& name, const QByteArray& pathToClean);
  void Listen(const QString& name);
  void Take(QLocalSocket* socket);
  void BringForward(const QByteArray& pathToClean);

  QLocalServer* server_ = nullptr;
  QWidget* window_ = nullptr;
  QList<QByteArray> waiting_;  // hand-overs taken before there was a window
  bool handedOver_ = false;
  int exitCode_ = 0;
};
