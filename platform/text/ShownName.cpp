// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/text/ShownName.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <cstdint>

namespace {

bool ShownAsEscape(UChar32 c) {
  if (c == '\\') return true;
  switch (u_charType(c)) {
    case U_CONTROL_CHAR:         // Cc: C0, DEL, C1
    case U_FORMAT_CHAR:          // Cf: bidirectional controls, zero-width characters, tags
    case U_LINE_SEPARATOR:       // Zl: U+2028
    case U_PARAGRAPH_SEPARATOR:  // Zp: U+2029
      return true;
    default:
      return false;
  }
}

// Printable ASCII but the backslash: most names are nothing else, and need
// neither decoding nor a look at Unicode's tables.
bool PlainAscii(char byte) { return byte >= 0x20 && byte < 0x7F && byte != '\\'; }

void AppendHex(QString& out, std::uint32_t value, int digits) {
  out += QStringLiteral("%1").arg(value, digits, 16, QLatin1Char('0'));
}

void AppendEscape(QString& out, UChar32 c) {
  switch (c) {
    case '\n':
      out += QStringLiteral("\\n");
      return;
    case '\r':
      out += QStringLiteral("\\r");
      return;
    case '\t':
      out += QStringLiteral("\\t");
      return;
    case '\\':
      out += QStringLiteral("\\\\");
      return;
    default:
      break;
  }
  const auto value = static_cast<std::uint32_t>(c);
  if (value < 0x80) {
    out += QStringLiteral("\\x");
    AppendHex(out, value, 2);
  } else if (value <= 0xFFFF) {
    out += QStringLiteral("\\u");
    AppendHex(out, value, 4);
  } else {
    out += QStringLiteral("\\U");
    AppendHex(out, value, 8);
  }
}

}  // namespace

QString ShownName(std::string_view bytes) {
  if (std::all_of(bytes.begin(), bytes.end(), PlainAscii))
    return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
  QString out;
  out.reserve(static_cast<qsizetype>(bytes.size()));
  const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
  const auto length = static_cast<std::int32_t>(bytes.size());
  std::int32_t i = 0;
  while (i < length) {
    const std::int32_t start = i;
    UChar32 c;
    U8_NEXT(data, i, length, c);
    if (c < 0) {
      // Not UTF-8: each byte of the ill-formed sequence stands for itself, so
      // the escapes spell out exactly the bytes the name holds.
      for (std::int32_t b = start; b < i; ++b) {
        out += QStringLiteral("\\x");
        AppendHex(out, data[b], 2);
      }
    } else if (ShownAsEscape(c)) {
      AppendEscape(out, c);
    } else {
      out += QChar::fromUcs4(static_cast<char32_t>(c));
    }
  }
  return out;
}
