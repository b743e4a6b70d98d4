// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/messages/MessageText.h"

#include <QLocale>
#include <type_traits>

#include "platform/interfaces/Message.h"
#include "platform/messages/Wording.h"
#include "platform/text/ShownName.h"

namespace {

// Puts a Message into words by walking it as a tree. MessageText words the message itself through
// OneLine, then calls itself for the lines that follow. OneLine fills the wording's placeholders
// through ArgumentText, which comes back to OneLine for a part, so the language picked by the
// caller holds at each depth.
QString OneLine(const Message& message, Language language);

QString ArgumentText(const Message::Argument& argument, Language language) {
  return std::visit(
      [language](const auto& value) -> QString {
        using T = std::decay_t<decltype(value)>;
        // The last branch takes a Part and words it with OneLine, so lines added to that part by
        // Then() do not show.
        if constexpr (std::is_same_v<T, long long>)
          return QString::number(value);
        else if constexpr (std::is_same_v<T, NameBytes>)
          return ShownName(value.bytes);
        else if constexpr (std::is_same_v<T, QString>)
          return value;
        else
          return OneLine(*value.message, language);
      },
      argument);
}

// The wording with each %N replaced by the Nth argument, in one pass, so
// that a %N inside an argument stays as it is.
QString OneLine(const Message& message, Language language) {
  const Wording& wording = WordingOf(message.Id());
  const std::u16string_view words =
      language == Language::kJapanese ? wording.japanese : wording.english;
  const auto& arguments = message.Arguments();
  QString text;
  for (std::size_t i = 0; i < words.size(); ++i) {
    const char16_t c = words[i];
    // One digit is read: "%12" is the first argument followed by "2". A % before anything but 1 to
    // 9, or at the end, stays as text.
    if (c == u'%' && i + 1 < words.size() && words[i + 1] >= u'1' && words[i + 1] <= u'9') {
      const auto index = static_cast<std::size_t>(words[i + 1] - u'1');
      // A placeholder without its argument leaves nothing behind.
      if (index < arguments.size()) text += ArgumentText(arguments[index], language);
      ++i;
      continue;
    }
    text += QChar(c);
  }
  return text;
}

}  // namespace

QString MessageText(const Message& message, Language language, QStringView lineBreak) {
  QString text = OneLine(message, language);
  for (const Message& line : message.Lines()) {
    text += lineBreak;
    // Depth first: A with lines B (itself followed by C) and D reads A, B, C, D, with no break
    // after D.
    text += MessageText(line, language, lineBreak);
  }
  return text;
}

QString InWindow(const Message& message) {
  return MessageText(message, Language::kJapanese, u"\r\n");
}

QString OnTerminal(const Message& message, Language language) {
  return MessageText(message, language, u"\n");
}

Language TerminalLanguage() {
  return QLocale::system().language() == QLocale::Japanese ? Language::kJapanese
                                                           : Language::kEnglish;
}
