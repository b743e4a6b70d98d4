#pragma once

#include <QString>

// The box for a new extension (Text1) as the logic sees it.
class TextInputView {
 public:
  virtual ~TextInputView() = default;
  virtual QString Text() const = 0;
  virtual void SetText(const QString& text) = 0;
};
