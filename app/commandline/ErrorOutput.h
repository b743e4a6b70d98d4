#pragma once

#include <QString>
#include <mutex>

// Standard error of the command line: whole messages, each line after the
// program's name. Every thread writes through it, so that no two messages
// mix.
class ErrorOutput {
 public:
  // A message of one line or more (LF between them).
  void Message(const QString& text);

 private:
  std::mutex mutex_;
};
