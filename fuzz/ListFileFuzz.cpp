// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

// Feeds arbitrary bytes to the list file reader, alone and as start-up
// reads bak.lst, and to the registration, as a person types into Text1 and
// presses Enter. Whatever the bytes, nothing may crash or upset a sanitizer,
// and:
// - the reader's entries hold no TAB and no unreadable byte, and the text
//   written from them reads back to the same entries;
// - the list that loads is saved, and the saved file loads back to the same
//   list and saves to the same bytes again;
// - every entry that the registration let in can be saved.
// The first byte chooses the way in: even, the bytes are the list file;
// odd, they are lines typed one after another.

#include <QCoreApplication>
#include <QEvent>
#include <QString>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/session/SessionWindow.h"
#include "extensions/ExtensionList.h"
#include "extensions/ExtensionListFile.h"
#include "extensions/ExtensionRegistration.h"
#include "platform/files/PosixFileSystem.h"
#include "platform/interfaces/EventPump.h"
#include "platform/interfaces/KeyCodes.h"
#include "platform/interfaces/MessageBoxService.h"
#include "platform/messages/MessageText.h"
#include "platform/text/AnsiCodePage.h"
#include "support/ScriptedWindow.h"

namespace {

// The program's folder holds nothing but bak.lst, kept in memory.
class MemoryFileSystem : public PosixFileSystem {
 public:
  static constexpr const char* kFolder = "/baksweep-fuzz";
  bool Exists(const std::string& path, AttributeMask) const override {
    return IsList(path) && list;
  }
  bool IsFolder(const std::string& path) const override { return path == kFolder; }
  bool IsWritableFolder(const std::string& path) const override { return path == kFolder; }
  bool CreateFolders(const std::string&) override { return false; }
  std::string ProgramFolder() const override { return kFolder; }
  std::string UserConfigFolder() const override { return {}; }
  std::optional<std::vector<std::string>> ListFiles(const std::string&) const override {
    return std::nullopt;
  }
  std::optional<std::vector<std::string>> ListSubfolders(const std::string&) const override {
    return std::nullopt;
  }
  std::unique_ptr<FolderHandle> OpenFolder(const std::string&) const override { return nullptr; }
  bool ReadFile(const std::string& path, std::string& bytes, std::size_t) const override {
    if (!IsList(path) || !list) return false;
    bytes = *list;
    return true;
  }
  bool ReplaceFile(const std::string& path, const std::string& bytes) override {
    if (!IsList(path)) return false;
    list = bytes;
    return true;
  }

  // A list kept aside leaves the program's folder; only bak.lst is looked at.
  std::string KeepAside(const std::string& path, const std::string& suffix) override {
    if (!IsList(path) || !list) return {};
    list.reset();
    return path + suffix;
  }
  bool IsWritableFile(const std::string& path) const override { return IsList(path) && list; }

  std::optional<std::string> list;

 private:
  static bool IsList(const std::string& path) { return path == std::string(kFolder) + "/bak.lst"; }
};

// Answers Yes or No from the input's own bytes; notes a failed save.
class AnsweringBoxes : public MessageBoxService {
 public:
  MsgAnswer Show(const Message& message, MsgStyle style) override {
    if (message.Id() == MessageId::kListNotSaved) saveFailed = true;
    if (style.buttons != MsgButtons::kYesNo) return MsgAnswer::kOk;
    const bool yes = answers.empty() || (answers[next++ % answers.size()] & 1);
    return yes ? MsgAnswer::kYes : MsgAnswer::kNo;
  }
  std::string answers;
  std::size_t next = 0;
  bool saveFailed = false;
};

class NoPump : public EventPump {
 public:
  void Pump() override {}
};

using Entries = std::vector<ExtensionList::Entry>;

// What must hold, or the fuzzer is told of a fault.
void Require(bool holds) {
  if (!holds) __builtin_trap();
}

// The reader alone: what it reads holds neither a TAB nor a byte the code
// page could not read, and the text written from it reads back the same.
void ReadAlone(const std::string& bytes) {
  const std::optional<QString> text = FromAnsiCodePage(bytes);
  if (!text) return;
  const Entries entries = ListFileEntries(*text);
  for (const ExtensionList::Entry& entry : entries)
    Require(!entry.text.contains(QLatin1Char('\t')) &&
            !entry.text.contains(QChar(QChar::ReplacementCharacter)));
  Require(ListFileEntries(ListFileText(entries)) == entries);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  static int argc = 1;
  static char name[] = "list_file_fuzz";
  static char* argv[] = {name, nullptr};
  static QCoreApplication app(argc, argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const bool typed = data[0] & 1;
  const std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);

  MemoryFileSystem fs;
  AnsweringBoxes boxes;
  boxes.answers = bytes;
  NoPump pump;
  if (!typed) {
    fs.list = bytes;
    ReadAlone(bytes);
  }

  Entries first;
  {
    SessionWindow<ScriptedWindow> shown({boxes, pump, fs});
    ScriptedWindow& form = shown.window;
    shown.session.Load();
    if (typed) {
      // One line a text, as the list file's code page or as UTF-8 by turns;
      // an empty line presses Delete on the first entry.
      std::size_t start = 0;
      for (int line = 0; start <= bytes.size() && line < 64; ++line) {
        std::size_t end = bytes.find('\n', start);
        if (end == std::string::npos) end = bytes.size();
        const std::string piece = bytes.substr(start, end - start);
        start = end + 1;
        if (piece.empty()) {
          form.Controls().List1->Pick(0);
          shown.session.Registration().List1_KeyDown(Key::kDelete, ShiftState::kNone);
          continue;
        }
        const std::optional<QString> ansi = FromAnsiCodePage(piece);
        shown.session.Registration().RegisterExtension(line % 2 && ansi ? *ansi
                                                                        : QString::fromUtf8(piece));
      }
    }
    first = shown.session.Extensions().Entries();
    form.close();
  }
  // Whatever entered through the registration can be saved.
  Require(!boxes.saveFailed && fs.list.has_value());
  const std::string saved = *fs.list;

  {
    SessionWindow<ScriptedWindow> shown({boxes, pump, fs});
    ScriptedWindow& form = shown.window;
    shown.session.Load();
    // An emptied list is saved as such, and the next start offers the
    // defaults again.
    const Entries defaults = {{QStringLiteral("bak"), true}, {QStringLiteral("xlk"), true}};
    Require(shown.session.Extensions().Entries() == (first.empty() ? defaults : first));
    form.close();
  }
  Require(!boxes.saveFailed && (first.empty() || fs.list == saved));
  // What the windows left for the event loop (deferred deletes among it) is
  // handled here, as the program's own loop would, so memory stays flat.
  QCoreApplication::sendPostedEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  return 0;
}
