#include "cleaning/TrashRunUndo.h"

#include <memory>

#include "platform/interfaces/EventPump.h"
#include "platform/interfaces/FileSystem.h"
#include "platform/interfaces/MessageBoxService.h"
#include "platform/interfaces/TrashReturn.h"
#include "util/Texts.h"

TrashRunUndo::TrashRunUndo(CleaningRunView& view, MessageBoxService& messageBox, EventPump& pump,
                           FileSystem& fs)
    : messageBox_(messageBox), pump_(pump), frame_(view, pump_), fs_(fs) {}

void TrashRunUndo::Undo() {
  if (running_ || shuttingDown_ || !Offered()) return;
  const TrashRunRecord& record = *record_;
  running_ = true;
  cancelled_ = false;
  frame_.Open(Texts::kCaptionUndo);

  // The start folder must still be the one the run held: its path may lead
  // elsewhere by now, and nothing goes back there.
  const std::unique_ptr<FolderHandle> start = fs_.OpenFolder(record.start);
  const bool startHeld = start && start->Identity() == record.startIdentity;
  const std::unique_ptr<TrashReturn> trash = fs_.OpenTrashReturn();

  auto left = std::make_shared<TrashRunRecord>();
  left->start = record.start;
  left->startIdentity = record.startIdentity;
  std::deque<TrashedByRun>& stayed = left->files;
  std::size_t back = 0;
  std::size_t replaced = 0;  // of those that stayed, for a folder made in their folder's place
  std::unique_ptr<FolderHandle> folder;
  bool folderReplaced = false;
  const std::string* folderBelow = nullptr;
  std::size_t i = 0;
  for (; i < record.files.size(); ++i) {
    const TrashedByRun& file = record.files[i];
    // The run's files come folder by folder: each folder is reached once.
    const bool newFolder = !folderBelow || *folderBelow != file.folderBelowStart;
    if (newFolder)
      pump_.Pump();
    else
      pump_.PumpIfDue();
    if (cancelled_ || shuttingDown_) break;
    if (newFolder) {
      folderBelow = &file.folderBelowStart;
      folder = startHeld ? start->OpenBeneath(file.folderBelowStart) : nullptr;
      // Whoever may write the folder above can have put a folder of theirs
      // in the place of the one the files came from: it gets none of them.
      folderReplaced = (start && !startHeld) || (folder && folder->Identity() != file.folder);
      if (folderReplaced) folder.reset();
    }
    if (folder &&
        trash->PutBack(file.trash, file.identity, *folder, file.name) == ReturnOutcome::kBack) {
      ++back;
    } else {
      stayed.push_back(file);
      if (folderReplaced) ++replaced;
    }
  }
  const std::size_t couldNot = stayed.size();
  // Those not reached before a stop stay offered with those that stayed.
  stayed.insert(stayed.end(), record.files.begin() + static_cast<std::ptrdiff_t>(i),
                record.files.end());
  record_ = std::move(left);

  frame_.Close(Texts::kUndoBack.arg(back), shuttingDown_);
  if (!shuttingDown_ && couldNot != 0) {
    // One message, with the reasons that kept them.
    QString text = QString::number(couldNot) + Texts::kUndoStayed;
    if (couldNot > replaced) text += Texts::kCrLf + Texts::kUndoStayedWhere;
    if (replaced != 0) text += Texts::kCrLf + Texts::kUndoStayedReplaced;
    messageBox_.Show(text, MsgIcon::kExclamation);
  }
  running_ = false;
}

void TrashRunUndo::Command1_Click() {
  if (!running_) return;
  frame_.ShowAboveAll(messageBox_, Texts::kCancelled, MsgIcon::kInformation);
  cancelled_ = true;
}
