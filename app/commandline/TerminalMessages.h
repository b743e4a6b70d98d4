#pragma once

#include <QString>

#include "platform/interfaces/MessageBoxService.h"

class ErrorOutput;

// The window's message boxes for a run without a window: each text goes to
// standard error in the terminal's language, a line for each of its lines,
// and nothing waits for an answer. A question is answered No, so nothing
// that asks first ever happens unasked.
class TerminalMessages : public MessageBoxService {
 public:
  TerminalMessages(ErrorOutput& errors, bool japanese) : errors_(errors), japanese_(japanese) {}
  MsgAnswer Show(const QString& text, MsgStyle style) override;

 private:
  ErrorOutput& errors_;
  const bool japanese_;
};

// A text of the window (lines between CR LF) as the command line says it:
// each line that is one of the window's known texts in the terminal's
// language, the others (paths) as they are; lines between LF.
QString OnTerminal(const QString& windowText, bool japanese);
