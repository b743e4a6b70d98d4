#pragma once

#include <QString>

// Modal message boxes as the program asks for them: a text and a style, no
// title (every box carries the application title). The values are the
// platform's message-box values; its style is the sum of the two.
enum class MsgButtons : int { kOk = 0, kYesNo = 4 };
enum class MsgIcon : int {
  kNone = 0,
  kCritical = 16,
  kQuestion = 32,
  kExclamation = 48,
  kInformation = 64,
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

// A question with Yes and No, as the platform's style sums them:
// MsgIcon::kQuestion | MsgButtons::kYesNo.
constexpr MsgStyle operator|(MsgIcon icon, MsgButtons buttons) { return {icon, buttons}; }

// The button a box was closed with; a Yes/No box answers Yes or No, any
// other box OK.
enum class MsgAnswer : int { kOk = 1, kYes = 6, kNo = 7 };

class MessageBoxService {
 public:
  virtual ~MessageBoxService() = default;
  // Shows the box and returns when it has been closed, with the button pressed.
  virtual MsgAnswer Show(const QString& text, MsgStyle style) = 0;
  // Closes the box that is open, if one is, as if No (or OK) was pressed:
  // what it asked about has gone away.
  virtual void CloseOpenBox() {}
};
