// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cleaning/record/RunRecorder.h"

#include <cerrno>
#include <utility>

#include "cleaning/record/RecordFolder.h"
#include "cleaning/record/RecordJson.h"
#include "platform/files/WriteAll.h"
#include "platform/interfaces/Trash.h"

namespace {

// A folder's lines are handed over at this size at the latest: a record of a
// million files costs a megabyte of memory, not all of it.
constexpr std::size_t kPieceBytes = 1 << 20;

// The switch has no default, and kCommandLine shares the final return, so a value that none of the
// cases names also reads as "command-line".
const char* ViaKey(RunVia via) {
  switch (via) {
    case RunVia::kWindow:
      return "window";
    case RunVia::kHandOver:
      return "hand-over";
    case RunVia::kCommandLine:
      break;
  }
  return "command-line";
}

const char* EndKey(RunEnd end) {
  switch (end) {
    case RunEnd::kDone:
      return "done";
    case RunEnd::kCancelled:
      return "cancelled";
    case RunEnd::kSignal:
      return "signal";
    case RunEnd::kCutShort:
      break;
  }
  return "cut-short";
}

}  // namespace

// A reason without a case of its own ends at the last return, as kOther does, so the result is
// never null.
const char* StayReasonKey(StayReason reason) {
  switch (reason) {
    case StayReason::kNone:
      return "none";
    case StayReason::kNoTrash:
      return "no-trash";
    case StayReason::kTrashNotOwn:
      return "trash-not-own";
    case StayReason::kPermissionDenied:
      return "permission-denied";
    case StayReason::kReadOnly:
      return "read-only";
    case StayReason::kInUse:
      return "in-use";
    case StayReason::kGone:
      return "gone";
    case StayReason::kFolderChanged:
      return "folder-changed";
    case StayReason::kNoSpace:
      return "no-space";
    case StayReason::kOther:
      break;
  }
  return "other";
}

std::string RunLine(const RecordedRun& run) {
  std::string line = "{\"type\":\"run\"";
  RecordJson::AppendNumber(line, "version", 1);
  RecordJson::AppendString(line, "id", run.id);
  RecordJson::AppendString(line, "began", run.began);
  RecordJson::AppendString(line, "via", ViaKey(run.via));
  RecordJson::AppendBytes(line, "path", run.path);
  RecordJson::AppendString(line, "scope", run.folderOnly ? "folder" : "tree");
  RecordJson::AppendString(line, "mode", run.toTrash ? "trash" : "for-good");
  line += ",\"extensions\":[";
  bool first = true;
  for (const std::string& pattern : run.extensions) {
    if (!RecordJson::IsUtf8(pattern)) continue;  // the list's patterns are text
    // The comma goes in front of each pattern written after the first, and a skipped pattern
    // leaves `first` as it was. With a pattern that is not UTF-8 ahead of "bak" and "xlk", no
    // stray comma opens the array.
    if (!std::exchange(first, false)) line += ',';
    RecordJson::AppendQuoted(line, pattern);
  }
  line += "]}\n";
  return line;
}

std::string EndLine(const RecordedEnd& end) {
  std::string line = "{\"type\":\"end\"";
  RecordJson::AppendString(line, "ended", end.ended);
  RecordJson::AppendString(line, "how", EndKey(end.end));
  // The number is written only for a run that a signal ended; the other ends have no such field.
  if (end.end == RunEnd::kSignal) RecordJson::AppendNumber(line, "signal", end.signal);
  RecordJson::AppendNumber(line, "removed", static_cast<long long>(end.removed));
  RecordJson::AppendNumber(line, "stayed", static_cast<long long>(end.stayed));
  RecordJson::AppendNumber(line, "folders", static_cast<long long>(end.folders));
  line += "}\n";
  return line;
}

std::string FolderLine(const RecordedFolder& folder) {
  std::string line = "{\"type\":\"folder\"";
  RecordJson::AppendBytes(line, "path", folder.path);
  // A folder without a start is written with its path alone: start, below and the identity go in
  // together or not at all.
  if (!folder.start.empty()) {
    RecordJson::AppendBytes(line, "start", folder.start);
    RecordJson::AppendBytes(line, "below", folder.below);
    RecordJson::AppendIdentity(line, "id", folder.identity);
  }
  line += "}\n";
  return line;
}

RunRecorder::RunRecorder(RecordedRun run) : recording_(true), run_(std::move(run)) {}

// Makes the file and writes the run line as its first. The caller holds mutex_, since several
// workers may arrive with their first lines at once: those that waited find file_ set and return.
// A failure is final, because failed_ turns away each later attempt.
bool RunRecorder::Made() {
  if (file_) return true;
  if (failed_.load()) return false;
  const UniqueFd folder = OpenRecordFolder(/*make=*/true);
  if (folder) {
    std::string id = run_.id.empty() ? NewRecordId() : run_.id;
    file_ = CreateRecordFile(folder.Get(), id);
    // Has to be set before RunLine is called below, so that the run line carries the id the file
    // was made under.
    run_.id = id;
    if (file_) DropOldRecords(folder.Get(), RecordBounds{}, id);
  }
  // made_ is still false here, so no other worker can be writing and the run line is sure to come
  // first. If it fails, the file is given up, and End then finds nothing to close.
  if (!file_ || !WriteAll(file_.Get(), RunLine(run_))) {
    file_.Reset();
    failed_ = true;
    return false;
  }
  // Pairs with the acquire load in Append: a worker that sees true also sees file_ and run_.id as
  // set above, without taking the lock.
  made_.store(true, std::memory_order_release);
  return true;
}

void RunRecorder::Write(const std::string& bytes) {
  // A record with a gap would tell a story the run did not: after a failed
  // write, nothing more is written. The file is opened O_APPEND, so each
  // write lands whole at its end whichever worker makes it, and the workers
  // write without waiting for one another; a write the system takes only
  // in part (a full disk) is the record's last.
  if (failed_.load(std::memory_order_relaxed)) return;
  // One call, with no second one for a remainder: that could land behind another worker's lines
  // and split this piece. A failed call returns -1, which differs from the size just as a short
  // count does.
  const ssize_t n = write(file_.Get(), bytes.data(), bytes.size());
  if (n != static_cast<ssize_t>(bytes.size())) failed_ = true;
}

void RunRecorder::Append(const std::string& lines) {
  if (!recording_ || lines.empty()) return;
  // Only the first lines of a run pay for the lock. Once made_ is true, workers go straight to
  // Write; those that saw false queue on mutex_, and Made sorts out which of them creates the
  // file.
  if (!made_.load(std::memory_order_acquire)) {
    const std::lock_guard<std::mutex> lock(mutex_);
    if (!Made()) return;
  }
  Write(lines);
}

void RunRecorder::End(const RecordedEnd& end) {
  // Called once every worker is done: nothing is appended after it.
  if (!recording_ || ended_) return;
  ended_ = true;
  // No file means that nothing was ever appended or that making it failed; in the second case
  // failed_ is already set.
  if (!file_) return;
  Write(EndLine(end));
  // A system may report a lost write only at close, so a failure here also counts as not being on
  // record.
  if (!file_.Close()) failed_ = true;
}

// made_ is not taken back by a later failed write, so a record that broke off still gives its id.
std::string RunRecorder::Id() const { return made_.load() ? run_.id : std::string(); }

bool RunRecorder::NotOnRecord() const { return failed_.load(); }

FolderLines::FolderLines(RunRecorder& recorder, const RecordedFolder& folder)
    : recorder_(recorder), folderLine_(FolderLine(folder)) {}

// Hands over the last piece through the reference, so the recorder has to outlive this object.
FolderLines::~FolderLines() { Done(); }

void FolderLines::StartLine(const char* type, const std::string& name) {
  // The folder line is added only when a file line follows, so a folder without any file lines
  // hands over nothing. Done empties the buffer, which makes the next line open a new piece with
  // the folder line again.
  if (lines_.empty()) lines_ = folderLine_;
  lines_ += "{\"type\":\"";
  lines_ += type;
  lines_ += '"';
  RecordJson::AppendBytes(lines_, "name", name);
}

void FolderLines::EndLine() {
  lines_ += "}\n";
  // Checked after a whole line, so a piece never ends inside one; it may pass 1048576 bytes by
  // part of its last line.
  if (lines_.size() >= kPieceBytes) Done();
}

// A null `moved` means the file went for good, and the line then holds only its type and name.
void FolderLines::Removed(const std::string& name, const TrashOutcome* moved) {
  StartLine("removed", name);
  if (moved) {
    RecordJson::AppendBytes(lines_, "trash", moved->file.trashFolder);
    RecordJson::AppendBytes(lines_, "entry", moved->file.trashName);
    RecordJson::AppendIdentity(lines_, "id", moved->identity);
  }
  EndLine();
}

void FolderLines::Stayed(const std::string& name, StayReason reason) {
  StartLine("stayed", name);
  RecordJson::AppendString(lines_, "reason", StayReasonKey(reason));
  EndLine();
}

void FolderLines::Done() {
  if (lines_.empty()) return;
  recorder_.Append(lines_);
  lines_.clear();
}
