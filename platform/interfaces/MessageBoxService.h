// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "platform/interfaces/Message.h"

// Modal message boxes as the program asks for them: a message and a style,
// no title (every box carries the application title). A style is an icon
// and the buttons.
enum class MsgButtons { kOk, kYesNo };
enum class MsgIcon {
  kNone,
  kCritical,
  kQuestion,
  kExclamation,
  kInformation,
};

struct MsgStyle {
  // Not explicit: an icon alone (with an OK button) or buttons alone (with
  // no icon) is a style wherever a style is asked for.
  constexpr MsgStyle(MsgIcon icon = MsgIcon::kNone, MsgButtons buttons = MsgButtons::kOk)
      : icon(icon), buttons(buttons) {}
  constexpr MsgStyle(MsgButtons buttons) : icon(MsgIcon::kNone), buttons(buttons) {}
  bool operator==(const MsgStyle&) const = default;

  MsgIcon icon;
  MsgButtons buttons;
};

// An icon with buttons, as a box is asked for:
// MsgIcon::kQuestion | MsgButtons::kYesNo is a question with Yes and No.
constexpr MsgStyle operator|(MsgIcon icon, MsgButtons buttons) { return {icon, buttons}; }

// The button a box was closed with; a Yes/No box answers Yes or No, any
// other box OK.
enum class MsgAnswer { kOk, kYes, kNo };

// How far the count of what a question is about has come.
struct QuestionCount {
  Message line = Message(MessageId::kAskCounting).With(0).With(0);  // the count as it stands
  std::vector<std::string> listed;  // the files counted, as bytes (the first of them)
  std::size_t more = 0;             // the files counted beyond those listed
  bool done = false;                // nothing more will come
  bool answerable = false;  // Yes may be given: the count is done, or has gone on long enough
  bool operator==(const QuestionCount&) const = default;
};

// A question about a path from outside the window, which anyone who can
// name a folder can make the window ask. The path, shown as it is, stands on
// a line of its own, shortened in its middle to fit the box; the question
// follows on its own line, and what would be done (the scope, the mode) on
// lines of their own below, none of which a name can reach; the whole path
// is in the details.
struct PathQuestion {
  std::string path;            // the path's bytes, whole in the details
  MessageId pathLine;          // the path's line, the path its argument
  Message question;            // the line below it
  std::vector<Message> facts;  // the lines below that
  // What the answer would remove, counted while the box shows: looked at
  // every tenth of a second or so until it is done. None, nothing counted.
  std::function<QuestionCount()> count;

  // The question as one message, for a box that lays out no parts.
  Message AsOneMessage() const {
    Message whole = Message(pathLine).With(NameBytes{path});
    whole.Then(question);
    for (const Message& fact : facts) whole.Then(fact);
    return whole;
  }
};

class MessageBoxService {
 public:
  virtual ~MessageBoxService() = default;
  // Shows the box, with the message in the words of the place that shows it,
  // and returns when it has been closed, with the button pressed.
  virtual MsgAnswer Show(const Message& message, MsgStyle style) = 0;
  // Asks the question with Yes and No, and returns when it has been answered;
  // only a deliberate Yes (its button, or its access key) answers Yes.
  // A box that lays out no parts asks once the count is done, with its line.
  virtual MsgAnswer Ask(const PathQuestion& question) {
    Message whole = question.AsOneMessage();
    if (question.count) {
      QuestionCount count = question.count();
      for (; !count.done; count = question.count())
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
      whole.Then(count.line);
    }
    return Show(whole, MsgIcon::kQuestion | MsgButtons::kYesNo);
  }
  // Closes the box that is open, if one is, as if No (or OK) was pressed:
  // what it asked about has gone away.
  virtual void CloseOpenBox() {}
};
