// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cleaning/TrashRunUndo.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/interfaces/EventPump.h"
#include "platform/interfaces/FileSystem.h"
#include "platform/interfaces/Message.h"
#include "platform/interfaces/MessageBoxService.h"
#include "platform/interfaces/TrashReturn.h"

TrashRunUndo::TrashRunUndo(CleaningRunView& view, MessageBoxService& messageBox, EventPump& pump,
                           FileSystem& fs)
    : messageBox_(messageBox), pump_(pump), frame_(view, pump_), fs_(fs) {}

namespace {

// What became of one file the undo tried.
enum class Fate {
  kBack,
  kStayed,          // in the trash still: its place taken, its folder gone, or refused
  kStayedReplaced,  // in the trash still: its folder replaced by another
  kGone,            // the trash no longer holds it
};

// The folder the files now being put back came from, reached beneath the
// start folder. The run's files come folder by folder: each is reached once.
struct OriginFolder {
  const std::string* below = nullptr;    // its place below the start folder
  std::unique_ptr<FolderHandle> handle;  // null when it is not there, or replaced
  bool replaced = false;
  bool IsFolderOf(const TrashedByRun& file) const {
    return below && *below == file.folderBelowStart;
  }
};

OriginFolder ReachOrigin(const FolderHandle* start, const TrashedByRun& file) {
  OriginFolder folder{&file.folderBelowStart,
                      start ? start->OpenBeneath(file.folderBelowStart) : nullptr};
  // Whoever may write the folder above can have put a folder of theirs in
  // the place of the one the files came from (the start folder among them):
  // it gets none of them.
  folder.replaced = folder.handle && folder.handle->Identity() != file.folder;
  if (folder.replaced) folder.handle.reset();
  return folder;
}

Fate PutBack(TrashReturn& trash, const OriginFolder& folder, const TrashedByRun& file) {
  if (!folder.handle) {
    if (!trash.StillHolds(file.trash, file.identity)) return Fate::kGone;
    return folder.replaced ? Fate::kStayedReplaced : Fate::kStayed;
  }
  switch (trash.PutBack(file.trash, file.identity, *folder.handle, file.name)) {
    case ReturnOutcome::kBack:
      return Fate::kBack;
    case ReturnOutcome::kNotInTrash:
      return Fate::kGone;
    case ReturnOutcome::kPlaceTaken:
    case ReturnOutcome::kFolderGone:
    case ReturnOutcome::kFailed:
      break;
  }
  return Fate::kStayed;
}

bool StaysInTrash(Fate fate) { return fate == Fate::kStayed || fate == Fate::kStayedReplaced; }

}  // namespace

// How many of the files tried met each fate.
struct TrashRunUndo::Tally {
  std::size_t back = 0;
  std::size_t stayed = 0;
  std::size_t stayedReplaced = 0;
  std::size_t gone = 0;

  void Count(Fate fate) {
    switch (fate) {
      case Fate::kBack:
        ++back;
        break;
      case Fate::kStayed:
        ++stayed;
        break;
      case Fate::kStayedReplaced:
        ++stayedReplaced;
        break;
      case Fate::kGone:
        ++gone;
        break;
    }
  }
  // The status-bar line: never one that says nothing came back. When
  // nothing did, the message says why, and the line stays as it was while
  // files are still offered.
  std::optional<Message> Line(bool stillOffered) const {
    if (back != 0) return Message(MessageId::kUndoBack).With(back);
    if (stillOffered) return std::nullopt;
    return MessageId::kNothingToUndo;
  }
  // The one message for the files that did not come back, with the reasons
  // that kept them; empty when every file tried came back.
  std::optional<Message> NotBack() const {
    std::vector<Message> lines;
    if (stayed + stayedReplaced != 0) {
      lines.push_back(Message(MessageId::kUndoStayed).With(stayed + stayedReplaced));
      if (stayed != 0) lines.push_back(MessageId::kUndoStayedWhere);
      if (stayedReplaced != 0) lines.push_back(MessageId::kUndoStayedReplaced);
    }
    if (gone != 0) lines.push_back(Message(MessageId::kUndoGone).With(gone));
    if (lines.empty()) return std::nullopt;
    Message message = lines.front();
    for (std::size_t i = 1; i < lines.size(); ++i) message.Then(lines[i]);
    return message;
  }
};

void TrashRunUndo::Undo() {
  if (running_ || shuttingDown_ || !Offered()) return;
  running_ = true;
  cancelled_ = false;
  frame_.Open(MessageId::kCaptionUndo);
  const Tally tally = PutBackFiles();
  frame_.Close(tally.Line(Offered()), shuttingDown_);
  if (const auto notBack = tally.NotBack(); !shuttingDown_ && notBack)
    messageBox_.Show(*notBack, MsgIcon::kExclamation);
  running_ = false;
}

TrashRunUndo::Tally TrashRunUndo::PutBackFiles() {
  const TrashRunRecord& record = *record_;
  const std::unique_ptr<FolderHandle> start = fs_.OpenFolder(record.start);
  const std::unique_ptr<TrashReturn> trash = fs_.OpenTrashReturn();
  auto left = std::make_shared<TrashRunRecord>();
  left->start = record.start;
  Tally tally;
  OriginFolder folder;
  auto file = record.files.begin();
  for (; file != record.files.end(); ++file) {
    const bool newFolder = !folder.IsFolderOf(*file);
    if (newFolder)
      pump_.Pump();
    else
      pump_.PumpIfDue();
    if (cancelled_ || shuttingDown_) break;
    if (newFolder) folder = ReachOrigin(start.get(), *file);
    const Fate fate = PutBack(*trash, folder, *file);
    tally.Count(fate);
    if (StaysInTrash(fate)) left->files.push_back(*file);
  }
  // Those not reached before a stop stay offered with those that stayed.
  left->files.insert(left->files.end(), file, record.files.end());
  record_ = std::move(left);
  return tally;
}

void TrashRunUndo::Command1_Click() {
  if (!running_) return;
  frame_.ShowAboveAll(messageBox_, MessageId::kCancelled, MsgIcon::kInformation);
  cancelled_ = true;
}
