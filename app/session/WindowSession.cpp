// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/session/WindowSession.h"

#include "app/session/CleanCount.h"
#include "app/session/CleanQuestion.h"
#include "cleaning/CleaningRun.h"
#include "cleaning/TrashRunUndo.h"
#include "extensions/ExtensionListFile.h"
#include "extensions/ExtensionRegistration.h"
#include "extensions/FilePatternFromList.h"
#include "platform/interfaces/FileSystem.h"
#include "platform/interfaces/Message.h"
#include "platform/interfaces/MessageBoxService.h"

WindowSession::WindowSession(CleaningRunView& view, const RegistrationView& controls,
                             Services services)
    : services_(services),
      view_(view),
      boxes_(services.messageBox, [this] { ServeSoon(); }),
      frame_(view_, services.pump),
      run_(std::make_unique<CleaningRun>(
          view_, [this] { return FilePatternFromList(extensions_); }, boxes_, services.pump,
          services.fs)),
      undo_(std::make_unique<TrashRunUndo>(view_, boxes_, services.pump, services.fs)),
      historyUndo_(std::make_unique<TrashRunUndo>(view_, boxes_, services.pump, services.fs)),
      registration_(std::make_unique<ExtensionRegistration>(extensions_, controls, boxes_)),
      listFile_(std::make_unique<ExtensionListFile>(extensions_, boxes_, services.fs)) {}

WindowSession::~WindowSession() = default;

void WindowSession::Load() {
  listFile_->SetListFilePath(ListFilePathFor(services_.fs));
  listFile_->TakeWriterLock();
  listFile_->LoadExtensionList();
  registration_->SetListLoaded(true);
}

void WindowSession::Unload() {
  if (unloaded_) return;
  unloaded_ = true;
  // A list that was never read is not written: it would replace the file
  // with nothing. A list that cannot be saved is reported, and the window
  // closes all the same.
  if (registration_->ListLoaded()) listFile_->SaveExtensionList();
  run_->Shutdown();
  undo_->Shutdown();
  historyUndo_->Shutdown();
  // A question still open goes unanswered: its request ends refused.
  if (serving_ != 0) boxes_.CloseOpenBox();
  for (const Request& request : std::exchange(queue_, {}))
    if (request.onEnd) request.onEnd({RequestEnd::kRefused});
}

void WindowSession::Drop(const std::vector<std::string>& paths) {
  if (!paths.empty()) RequestFromWindow(paths.front());
}

void WindowSession::RequestFromWindow(const std::string& path) {
  Enqueue({++lastId_, path, false, {}, {}});
}

WindowSession::RequestId WindowSession::RequestFromOutside(const std::string& path, OnEnd onEnd,
                                                           std::function<bool()> stillWanted) {
  const RequestId id = ++lastId_;
  Enqueue({id, path, true, std::move(onEnd), std::move(stillWanted)});
  return id;
}

void WindowSession::Enqueue(Request request) {
  if (unloaded_) {
    if (request.onEnd) request.onEnd({RequestEnd::kRefused});
    return;
  }
  queue_.push_back(std::move(request));
  ShowWaiting();
  ServeSoon();
}

void WindowSession::Withdraw(RequestId id) {
  if (id == serving_) {
    servingWithdrawn_ = true;
    // Its question, if it is the box that shows, has nothing left to ask.
    if (!run_->Running()) boxes_.CloseOpenBox();
    return;
  }
  std::erase_if(queue_, [id](const Request& request) { return request.id == id; });
  ShowWaiting();
}

void WindowSession::ServeSoon() {
  // The drop that made a request is answered at once, and the file manager
  // that sent it does not wait for the whole run: the run starts from the
  // event loop.
  if (servePosted_ || queue_.empty()) return;
  servePosted_ = true;
  QMetaObject::invokeMethod(
      &loop_,
      [this] {
        servePosted_ = false;
        ServeWaiting();
      },
      Qt::QueuedConnection);
}

void WindowSession::ServeWaiting() {
  while (!Busy() && !queue_.empty()) {
    const Request request = std::move(queue_.front());
    queue_.pop_front();
    serving_ = request.id;
    servingWithdrawn_ = false;
    ShowWaiting();
    const std::optional<RequestOutcome> outcome = Serve(request);
    serving_ = 0;
    if (outcome && request.onEnd) request.onEnd(*outcome);
  }
}

std::optional<RequestOutcome> WindowSession::Serve(const Request& request) {
  if (request.ask) {
    if (Withdrawn(request)) return std::nullopt;
    // A path from outside names what it cleans: a path that is not there
    // would clean the folder its name lies in.
    const std::string& path = request.path;
    if (!services_.fs.IsFolder(path) && !services_.fs.Exists(path, AttributeMask::kNormal)) {
      // Given at this window's own start, it is told here; handed over, the
      // start that sent it tells it.
      if (!request.onEnd) boxes_.Show(MessageId::kPathNotFound, MsgButtons::kOk);
      return RequestOutcome{RequestEnd::kNotThere};
    }
    const MsgAnswer answer = Ask(path);
    if (Withdrawn(request)) return std::nullopt;
    if (unloaded_) return RequestOutcome{RequestEnd::kRefused};
    if (answer != MsgAnswer::kYes) return RequestOutcome{RequestEnd::kDeclined};
  }
  run_->File1_OLEDragDrop({request.path}, request.ask ? RunVia::kHandOver : RunVia::kWindow);
  // The line the run left and the undo offered now speak of the same run.
  undo_->Remember(run_->LastTrashRun());
  return RunOutcome();
}

MsgAnswer WindowSession::Ask(const std::string& path) {
  const bool folderOnly = view_.FolderOnlyChosen();
  PathQuestion question = CleanQuestion(path, folderOnly, view_.RecycleChosen());
  // With nothing checked there is nothing to count: the run says so.
  const std::string pattern = FilePatternFromList(extensions_);
  std::optional<CleanCount> count;
  if (!pattern.empty()) {
    count.emplace(services_.fs, pattern, path, folderOnly);
    question.count = [&count] { return count->Now(); };
  }
  return frame_.AskAboveAll(boxes_, question);
}

bool WindowSession::Withdrawn(const Request& request) const {
  return servingWithdrawn_ || (request.stillWanted && !request.stillWanted());
}

RequestOutcome WindowSession::RunOutcome() const {
  const RunTally& tally = run_->LastTally();
  return {run_->AbortRequested() ? RequestEnd::kStopped : RequestEnd::kCleaned, tally.files,
          run_->LastLeftBehind().Count(), tally.visited, run_->LastRecordId()};
}

void WindowSession::UndoKey() {
  if (Busy()) return;
  if (!undo_->Offered()) {
    view_.ShowRunOutcome(MessageId::kNothingToUndo);
    return;
  }
  undoPending_ = true;
  QMetaObject::invokeMethod(
      &loop_,
      [this] {
        undoPending_ = false;
        if (!Busy()) undo_->Undo();
        ServeSoon();
      },
      Qt::QueuedConnection);
}

bool WindowSession::UndoRecorded(const std::vector<std::shared_ptr<const TrashRunRecord>>& runs) {
  if (Busy()) return false;
  for (const auto& run : runs) {
    if (unloaded_) break;
    historyUndo_->Remember(run);
    historyUndo_->Undo();
  }
  ServeSoon();
  return true;
}

void WindowSession::CancelClicked() {
  if (historyUndo_->Running())
    historyUndo_->Command1_Click();
  else if (undo_->Running())
    undo_->Command1_Click();
  else
    run_->Command1_Click();
}

void WindowSession::Text1_KeyDown(Key key, ShiftState shift) {
  registration_->Text1_KeyDown(key, shift);
}

void WindowSession::List1_KeyDown(Key key, ShiftState shift) {
  registration_->List1_KeyDown(key, shift);
}

bool WindowSession::Busy() const {
  return run_->Running() || undo_->Running() || historyUndo_->Running() || serving_ != 0 ||
         undoPending_ || boxes_.AnyOpen() || unloaded_;
}
