// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/session/RequestOutcome.h"
#include "app/session/TrackedMessageBox.h"
#include "app/session/WaitingCaption.h"
#include "cleaning/RunFrame.h"
#include "extensions/ExtensionList.h"
#include "platform/interfaces/KeyCodes.h"
#include "platform/interfaces/RegistrationView.h"

class CleaningRun;
class CleaningRunView;
class EventPump;
class ExtensionListFile;
class ExtensionRegistration;
class FileSystem;
class MessageBoxService;
class TrashRunUndo;
struct TrashRunRecord;

// Everything one window does, behind whatever shows it: the run, its undo,
// the registration and the list file, and the window's state between them.
// The main window and the scripted window of the tests hold the controls
// and hand every gesture here, so the two cannot tell a different story.
//
// Every way into a run is a request in one queue: a drop, a path given at
// start or handed over by another start, the keyboard's ways. Requests are
// served one at a time in the order they came, each as a drop of its path
// with the options as they stand when its turn comes, and only while the
// window is idle: during a run, an undo or while any box is open, they
// wait, and the caption says how many. A request from outside the window is
// cleaned only after the user has answered Yes to a question naming it.
class WindowSession {
 public:
  struct Services {
    MessageBoxService& messageBox;
    EventPump& pump;
    FileSystem& fs;
  };
  using RequestId = std::uint64_t;
  using OnEnd = std::function<void(const RequestOutcome&)>;

  WindowSession(CleaningRunView& view, const RegistrationView& controls, Services services);
  ~WindowSession();

  // Start-up: the list file is read, then registration speaks up.
  void Load();
  // Closing, which is never refused: the list is saved if it was read, a
  // run or an undo stops before its next file, and requests still waiting
  // end refused, never carried out. Closing twice does it once.
  void Unload();

  // A drop on File1: its first path, as the user's own gesture.
  void Drop(const std::vector<std::string>& paths);
  // A path the user gave the window itself (a drop, a paste, the folder
  // chooser): cleaned when its turn comes, without a question.
  void RequestFromWindow(const std::string& path);
  // A path from outside (a start of the program, another start's hand-over):
  // when its turn comes the user is asked, and onEnd hears how it ended.
  // stillWanted, asked before the question and after it, says whether the
  // one who sent it still waits.
  RequestId RequestFromOutside(const std::string& path, OnEnd onEnd,
                               std::function<bool()> stillWanted = {});
  // The one who sent the request has given up: a request that waits, or
  // whose question is open, is never carried out (onEnd is not called); one
  // already running finishes.
  void Withdraw(RequestId id);
  // Requests that wait for their turn.
  std::size_t Waiting() const { return queue_.size(); }

  // Ctrl+Z outside Text1: the run the status bar's line last spoke of goes
  // back, started from the event loop as a run is; when it put nothing into
  // the trash, the line says there is nothing to put back.
  void UndoKey();
  // 元に戻す in the history: what the trash still holds of a recorded run
  // goes back by the rules of Ctrl+Z, one start folder after the other, the
  // window locked as during an undo. Ctrl+Z keeps its own run. False when
  // the window is busy, and nothing is done.
  bool UndoRecorded(const std::vector<std::shared_ptr<const TrashRunRecord>>& runs);
  // The cancel button, for the run or the undo that works.
  void CancelClicked();
  void Text1_KeyDown(Key key, ShiftState shift);
  void List1_KeyDown(Key key, ShiftState shift);

  // A run, an undo or a request's question is under way or about to be, a
  // box is open, or the window has closed: a request waits.
  bool Busy() const;

  // The window's boxes, as every box of the window must be shown: a request
  // waits while one is open.
  MessageBoxService& Boxes() { return boxes_; }
  // The extension list, which the window shows.
  ExtensionList& Extensions() { return extensions_; }
  CleaningRun& Run() { return *run_; }
  TrashRunUndo& Undo() { return *undo_; }
  ExtensionRegistration& Registration() { return *registration_; }
  ExtensionListFile& ListFile() { return *listFile_; }

 private:
  struct Request {
    RequestId id = 0;
    std::string path;
    bool ask = false;
    OnEnd onEnd;
    std::function<bool()> stillWanted;
  };

  void Enqueue(Request request);
  // The next request is served from the event loop, once the window is idle.
  void ServeSoon();
  void ServeWaiting();
  // std::nullopt: withdrawn.
  std::optional<RequestOutcome> Serve(const Request& request);
  RequestOutcome RunOutcome() const;
  bool Withdrawn(const Request& request) const;
  // The question for a path from outside, with the count of what would go.
  MsgAnswer Ask(const std::string& path);
  // A request waits only behind work or a box: on an idle window the first
  // of the queue is already on its way.
  void ShowWaiting() { view_.SetWaiting(queue_.size() - (Busy() || queue_.empty() ? 0 : 1)); }

  Services services_;
  WaitingCaption view_;
  TrackedMessageBox boxes_;
  RunFrame frame_;
  ExtensionList extensions_;
  std::unique_ptr<CleaningRun> run_;
  std::unique_ptr<TrashRunUndo> undo_;
  std::unique_ptr<TrashRunUndo> historyUndo_;
  std::unique_ptr<ExtensionRegistration> registration_;
  std::unique_ptr<ExtensionListFile> listFile_;
  std::deque<Request> queue_;
  RequestId lastId_ = 0;
  RequestId serving_ = 0;  // the request under way; 0 when none is
  bool servingWithdrawn_ = false;
  bool servePosted_ = false;
  bool undoPending_ = false;  // Ctrl+Z is taken and its undo not yet started
  bool unloaded_ = false;
  // What is started from the event loop is bound to this, and so never
  // reaches a session that has gone.
  QObject loop_;
};
