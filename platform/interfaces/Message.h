// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <concepts>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "platform/interfaces/MessageId.h"

// A file's name or path as its bytes, which need not be text at all.
struct NameBytes {
  std::string bytes;
  bool operator==(const NameBytes&) const = default;
};

// What one message says, not yet in words: its id, the arguments that go in
// its %1, %2, ... in that order, and the lines that follow it. It is put
// into words once, in the language of the place that shows it
// (platform/messages/MessageText.h).
class Message {
 public:
  // Not explicit: a message without arguments is its id.
  Message(MessageId id) : id_(id) {}

  template <std::integral Number>
  Message& With(Number number) {
    arguments_.emplace_back(static_cast<long long>(number));
    return *this;
  }
  Message& With(NameBytes name) {
    arguments_.emplace_back(std::move(name));
    return *this;
  }
  // A text from outside the program's own words (what the user typed, the
  // system's word for an error): shown as it is.
  Message& With(QString text) {
    arguments_.emplace_back(std::move(text));
    return *this;
  }
  // Another message, in the same language: a reason, a scope.
  Message& With(Message part) {
    arguments_.emplace_back(Part{std::make_shared<const Message>(std::move(part))});
    return *this;
  }
  // A line after this message's lines.
  Message& Then(Message line) {
    lines_.push_back(std::move(line));
    return *this;
  }

  struct Part {
    std::shared_ptr<const Message> message;
    bool operator==(const Part& other) const;
  };
  using Argument = std::variant<long long, NameBytes, QString, Part>;

  // The same message: the same id, arguments (a part compared as the
  // message it is) and lines.
  friend bool operator==(const Message& a, const Message& b) {
    return a.id_ == b.id_ && a.arguments_ == b.arguments_ && a.lines_ == b.lines_;
  }

  MessageId Id() const { return id_; }
  const std::vector<Argument>& Arguments() const { return arguments_; }
  const std::vector<Message>& Lines() const { return lines_; }

 private:
  MessageId id_;
  std::vector<Argument> arguments_;
  std::vector<Message> lines_;
};

inline bool Message::Part::operator==(const Part& other) const {
  return *message == *other.message;
}

// A line, or a caption, that is only a name.
inline Message NameLine(std::string bytes) {
  return Message(MessageId::kAsItIs).With(NameBytes{std::move(bytes)});
}
