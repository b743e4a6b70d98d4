#include "app/session/WindowSession.h"

#include "cleaning/CleaningRun.h"
#include "cleaning/TrashRunUndo.h"
#include "extensions/ExtensionListFile.h"
#include "extensions/ExtensionRegistration.h"

WindowSession::WindowSession(CleaningRunView& view, const RegistrationView& entries,
                             Services services)
    : services_(services),
      run_(std::make_unique<CleaningRun>(view, services.messageBox, services.pump, services.fs)),
      undo_(std::make_unique<TrashRunUndo>(view, services.messageBox, services.pump, services.fs)),
      registration_(std::make_unique<ExtensionRegistration>(entries, services.messageBox)),
      listFile_(std::make_unique<ExtensionListFile>(entries, *registration_, services.messageBox,
                                                    services.fs)) {}

WindowSession::~WindowSession() = default;

void WindowSession::Load() {
  listFile_->SetListFilePath(ListFilePathFor(services_.fs));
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
}

void WindowSession::Drop(const std::vector<std::string>& paths) {
  if (Busy()) return;
  runPending_ = true;
  QMetaObject::invokeMethod(
      &loop_,
      [this, paths] {
        runPending_ = false;
        if (unloaded_) return;
        run_->File1_OLEDragDrop(paths);
        undo_->Remember(run_->LastTrashRun());
      },
      Qt::QueuedConnection);
}

void WindowSession::UndoKey() {
  if (Busy()) return;
  QMetaObject::invokeMethod(
      &loop_,
      [this] {
        if (!Busy()) undo_->Undo();
      },
      Qt::QueuedConnection);
}

void WindowSession::CancelClicked() {
  if (undo_->Running())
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
  return run_->Running() || undo_->Running() || runPending_ || unloaded_;
}
