// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QList>

#include <random>
#include <string>
#include <vector>

#include "platform/text/ShownName.h"

namespace {

struct ShownCase {
  std::string name;
  QString shown;
};

TEST(ShownName, shows_every_byte_that_could_hide_or_forge_text_as_an_escape) {
  const ShownCase cases[] = {
      // Nothing to escape: the name as it is.
      {"", ""},
      {"/home/u/photos/2024 report.bak", "/home/u/photos/2024 report.bak"},
      {"/写真/ﾊﾞｯｸｱｯﾌﾟ 『古い』.bak", "/写真/ﾊﾞｯｸｱｯﾌﾟ 『古い』.bak"},
      {"café 😀", "café 😀"},
      {"a\u00A0b", "a\u00A0b"},  // a no-break space is a space
      // Line breaks and the other C0 controls, DEL.
      {"a\nb", "a\\nb"},
      {"a\rb", "a\\rb"},
      {"a\tb", "a\\tb"},
      {std::string("a\0b", 3), "a\\x00b"},
      {"\x1B[31mred", "\\x1b[31mred"},
      {"x\x7Fy", "x\\x7fy"},
      {"\x1F", "\\x1f"},
      // C1 controls and the separators, which draw as line breaks.
      {"a\u0085b", "a\\u0085b"},
      {"\u009B31m", "\\u009b31m"},
      {"a\u2028b", "a\\u2028b"},
      {"a\u2029b", "a\\u2029b"},
      // Bidirectional controls: an override would turn the rest around.
      {"docs\u202Etxt.kcab\u202C", "docs\\u202etxt.kcab\\u202c"},
      {"\u2066x\u2069", "\\u2066x\\u2069"},
      {"\u200F", "\\u200f"},
      // Other invisible format characters, in and beyond the first plane.
      {"a\u200Bb", "a\\u200bb"},
      {"\uFEFFname", "\\ufeffname"},
      {"soft\u00ADhyphen", "soft\\u00adhyphen"},
      {"x\U000E0041", "x\\U000e0041"},
      // Bytes that are not UTF-8, one escape a byte.
      {"caf\xE9", "caf\\xe9"},
      {"\xFF\xFE", "\\xff\\xfe"},
      {"\x80", "\\x80"},
      {std::string("\xE3\x81") + "a", "\\xe3\\x81a"},  // cut short before a character
      {"\xC0\xAF", "\\xc0\\xaf"},                      // an overlong "/"
      {"\xED\xA0\x80", "\\xed\\xa0\\x80"},             // a surrogate
      {"\xF4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"},    // above U+10FFFF
      // The backslash itself, so that no name imitates an escape.
      {"a\\b", "a\\\\b"},
      {"a\\nb", "a\\\\nb"},
      {"\\xe9", "\\\\xe9"},
  };
  for (const ShownCase& c : cases)
    EXPECT_EQ(ShownName(c.name), c.shown) << QByteArray::fromStdString(c.name).toHex().constData();
}

// Reads the notation back, as a user reading the text would.
std::string ReadBack(const QString& shown) {
  std::string out;
  const auto hex = [&](qsizetype at, int digits) {
    return shown.mid(at, digits).toUInt(nullptr, 16);
  };
  // By hand: Qt's decoders take a leading U+FEFF for a byte order mark.
  const auto utf8 = [&](char32_t c) {
    if (c < 0x80) {
      out += static_cast<char>(c);
      return;
    }
    const int more = c < 0x800 ? 1 : c < 0x10000 ? 2 : 3;
    const unsigned lead[] = {0, 0xC0, 0xE0, 0xF0};
    out += static_cast<char>(lead[more] | (c >> (6 * more)));
    for (int n = more - 1; n >= 0; --n) out += static_cast<char>(0x80 | ((c >> (6 * n)) & 0x3F));
  };
  for (qsizetype i = 0; i < shown.size();) {
    if (shown[i] != u'\\') {
      const char32_t c = QStringView(shown).mid(i).toUcs4().front();
      utf8(c);
      i += c > 0xFFFF ? 2 : 1;
      continue;
    }
    const QChar kind = shown[i + 1];
    if (kind == u'n') out += '\n';
    if (kind == u'r') out += '\r';
    if (kind == u't') out += '\t';
    if (kind == u'\\') out += '\\';
    if (kind == u'x') out += static_cast<char>(hex(i + 2, 2));
    if (kind == u'u') utf8(hex(i + 2, 4));
    if (kind == u'U') utf8(hex(i + 2, 8));
    i += kind == u'x' ? 4 : kind == u'u' ? 6 : kind == u'U' ? 10 : 2;
  }
  return out;
}

bool HidesOrBreaks(char32_t c) {
  const QChar::Category category = QChar::category(c);
  return category == QChar::Other_Control || category == QChar::Other_Format ||
         category == QChar::Separator_Line || category == QChar::Separator_Paragraph;
}

TEST(ShownName, reads_back_to_the_very_bytes_and_shows_nothing_that_hides_or_breaks) {
  // Pieces that meet each other at random: escapes beside text that looks
  // like escapes, sequences cut short, every kind of character above.
  const std::vector<std::string> pieces = {"a",
                                           "\\",
                                           "n",
                                           "x",
                                           "u",
                                           "e9",
                                           "\n",
                                           "\r",
                                           "\t",
                                           std::string(1, '\0'),
                                           "\x1B",
                                           "\x7F",
                                           "\xC2\x85",
                                           "\xE2\x80\xA8",
                                           "\xE2\x80\xAE",
                                           "\xEF\xBB\xBF",
                                           "\xF3\xA0\x81\x81",
                                           "\xC3\xA9",
                                           "\xE9",
                                           "\xC3",
                                           "\xE3\x81",
                                           "\xF0\x9F",
                                           "\x80",
                                           "\xFF",
                                           "ﾊﾞ",
                                           "😀",
                                           "/"};
  std::mt19937 random(26);
  std::uniform_int_distribution<std::size_t> pick(0, pieces.size() - 1);
  std::uniform_int_distribution<int> count(0, 8);
  for (int round = 0; round < 20000; ++round) {
    std::string name;
    for (int n = count(random); n > 0; --n) name += pieces[pick(random)];
    const QString shown = ShownName(name);
    const QByteArray hex = QByteArray::fromStdString(name).toHex();
    ASSERT_EQ(ReadBack(shown), name) << hex.constData();
    for (char32_t c : shown.toUcs4()) ASSERT_FALSE(HidesOrBreaks(c)) << hex.constData();
  }
}

}  // namespace
