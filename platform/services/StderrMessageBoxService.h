#pragma once

#include <QString>

#include "platform/interfaces/MessageBoxService.h"

// Boxes for a program without a window: the text goes to standard error, one
// line after the program's name, and nothing waits for an answer. A question
// is answered No, so nothing that asks first ever happens unasked.
class StderrMessageBoxService : public MessageBoxService {
 public:
  explicit StderrMessageBoxService(QString programName) : programName_(std::move(programName)) {}
  int Show(const QString& text, int style) override;

 private:
  QString programName_;
};
