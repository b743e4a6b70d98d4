// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cleaning/record/RecordedUndo.h"

#include "cleaning/record/RecordFolder.h"
#include "cleaning/record/Whereabouts.h"
#include "platform/files/PathText.h"

// Turns a record back into the runs an undo works on. UndoOfRecord streams the files from a
// RunRecordReader, asks the lookup where each one is now, and passes those still in the trash to
// Add. Add groups them by start folder: the map finds a run by its start, the list keeps the order
// in which the starts first came, and both share the same object, so a file added later shows in
// both.
void UndoRuns::Add(const RecordedFolder& folder, const RecordedFile& file) {
  std::shared_ptr<TrashRunRecord>& run = byStart_[folder.start];
  if (!run) {
    run = std::make_shared<TrashRunRecord>();
    run->start = folder.start;
    runs_.push_back(run);
  }
  run->files.push_back(
      TrashedByRun{TrashedFile{file.trashFolder, file.trashEntry, JoinPath(folder.path, file.name)},
                   folder.below, folder.identity, file.name, file.identity});
  ++files_;
}

RecordedUndo UndoOfRecord(int folderFd, std::string_view id) {
  RecordedUndo undo;
  RunRecordReader reader(folderFd, id);
  UndoRuns back;
  if (reader.Trouble() == RecordTrouble::kNone) {
    undo.toTrash = reader.Run().toTrash;
    WhereaboutsLookup lookup;
    const RecordedFolder* folder = nullptr;
    RecordedFile file;
    while (reader.Next(folder, file))
      if (lookup.Of(*folder, file) == Whereabouts::kInTrash) back.Add(*folder, file);
  }
  // Asked again after the loop, since Next returns false both at the end and on a bad line.
  undo.trouble = reader.Trouble();
  undo.line = reader.Line();
  // Nothing of a record that fails a check is acted on, not even what came
  // before the line that failed.
  if (undo.trouble == RecordTrouble::kNone) {
    undo.runs = back.Runs();
    undo.files = back.Files();
  }
  return undo;
}

std::string LastTrashRunId(int folderFd) {
  const std::vector<std::string> ids = RecordIds(folderFd);
  // Newest first. Constructing the reader already parses the first line, which is all that is
  // needed here.
  for (auto id = ids.rbegin(); id != ids.rend(); ++id) {
    const RunRecordReader reader(folderFd, *id);
    if (reader.Trouble() == RecordTrouble::kNone && reader.Run().toTrash) return *id;
  }
  return std::string();
}
