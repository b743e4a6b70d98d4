#include "app/commandline/TerminalMessages.h"

#include <QStringList>

#include "app/commandline/ErrorOutput.h"
#include "util/CommandLineTexts.h"

namespace {

// `whole`: the line is matched only by a text without a part (the part of
// another, a reason), so that a path is never taken for a text.
QString LineOnTerminal(const QString& line, bool japanese, bool whole = false) {
  using CommandLineTexts::kWindowTexts;
  for (const auto& known : kWindowTexts) {
    const QString& said = japanese ? known.terminal.japanese : known.terminal.english;
    const qsizetype hole = known.window.indexOf(QStringLiteral("%1"));
    if (hole < 0) {
      if (line == known.window) return said;
      continue;
    }
    if (whole) continue;
    // A text with a part of its own: what stands around the part must match.
    const QString before = known.window.left(hole);
    const QString after = known.window.mid(hole + 2);
    if (line.size() > before.size() + after.size() && line.startsWith(before) &&
        line.endsWith(after)) {
      const QString part = line.mid(before.size(), line.size() - before.size() - after.size());
      return said.arg(LineOnTerminal(part, japanese, true));
    }
  }
  return line;
}

}  // namespace

QString OnTerminal(const QString& windowText, bool japanese) {
  QStringList lines = windowText.split(QStringLiteral("\r\n"));
  // A text that ends in a line break has no empty line after it.
  if (lines.size() > 1 && lines.back().isEmpty()) lines.removeLast();
  for (QString& line : lines) line = LineOnTerminal(line, japanese);
  return lines.join(u'\n');
}

MsgAnswer TerminalMessages::Show(const QString& text, MsgStyle style) {
  errors_.Message(OnTerminal(text, japanese_));
  return style.buttons == MsgButtons::kYesNo ? MsgAnswer::kNo : MsgAnswer::kOk;
}
