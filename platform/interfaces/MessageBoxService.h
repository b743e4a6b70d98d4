#pragma once

#include <QString>

// Modal message boxes as the program asks for them: a text and a style, no
// title (every box carries the application title). The style is the sum of
// an icon value and a button value; a Yes/No box answers Yes or No.
namespace MsgStyle {
inline constexpr int kOkOnly = 0;
inline constexpr int kYesNo = 4;
inline constexpr int kCritical = 16;
inline constexpr int kQuestion = 32;
inline constexpr int kExclamation = 48;
inline constexpr int kInformation = 64;
}  // namespace MsgStyle

namespace MsgAnswer {
inline constexpr int kOk = 1;
inline constexpr int kYes = 6;
inline constexpr int kNo = 7;
}  // namespace MsgAnswer

class MessageBoxService {
 public:
  virtual ~MessageBoxService() = default;
  // Shows the box and returns when it has been closed, with the button pressed.
  virtual int Show(const QString& text, int style) = 0;
};
