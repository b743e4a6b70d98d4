// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/session/RequestOutcome.h"

class HandOverReply;
class MessageBoxService;
class QLocalServer;
class QLocalSocket;
class QWidget;

// One window per list file: a second start of the program, for a list file
// a window already has open, hands over to that window instead of opening a
// window of its own, whose save at close would overwrite the other's edits
// (or the other's its own), and waits until the window has dealt with what
// it handed over.
//
// The window listens on a local socket named after a hash of the list
// file's canonical path, in the user's runtime folder ($XDG_RUNTIME_DIR, or
// a folder of the user's own in the temporary folder). A start holds a lock
// file of that name while it tries the socket: when a window takes its
// message, it hands over; when none does (none runs, or the socket is left
// from a window that was killed), it removes what is left and listens
// itself. Two starts at the same moment take turns at the lock, so only one
// of them can become the window.
//
// What a start sends the window, on one connection for each path it was
// given (one connection without a path when it was given none):
//   4 bytes  "BSW2", the protocol and its version
//   4 bytes  the length N of a path to clean, unsigned, big-endian; 0 for none
//   N bytes  that path as the native bytes it was given in (not text), at
//            most 64 KiB
// The window answers with the one byte 'T' as soon as it has taken the
// message, and, once the request has ended (at once for no path), with its
// outcome, and hangs up:
//   1 byte   'E'
//   1 byte   how it ended: 0 cleaned, 1 stopped before its end, 2 not there,
//            3 the user answered No, 4 the window closed before its turn
//   12 bytes the files removed, the files that stayed and the folders
//            listed, each unsigned, 4 bytes, big-endian
// A path that is not absolute, or that holds a NUL byte, names no place:
// the window answers 'T' and at once "not there", and shows nothing of it.
// Anything else closes the connection unanswered: another tag, a longer
// path, or bytes after the message. The window reads one message on a
// connection and no more; a sender that writes on after its 'T' is cut
// off, and its request withdrawn. What the window holds of a connection is
// bounded so: at most 64 KiB and 9 bytes are read ahead; a message not
// whole 3 seconds after the connection is dropped; and at most 16
// connections may be part way through their message at once, one more
// dropping the oldest of them (a start writes its whole message as it
// connects, so a flood of others never holds one up). A start that has no 'T'
// after a few seconds takes the window to be hung, and exits 1; it waits
// for the outcome as long as the window holds the connection. When the
// start hangs up first (it was killed, or gave up), the window withdraws
// its request: one that waits, or whose question is open, is never carried
// out; one already running finishes.
class OneWindowPerList : public QObject {
  Q_OBJECT

 public:
  // Claims the list file at listPath for this process, or hands each of
  // pathsToClean over to the window that has it open.
  explicit OneWindowPerList(const std::string& listPath,
                            const std::vector<QByteArray>& pathsToClean = {});
  ~OneWindowPerList() override;

  // Whether another window has the list file: this process ends, once the
  // window has dealt with what it handed over.
  bool HandedOver() const { return handedOver_; }
  // The window took every message in time; when it did not (it was told on
  // standard error), the start exits 1 and the window withdraws them all.
  bool Answered() const { return answered_; }

  // A path handed over and how its request ended; no outcome when the
  // window hung up without one.
  struct Delivered {
    QByteArray path;
    std::optional<RequestOutcome> outcome;
  };
  // Waits until the window has dealt with every path handed over.
  std::vector<Delivered> AwaitOutcomes();

  // The name this window listens on; empty when it does not.
  QString ServerName() const;

  // Tells the user, once at start, when the rule is off for want of a
  // runtime folder of this user's alone: $XDG_RUNTIME_DIR unset, and the
  // folder in the temporary folder another user's, a link, or open to others.
  void TellWhenOff(MessageBoxService& messageBox) const;

  // From now on the window is brought forward whenever another start hands
  // over to it; hand-overs taken before this are passed on now.
  void Serve(QWidget* window);

 Q_SIGNALS:
  // Another start handed a path over, after the window was brought forward.
  // The request's outcome goes back through reply, which lives as long as
  // the connection does.
  void HandOverReceived(const QByteArray& pathToClean, HandOverReply* reply);

 private:
  struct Sent;
  struct Taken {
    QByteArray path;
    QPointer<HandOverReply> reply;
  };

  bool HandOver(const QString& name, const std::vector<QByteArray>& paths);
  void Listen(const QString& name);
  void Take(QLocalSocket* socket);
  void DropOldestUnfinished();
  void TakeMessage(QLocalSocket* socket, const QByteArray& path);
  void BringForward(const Taken& taken);

  QLocalServer* server_ = nullptr;
  QWidget* window_ = nullptr;
  QList<Taken> waiting_;  // hand-overs taken before there was a window
  QList<QPointer<QLocalSocket>>
      unfinished_;  // connected, their message not yet whole, oldest first
  std::vector<std::unique_ptr<Sent>> sent_;
  std::string refusedFolder_;  // where the socket would have gone, had it been safe
  bool handedOver_ = false;
  bool answered_ = true;  // every message sent was taken
};

// The window's side of one hand-over of a path: it answers the start that
// sent it, and tells when that start has gone.
class HandOverReply : public QObject {
  Q_OBJECT

 public:
  explicit HandOverReply(QLocalSocket* socket);

  // The request has ended: the start hears how, and the connection closes.
  void Finish(const RequestOutcome& outcome);
  // The start still waits: its end of the connection is open.
  bool SenderStillThere() const;

 Q_SIGNALS:
  // The start hung up before the request ended.
  void Withdrawn();

 private:
  QLocalSocket* socket_;
  bool finished_ = false;
};
