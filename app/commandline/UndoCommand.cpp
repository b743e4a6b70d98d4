// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/commandline/ErrorOutput.h"
#include "app/commandline/RecordCommands.h"
#include "app/commandline/RecordTrouble.h"
#include "app/commandline/TerminalMessages.h"
#include "cleaning/TrashRunUndo.h"
#include "cleaning/record/RecordFolder.h"
#include "cleaning/record/RecordedUndo.h"
#include "platform/files/FileListing.h"
#include "platform/files/PosixFileSystem.h"
#include "platform/interfaces/CleaningRunView.h"
#include "platform/interfaces/EventPump.h"

namespace {

// The window as the undo sees it, on a terminal: nothing to lock, nothing
// to lift, and the line the status bar would show goes to standard error.
class TerminalUndoView : public CleaningRunView {
 public:
  TerminalUndoView(FileSystem& fs, ErrorOutput& errors, Language language)
      : list_(fs), errors_(errors), language_(language) {}
  bool FolderOnlyChosen() const override { return false; }
  bool RecycleChosen() const override { return true; }
  void SetBusy(bool) override {}
  void SetCaption(const Message&) override {}
  void SetTopmost(bool) override {}
  void ShowRunOutcome(const Message& line) override {
    errors_.Message(OnTerminal(line, language_));
  }
  FileListing& File1() override { return list_; }

 private:
  FileListing list_;
  ErrorOutput& errors_;
  const Language language_;
};

// Nothing waits for events without a window.
class NoEvents : public EventPump {
 public:
  void Pump() override {}
};

// The undo's messages on the terminal; any of them says a file did not
// come back.
class CountedMessages : public TerminalMessages {
 public:
  using TerminalMessages::TerminalMessages;
  MsgAnswer Show(const Message& message, MsgStyle style) override {
    ++shown;
    return TerminalMessages::Show(message, style);
  }
  int shown = 0;
};

}  // namespace

int UndoRun(const std::optional<std::string>& given, ErrorOutput& errors, Language language) {
  const UniqueFd folder = OpenRecordFolder(/*make=*/false);
  const std::string id = given ? *given : folder ? LastTrashRunId(folder.Get()) : std::string();
  if (id.empty()) {
    errors.Message(OnTerminal(MessageId::kNoTrashRun, language));
    return 2;
  }
  const RecordedUndo undo = UndoOfRecord(folder ? folder.Get() : -1, id);
  const NameBytes shown{id};
  if (undo.trouble != RecordTrouble::kNone) {
    errors.Message(OnTerminal(RecordTroubleMessage(undo.trouble, undo.line, id), language));
    return 2;
  }
  if (!undo.toTrash) {
    errors.Message(OnTerminal(Message(MessageId::kNotATrashRun).With(shown), language));
    return 2;
  }
  if (undo.files == 0) {
    errors.Message(OnTerminal(Message(MessageId::kNothingLeft).With(shown), language));
    return 2;
  }
  PosixFileSystem fs;
  TerminalUndoView view(fs, errors, language);
  CountedMessages messages(errors, language);
  NoEvents pump;
  bool allBack = true;
  // A run of several paths put back from each of its start folders in turn.
  for (const auto& run : undo.runs) {
    TrashRunUndo putBack(view, messages, pump, fs);
    putBack.Remember(run);
    putBack.Undo();
    if (putBack.Offered() || messages.shown != 0) allBack = false;
  }
  return allBack ? 0 : 1;
}
