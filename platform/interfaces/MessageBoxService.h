#pragma once

#include <QString>
#include <QStringList>

// Modal message boxes as the program asks for them: a text and a style, no
// title (every box carries the application title). A style is an icon and
// the buttons.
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

// A question about a path from outside the window, which anyone who can
// name a folder can make the window ask. The path, shown as it is, stands on
// a line of its own, shortened in its middle to fit the box; the question
// follows on its own line, and what would be done (the scope, the mode) on
// lines of their own below, none of which a name can reach; the whole path
// is in the details.
struct PathQuestion {
  QString before;     // the path's line, before the path
  QString shownPath;  // the path as ShownName shows it
  QString after;      // the path's line, after the path
  QString question;   // the line below it
  QStringList facts;  // the lines below that
  QString details;    // what the box's details hold

  // The question as one text, for a box that lays out no parts.
  QString Text() const {
    const QString crLf = QStringLiteral("\r\n");
    return before + shownPath + after + crLf + question + crLf + facts.join(crLf);
  }
};

class MessageBoxService {
 public:
  virtual ~MessageBoxService() = default;
  // Shows the box and returns when it has been closed, with the button pressed.
  virtual MsgAnswer Show(const QString& text, MsgStyle style) = 0;
  // Asks the question with Yes and No, and returns when it has been answered;
  // only a deliberate Yes (its button, or its access key) answers Yes.
  virtual MsgAnswer Ask(const PathQuestion& question) {
    return Show(question.Text(), MsgIcon::kQuestion | MsgButtons::kYesNo);
  }
  // Closes the box that is open, if one is, as if No (or OK) was pressed:
  // what it asked about has gone away.
  virtual void CloseOpenBox() {}
};
