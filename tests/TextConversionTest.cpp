// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>

#include "platform/text/AnsiCodePage.h"
#include "platform/text/TextFold.h"

namespace {

struct FoldCase {
  QString in;
  QString out;
};

TEST(FoldLowerHalfWidth, folds_full_width_and_capitals_and_leaves_the_rest) {
  const FoldCase cases[] = {
      {"ガ", "ｶﾞ"},
      {"バックアップ", "ﾊﾞｯｸｱｯﾌﾟ"},
      {"ヴ", "ｳﾞ"},
      {"ＥＸＥ", "exe"},
      {"ｅｘｅ", "exe"},
      {"ＢａＫ", "bak"},
      {"Bak", "bak"},
      {"１２３", "123"},
      {"！？．＿", "!?._"},
      {"\u3000", " "},
      {"\u3000bak\u3000", " bak "},
      {"ー・「」。、", "ｰ･｢｣｡､"},
      {"ひらがな", "ひらがな"},
      {"漢字", "漢字"},
      {"ｶﾞ", "ｶﾞ"},
      {".BAK", ".bak"},
      {"", ""},
      // ASCII alone, and ASCII beside a full-width letter, fold alike.
      {"Az@[`{~", "az@[`{~"},
      {"Az@[`{~Ａ", "az@[`{~a"},
  };
  for (const auto& c : cases) EXPECT_EQ(FoldLowerHalfWidth(c.in), c.out) << c.in.toStdString();
}

TEST(FoldLowerHalfWidth, gives_the_same_on_every_call) {
  for (int i = 0; i < 3; ++i) EXPECT_EQ(FoldLowerHalfWidth("ＴＭＰ"), "tmp");
}

struct EncodeCase {
  QString text;
  std::optional<std::string> bytes;
};

TEST(AnsiCodePage, stores_what_code_page_932_holds_and_nothing_else) {
  const EncodeCase cases[] = {
      {"bak", "bak"},
      {"ﾊﾞｯｸ", "\xCA\xDE\xAF\xB8"},
      {"漢字", "\x8A\xBF\x8E\x9A"},
      {"ＢＡＫ", "\x82\x61\x82\x60\x82\x6A"},
      {"\u3000", "\x81\x40"},
      // The Microsoft table: backslash and tilde stay ASCII, the wave dash of
      // a Japanese keyboard is the full-width tilde, and the NEC signs are in.
      {"\\~", "\\~"},
      {"～", "\x81\x60"},
      {"①", "\x87\x40"},
      {"ü", std::nullopt},
      {"bak😀", std::nullopt},
      {"\u2212", std::nullopt},  // minus sign: the code page has only the full-width hyphen-minus
      {QString(QChar(0xD800)), std::nullopt},  // a lone surrogate
      {QString(QChar(QChar::ReplacementCharacter)), std::nullopt},
      // Characters ICU would leave out without a word: stored, they would
      // read back as another text.
      {QString::fromUtf16(u"bak\u200B"), std::nullopt},  // zero-width space
      {QString::fromUtf16(u"d\u061C"), std::nullopt},    // Arabic letter mark
      {QString::fromUtf16(u"\u00ADbak"), std::nullopt},  // soft hyphen
      {"", ""},
      // Control codes are themselves, as in the code page (ICU's table swaps three).
      {QString::fromUtf16(u"a\u001Ab\u001Cc\u007Fd\u0001"), std::string("a\x1A"
                                                                        "b\x1C"
                                                                        "c\x7F"
                                                                        "d\x01")},
      {QString::fromUtf16(u"\u007F漢"), std::string("\x7F\x8A\xBF")},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ToAnsiCodePage(c.text), c.bytes) << c.text.toStdString();
    EXPECT_EQ(FitsAnsiCodePage(c.text), c.bytes.has_value()) << c.text.toStdString();
    if (c.bytes) {
      EXPECT_EQ(FromAnsiCodePage(*c.bytes), c.text) << "and it reads back";
    }
  }
}

struct DecodeCase {
  std::string bytes;
  QString text;
  bool valid;
};

TEST(AnsiCodePage, bad_bytes_read_as_replacement_characters_and_keep_the_line_structure) {
  const QChar bad(QChar::ReplacementCharacter);
  const DecodeCase cases[] = {
      {"bak\tTrue\r\n", "bak\tTrue\r\n", true},
      {"\x85\x40", QString(bad), false},  // an unmapped code
      {"a\xFF"
       "b",
       QString("a") + bad + "b", false},                  // a byte that is no character
      {"a\x81\r\n", QString("a") + bad + "\r\n", false},  // a lead byte before CR
      {"\x81\t", QString(bad) + "\t", false},
      {"ab\x82", QString("ab") + bad, false},  // cut off at the end
      {"\xA0\xFD", QString(bad) + bad, false},
      {"", "", true},
  };
  for (const auto& c : cases) {
    bool valid = !c.valid;
    EXPECT_EQ(FromAnsiCodePage(c.bytes, &valid), c.text);
    EXPECT_EQ(valid, c.valid);
  }
}

TEST(AnsiCodePage, random_bytes_read_without_growing_and_never_yield_unstorable_text) {
  std::mt19937 random(7);
  std::string bytes(1 << 20, '\0');
  for (char& b : bytes) b = static_cast<char>(random());
  const std::optional<QString> text = FromAnsiCodePage(bytes);
  ASSERT_TRUE(text);
  EXPECT_LE(text->size(), static_cast<qsizetype>(bytes.size()));
  // Without its replacement characters, what was read can be written again.
  QString good = *text;
  good.remove(QChar(QChar::ReplacementCharacter));
  EXPECT_TRUE(FitsAnsiCodePage(good));
}

TEST(AnsiCodePage, every_character_of_the_code_page_round_trips) {
  // Every double-byte code that reads as a character writes back as a code
  // that reads as that same character.
  for (int lead = 0x81; lead <= 0xFC; ++lead) {
    for (int trail = 0x40; trail <= 0xFC; ++trail) {
      const std::string code{static_cast<char>(lead), static_cast<char>(trail)};
      bool valid = false;
      const QString text = *FromAnsiCodePage(code, &valid);
      if (!valid) continue;
      const std::optional<std::string> back = ToAnsiCodePage(text);
      ASSERT_TRUE(back) << lead << " " << trail;
      EXPECT_EQ(FromAnsiCodePage(*back), text) << lead << " " << trail;
    }
  }
}

}  // namespace
