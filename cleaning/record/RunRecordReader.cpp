// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cleaning/record/RunRecordReader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cerrno>

#include "cleaning/record/RecordFolder.h"
#include "cleaning/record/RecordJson.h"
#include "cleaning/record/RunRecorder.h"
#include "platform/files/PathText.h"

namespace {

// A line of a record is a few hundred bytes; one far longer is no line of
// ours, and is not read into memory whole.
constexpr std::size_t kMaxLine = 1 << 20;
// What NextLine asks of one read. At most kMaxLine bytes are left over when it reads, so the
// buffer stays within 2 MiB.
constexpr std::size_t kReadBytes = 1 << 20;

// The whole line must be one JSON object of the type asked for; a missing "type" reads as an empty
// string and does not match.
std::optional<QJsonObject> ObjectOf(std::string_view line, const char* type) {
  QJsonParseError error;
  const QJsonDocument document = QJsonDocument::fromJson(
      QByteArray::fromRawData(line.data(), static_cast<qsizetype>(line.size())), &error);
  if (error.error != QJsonParseError::NoError || !document.isObject()) return std::nullopt;
  QJsonObject object = document.object();
  if (object.value(QStringLiteral("type")).toString() != QLatin1String(type)) return std::nullopt;
  return object;
}

bool IsAbsolute(const std::string& path) { return !path.empty() && path.front() == '/'; }

// A name within one folder: never a path, never one that climbs.
bool IsPlainName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
         name.find('\0') == std::string::npos;
}

// A path below a folder: plain names between separators, none climbing.
bool IsPlainBelow(const std::string& below) {
  if (below.empty()) return true;
  std::size_t at = 0;
  for (;;) {
    const std::size_t slash = below.find('/', at);
    // At the last piece slash is npos, and substr stops at the end of the string. Empty pieces
    // fail, so "/a", "a//b" and "a/" are all refused.
    if (!IsPlainName(below.substr(at, slash - at))) return false;
    if (slash == std::string::npos) return true;
    at = slash + 1;
  }
}

// A missing field and an unknown word both come back as nothing, so the parsers need a single test
// for the two.
template <typename Enum, std::size_t N>
std::optional<Enum> OneOf(const std::optional<std::string>& key,
                          const std::pair<const char*, Enum> (&names)[N]) {
  if (!key) return std::nullopt;
  for (const auto& [name, value] : names)
    if (*key == name) return value;
  return std::nullopt;
}

const std::pair<const char*, RunVia> kVias[] = {{"window", RunVia::kWindow},
                                                {"hand-over", RunVia::kHandOver},
                                                {"command-line", RunVia::kCommandLine}};
// The bool is RecordedRun::folderOnly here and RecordedRun::toTrash in the next table.
const std::pair<const char*, bool> kScopes[] = {{"folder", true}, {"tree", false}};
const std::pair<const char*, bool> kModes[] = {{"trash", true}, {"for-good", false}};
// kCutShort has no word: it is told by the lack of an end line.
const std::pair<const char*, RunEnd> kEnds[] = {
    {"done", RunEnd::kDone}, {"cancelled", RunEnd::kCancelled}, {"signal", RunEnd::kSignal}};

// Matches against StayReasonKey, so the words are not spelled out a second time here. kNone is not
// in the list: a file that stayed must say why.
std::optional<StayReason> ReasonOf(const std::optional<std::string>& key) {
  if (!key) return std::nullopt;
  for (StayReason reason :
       {StayReason::kNoTrash, StayReason::kTrashNotOwn, StayReason::kPermissionDenied,
        StayReason::kReadOnly, StayReason::kInUse, StayReason::kNoSpace, StayReason::kOther})
    if (*key == StayReasonKey(reason)) return reason;
  return std::nullopt;
}

}  // namespace

std::optional<RecordedRun> ParseRunLine(std::string_view text) {
  using namespace RecordJson;
  const auto line = ObjectOf(text, "run");
  // Number gives an optional, so a missing version differs from 1 as well and is refused.
  if (!line || Number(*line, QStringLiteral("version")) != 1) return std::nullopt;
  RecordedRun run;
  const auto id = String(*line, QStringLiteral("id"));
  const auto began = String(*line, QStringLiteral("began"));
  const auto via = OneOf(String(*line, QStringLiteral("via")), kVias);
  const auto path = Bytes(*line, QStringLiteral("path"));
  const auto folderOnly = OneOf(String(*line, QStringLiteral("scope")), kScopes);
  const auto toTrash = OneOf(String(*line, QStringLiteral("mode")), kModes);
  const QJsonValue extensions = line->value(QStringLiteral("extensions"));
  if (!id || !began || !via || !path || !IsAbsolute(*path) || !folderOnly || !toTrash ||
      !extensions.isArray())
    return std::nullopt;
  // One pattern that is not a string refuses the whole line; it is not skipped.
  for (const QJsonValue& pattern : extensions.toArray()) {
    if (!pattern.isString()) return std::nullopt;
    run.extensions.push_back(pattern.toString().toStdString());
  }
  run.id = *id;
  run.began = *began;
  run.via = *via;
  run.path = *path;
  run.folderOnly = *folderOnly;
  run.toTrash = *toTrash;
  return run;
}

std::optional<RecordedEnd> ParseEndLine(std::string_view text) {
  using namespace RecordJson;
  const auto line = ObjectOf(text, "end");
  if (!line) return std::nullopt;
  const auto ended = String(*line, QStringLiteral("ended"));
  const auto end = OneOf(String(*line, QStringLiteral("how")), kEnds);
  const auto removed = Number(*line, QStringLiteral("removed"));
  const auto stayed = Number(*line, QStringLiteral("stayed"));
  const auto folders = Number(*line, QStringLiteral("folders"));
  if (!ended || !end || !removed || !stayed || !folders) return std::nullopt;
  // Filled by position, in the order of RecordedEnd's members; the 0 is the signal, set below only
  // for a run that a signal ended.
  RecordedEnd result{*ended,
                     *end,
                     0,
                     static_cast<std::size_t>(*removed),
                     static_cast<std::size_t>(*stayed),
                     static_cast<std::size_t>(*folders)};
  if (*end == RunEnd::kSignal) {
    const auto signal = Number(*line, QStringLiteral("signal"));
    // Number has already refused negative values, so 1 to 64 is what passes.
    if (!signal || *signal == 0 || *signal > 64) return std::nullopt;
    result.signal = static_cast<int>(*signal);
  }
  return result;
}

std::optional<RecordedFolder> ParseFolderLine(std::string_view text, bool toTrash) {
  using namespace RecordJson;
  const auto line = ObjectOf(text, "folder");
  if (!line) return std::nullopt;
  RecordedFolder folder;
  const auto path = Bytes(*line, QStringLiteral("path"));
  if (!path || !IsAbsolute(*path)) return std::nullopt;
  folder.path = *path;
  // Files removed for good have nothing to put back, so start, below and identity stay at their
  // defaults.
  if (!toTrash) return folder;
  // Where the undo puts the files back, which must be where they came from.
  const auto start = Bytes(*line, QStringLiteral("start"));
  const auto below = Bytes(*line, QStringLiteral("below"));
  const auto identity = Identity(*line, QStringLiteral("id"));
  if (!start || !IsAbsolute(*start) || !below || !IsPlainBelow(*below) || !identity)
    return std::nullopt;
  // With start "/srv" and below "a/b" the folder's path must be "/srv/a/b"; any other path refuses
  // the line.
  const std::string joined =
      below->empty() ? *start : NormalizeFolderPath(JoinPath(*start, *below));
  // The start must already be in normal form, as UndoRuns::Add groups by its exact text.
  if (NormalizeFolderPath(*start) != *start || joined != folder.path) return std::nullopt;
  folder.start = *start;
  folder.below = *below;
  folder.identity = *identity;
  return folder;
}

// Tries the line as "removed" and then as "stayed"; a line of neither type gives nothing, which
// lets Next go on to the other kinds.
std::optional<RecordedFile> ParseFileLine(std::string_view text, bool toTrash) {
  using namespace RecordJson;
  std::optional<QJsonObject> line = ObjectOf(text, "removed");
  RecordedFile file;
  if (!line) {
    line = ObjectOf(text, "stayed");
    if (!line) return std::nullopt;
    file.removed = false;
    const auto reason = ReasonOf(String(*line, QStringLiteral("reason")));
    if (!reason) return std::nullopt;
    file.reason = *reason;
  }
  const auto name = Bytes(*line, QStringLiteral("name"));
  if (!name || !IsPlainName(*name)) return std::nullopt;
  file.name = *name;
  // Only a file moved to the trash has a place in it; for the others the trash fields stay empty.
  if (!file.removed || !toTrash) return file;
  const auto trash = Bytes(*line, QStringLiteral("trash"));
  const auto entry = Bytes(*line, QStringLiteral("entry"));
  const auto identity = Identity(*line, QStringLiteral("id"));
  // The entry has to be a plain name, so that it cannot lead out of the trash folder.
  if (!trash || !IsAbsolute(*trash) || !entry || !IsPlainName(*entry) || !identity)
    return std::nullopt;
  file.trashFolder = *trash;
  file.trashEntry = *entry;
  file.identity = *identity;
  return file;
}

// Opens the file, checks it and reads its first line, so Run() is filled once Trouble() is kNone.
// After a failure no descriptor is held, and Next and ReadEndOnly give nothing.
RunRecordReader::RunRecordReader(int folderFd, std::string_view id) {
  // The id becomes a file name, so its form is checked before the open: digits and dashes pass, a
  // slash or ".." does not.
  if (!IsRecordName(RecordFileName(id))) {
    Fail(RecordTrouble::kNotThere);
    return;
  }
  // Not blocking: a FIFO put in a record's place must not hang the reader.
  fd_ = UniqueFd(
      openat(folderFd, RecordFileName(id).c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
  if (!fd_) {
    // With O_NOFOLLOW a link in the record's place fails with ELOOP, which is reported as not the
    // user's own.
    Fail(errno == ENOENT  ? RecordTrouble::kNotThere
         : errno == ELOOP ? RecordTrouble::kNotOwn
                          : RecordTrouble::kUnreadable);
    return;
  }
  // Asks the open descriptor, not the name, so the checks hold for the very file that is read.
  struct stat st;
  if (fstat(fd_.Get(), &st) != 0) {
    Fail(RecordTrouble::kUnreadable);
    return;
  }
  // Another user's record, or one others may write, could send the undo
  // anywhere.
  if (!S_ISREG(st.st_mode) || st.st_uid != geteuid() || (st.st_mode & 022) != 0) {
    Fail(RecordTrouble::kNotOwn);
    return;
  }
  std::string_view line;
  if (!NextLine(line)) {
    // NextLine also returns false, with no trouble set, for an empty file or one without a
    // newline; a trouble it did set is kept.
    if (trouble_ == RecordTrouble::kNone) Fail(RecordTrouble::kNotARecord);
    return;
  }
  std::optional<RecordedRun> run = ParseRunLine(line);
  // The id in the line must be the one in the file name, so a record renamed to another id is
  // refused.
  if (!run || run->id != id) {
    Fail(RecordTrouble::kNotARecord);
    return;
  }
  run_ = std::move(*run);
}

// Dropping the descriptor is what stops all further reading, as NextLine gives up without one.
// Returns false so that a caller can fail and return in one statement.
bool RunRecordReader::Fail(RecordTrouble trouble) {
  trouble_ = trouble;
  fd_.Reset();
  return false;
}

// Gives the next line without its newline, as a view into buffer_ that holds only until the next
// call, which may move or erase the bytes. start_ is the first byte not yet handed out.
bool RunRecordReader::NextLine(std::string_view& line) {
  if (!fd_) return false;
  for (;;) {
    const std::size_t end = buffer_.find('\n', start_);
    if (end != std::string::npos) {
      line = std::string_view(buffer_).substr(start_, end - start_);
      start_ = end + 1;
      ++lineNumber_;
      return true;
    }
    if (buffer_.size() - start_ > kMaxLine) {
      // Counted before failing, so that the line number is that of the overlong line.
      ++lineNumber_;
      return Fail(RecordTrouble::kBadLine);
    }
    if (eof_) return false;  // nothing, or a last line the run never finished
    // Drops the lines handed out before the buffer grows. With 300 bytes left over it becomes 300
    // + 1048576 long, and is cut back after the read to what really came.
    buffer_.erase(0, start_);
    start_ = 0;
    const std::size_t had = buffer_.size();
    buffer_.resize(had + kReadBytes);
    ssize_t n;
    do {
      n = read(fd_.Get(), buffer_.data() + had, kReadBytes);
    } while (n < 0 && errno == EINTR);
    if (n < 0) {
      buffer_.resize(had);
      return Fail(RecordTrouble::kUnreadable);
    }
    buffer_.resize(had + static_cast<std::size_t>(n));
    // No return yet: the next round finds no newline in what is left and stops at the eof_ test.
    if (n == 0) eof_ = true;
  }
}

// False means the end or a failure, and Trouble() tells which. `folder` points at the reader's own
// folder_, which a later call overwrites, so a caller that needs it longer must copy it.
bool RunRecordReader::Next(RecordedFolder const*& folder, RecordedFile& file) {
  std::string_view line;
  while (!end_ && NextLine(line)) {
    // A file line before any folder line is not taken: it falls through to the two parsers below,
    // matches neither type and ends as a bad line.
    if (std::optional<RecordedFile> parsed = ParseFileLine(line, run_.toTrash);
        parsed && inFolder_) {
      file = std::move(*parsed);
      folder = &folder_;
      return true;
    }
    if (std::optional<RecordedFolder> parsed = ParseFolderLine(line, run_.toTrash)) {
      folder_ = std::move(*parsed);
      inFolder_ = true;
      continue;
    }
    // Once set, this stops the loop. A record cut short runs out in NextLine instead, which leaves
    // end_ empty and is no trouble.
    end_ = ParseEndLine(line);
    if (!end_) return Fail(RecordTrouble::kBadLine);
  }
  // Nothing may follow the last line.
  if (end_ && NextLine(line)) return Fail(RecordTrouble::kBadLine);
  return false;
}

// Looks at the file's tail alone, with pread, so the position that NextLine reads from does not
// move.
std::optional<RecordedEnd> RunRecordReader::ReadEndOnly() {
  if (!fd_) return std::nullopt;
  constexpr off_t kTail = 4096;
  struct stat st;
  if (fstat(fd_.Get(), &st) != 0) return std::nullopt;
  // A file of 10000 bytes is read from 5904, one of 3000 from its start.
  const off_t from = st.st_size > kTail ? st.st_size - kTail : 0;
  std::string tail(static_cast<std::size_t>(st.st_size - from), '\0');
  const ssize_t n = pread(fd_.Get(), tail.data(), tail.size(), from);
  // An empty file gives 0 here, so back() below has a character to look at.
  if (n <= 0) return std::nullopt;
  tail.resize(static_cast<std::size_t>(n));
  // Without a closing newline the last line was never finished, and the run has no end to report.
  if (tail.back() != '\n') return std::nullopt;
  tail.pop_back();
  const std::size_t lineStart = tail.rfind('\n');
  // No newline in a tail that starts inside the file means that the last line began before it and
  // is only partly here.
  if (lineStart == std::string::npos && from != 0) return std::nullopt;
  return ParseEndLine(
      std::string_view(tail).substr(lineStart == std::string::npos ? 0 : lineStart + 1));
}
