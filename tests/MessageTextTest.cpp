// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QChar>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <cstddef>
#include <string>

#include "platform/interfaces/Message.h"
#include "platform/messages/MessageText.h"
#include "platform/messages/Wording.h"

namespace {

// Builds a QString from one UTF-16 wording, so that the table test can trim, scan and match it.
// The length goes along because a string view need not end in a zero.
QString Words(std::u16string_view words) {
  return QString::fromUtf16(words.data(), static_cast<qsizetype>(words.size()));
}

// Collects the distinct markers %1 to %9 in a wording. A set drops order and repeats: "%2 %1 %1"
// gives the same holes as "%1 %2", so each language may order its arguments as its grammar wants.
QSet<QString> Holes(const QString& words) {
  QSet<QString> holes;
  const QRegularExpression hole(QStringLiteral("%[1-9]"));
  for (auto it = hole.globalMatch(words); it.hasNext();) holes.insert(it.next().captured());
  return holes;
}

bool HasJapanese(const QString& text) {
  for (const QChar c : text) {
    const QChar::Script script = c.script();
    // The script alone is not enough: marks such as 。 and 『 belong to no Japanese script, so their
    // blocks are tested by range. U+3000 to U+303F holds those two, U+FF00 to U+FFEF the
    // full-width and half-width forms such as ？ (U+FF1F).
    if (script == QChar::Script_Hiragana || script == QChar::Script_Katakana ||
        script == QChar::Script_Han || (c.unicode() >= 0x3000 && c.unicode() <= 0x303F) ||
        (c.unicode() >= 0xFF00 && c.unicode() <= 0xFFEF))
      return true;
  }
  return false;
}

// Walks the ids from 0 up to kCount, so the ids must run without gaps and kCount must stay behind
// the last real message.
TEST(MessageTextTest, every_message_has_words_in_each_language_with_the_same_arguments) {
  for (int i = 0; i < static_cast<int>(MessageId::kCount); ++i) {
    const Wording& wording = WordingOf(static_cast<MessageId>(i));
    const QString japanese = Words(wording.japanese);
    const QString english = Words(wording.english);
    SCOPED_TRACE(english.toStdString());
    // An entry must carry the id it was looked up by; otherwise a message would show another one's
    // words.
    EXPECT_EQ(static_cast<int>(wording.id), i);
    EXPECT_FALSE(japanese.trimmed().isEmpty());
    EXPECT_FALSE(english.trimmed().isEmpty());
    EXPECT_FALSE(HasJapanese(english)) << "a Japanese letter in the English";
    EXPECT_EQ(Holes(japanese), Holes(english)) << "an argument said in one language only";
  }
}

struct RenderCase {
  const char* what;
  Message message;
  const char* window;   // UTF-8, lines between CR LF
  const char* english;  // lines between LF
};

// Arguments belong to numbered holes, not to places in the sentence: With(2).With(15) reads
// folders first in Japanese and files first in English. Each Then starts a new line, and an
// argument may itself be a message, worded in the language of the whole.
TEST(MessageTextTest, a_message_reads_with_its_arguments_and_lines_in_place) {
  const RenderCase cases[] = {
      {"files that stayed, in more than one folder",
       Message(MessageId::kFilesStayed)
           .With(3)
           .Then(Message(MessageId::kStayedReason).With(MessageId::kReasonTrashNotOwn))
           .Then(Message(MessageId::kStayedFolderAndOthers).With(NameBytes{"/w/x"}).With(9)),
       "3個のﾌｧｲﾙを削除出来ませんでした\r\n"
       "理由: このﾌｧｲﾙｼｽﾃﾑのごみ箱は使えません(ほかのﾕｰｻﾞｰのものかﾘﾝｸです)\r\n"
       "ﾌｫﾙﾀﾞ: /w/x ほか9個のﾌｫﾙﾀﾞ",
       "3 files could not be removed\n"
       "reason: the trash of this file system cannot be used (it is another user's, or a link)\n"
       "folder: /w/x and 9 other folders"},
      {"the run's line, two numbers", Message(MessageId::kRunTrashed).With(2).With(15),
       "2個のﾌｫﾙﾀﾞの15個のﾌｧｲﾙをごみ箱へ(Ctrl+Z)", "15 files of 2 folders into the trash (Ctrl+Z)"},
      {"a caption with the requests that wait",
       Message(MessageId::kCaptionWaiting).With(MessageId::kCaptionTreeRun).With(2),
       "ﾊﾞｯｸｱｯﾌﾟﾌｧｲﾙを掃除中... (待ち2件)", "Cleaning backup files... (2 waiting)"},
      {"an extension the user typed",
       Message(MessageId::kWarning).With(QStringLiteral("doc")).Then(MessageId::kWarningAsk),
       "『doc』 は登録しない方が良いと思います。\r\n登録しますか？",
       "\"doc\" had better not be registered.\nRegister it?"},
      {"a %N inside an argument is the argument's own",
       Message(MessageId::kAskScope).With(NameBytes{"/a%1%2"}), "範囲: /a%1%2", "scope: /a%1%2"},
      {"a run interrupted, its summary inside",
       Message(MessageId::kInterrupted).With(Message(MessageId::kSummary).With(0).With(1).With(2)),
       "削除したﾌｧｲﾙ: 0、残ったﾌｧｲﾙ: 1、調べたﾌｫﾙﾀﾞ: 2 (中断しました)",
       "files removed: 0, files that stayed: 1, folders visited: 2 (interrupted)"},
  };
  for (const RenderCase& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(InWindow(c.message).toStdString(), c.window);
    EXPECT_EQ(OnTerminal(c.message, Language::kEnglish).toStdString(), c.english);
    // The expected text is derived from the window's, with each CR LF turned into LF, so a case
    // needs no third string.
    EXPECT_EQ(OnTerminal(c.message, Language::kJapanese),
              QString::fromUtf8(c.window).replace(QStringLiteral("\r\n"), QStringLiteral("\n")))
        << "the terminal's Japanese is the window's, a line at a time";
  }
}

}  // namespace
