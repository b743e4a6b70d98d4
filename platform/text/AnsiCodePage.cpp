// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/text/AnsiCodePage.h"

#include <unicode/ucnv.h>
#include <unicode/ucnv_err.h>

#include <memory>

namespace {

struct ConverterCloser {
  void operator()(UConverter* c) const { ucnv_close(c); }
};
using Converter = std::unique_ptr<UConverter, ConverterCloser>;

// ICU's table of code page 932 (ibm-943_P15A-2003). By default a
// converter writes a substitute for what it cannot map and says nothing; the
// stop callbacks make every such case an error the caller sees.
Converter OpenCodePage932() {
  UErrorCode status = U_ZERO_ERROR;
  Converter c(ucnv_open("windows-31j", &status));
  if (U_FAILURE(status)) return nullptr;
  ucnv_setFromUCallBack(c.get(), UCNV_FROM_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &status);
  ucnv_setToUCallBack(c.get(), UCNV_TO_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &status);
  if (U_FAILURE(status)) return nullptr;
  return c;
}

const UChar* Utf16(QStringView text) { return reinterpret_cast<const UChar*>(text.utf16()); }

// ICU's table swaps three control codes (0x1A, 0x1C and 0x7F) the way IBM's
// code pages do; code page 932 itself maps each of them to itself. None of them is ever
// the second byte of a character, so they are taken out before ICU sees the
// text and put back as themselves.
bool IsOwnControl(char16_t c) { return c == 0x1A || c == 0x1C || c == 0x7F; }

std::optional<std::string> ConvertToCodePage(UConverter* c, QStringView text) {
  // Two bytes at most for each UTF-16 unit, and a little room for the end.
  std::string bytes(static_cast<std::size_t>(text.size()) * 2 + 2, '\0');
  UErrorCode status = U_ZERO_ERROR;
  const int32_t n = ucnv_fromUChars(c, bytes.data(), static_cast<int32_t>(bytes.size()),
                                    Utf16(text), static_cast<int32_t>(text.size()), &status);
  // U_INVALID_CHAR_FOUND: a character the code page has no place for;
  // U_ILLEGAL_CHAR_FOUND: a lone surrogate. Neither can be stored.
  if (U_FAILURE(status)) return std::nullopt;
  bytes.resize(static_cast<std::size_t>(n));
  return bytes;
}

std::optional<QString> ConvertFromCodePage(UConverter* c, std::string_view bytes, bool* valid) {
  // Every character of the code page is one UTF-16 unit, and so is each
  // U+FFFD put in for bad bytes: the text is never longer than the bytes.
  QString text(static_cast<qsizetype>(bytes.size()) + 1, Qt::Uninitialized);
  UChar* const begin = reinterpret_cast<UChar*>(text.data());
  UChar* out = begin;
  UChar* const limit = begin + text.size();
  const char* in = bytes.data();
  const char* const end = bytes.data() + bytes.size();
  for (;;) {
    UErrorCode status = U_ZERO_ERROR;
    ucnv_toUnicode(c, &out, limit, &in, end, nullptr, /*flush=*/true, &status);
    if (U_SUCCESS(status)) break;
    if (valid) *valid = false;
    // With the stop callback the converter has stepped past the bad
    // sequence: an unmapped code (U_INVALID_CHAR_FOUND), bytes that are no
    // character at all (U_ILLEGAL_CHAR_FOUND) or a lead byte cut off at the
    // end (U_TRUNCATED_CHAR_FOUND). Anything else is not ours to go on from.
    const bool badBytes = status == U_INVALID_CHAR_FOUND || status == U_ILLEGAL_CHAR_FOUND ||
                          status == U_TRUNCATED_CHAR_FOUND;
    if (!badBytes || out == limit) return std::nullopt;
    *out++ = 0xFFFD;
  }
  text.truncate(out - begin);
  return text;
}

}  // namespace

std::optional<std::string> ToAnsiCodePage(const QString& text) {
  const Converter c = OpenCodePage932();
  if (!c) return std::nullopt;
  std::string bytes;
  qsizetype start = 0;
  for (qsizetype i = 0; i <= text.size(); ++i) {
    if (i < text.size() && !IsOwnControl(text[i].unicode())) continue;
    const std::optional<std::string> part =
        ConvertToCodePage(c.get(), QStringView(text).mid(start, i - start));
    if (!part) return std::nullopt;
    bytes += *part;
    if (i < text.size()) bytes.push_back(static_cast<char>(text[i].unicode()));
    start = i + 1;
  }
  // ICU leaves out a default-ignorable character the code page has no place
  // for (a zero-width space, a soft hyphen, a direction mark) without an
  // error, even under the stop callback: what is stored must read back as
  // the very text, or it is not stored at all.
  if (FromAnsiCodePage(bytes) != text) return std::nullopt;
  return bytes;
}

std::optional<QString> FromAnsiCodePage(std::string_view bytes, bool* valid) {
  if (valid) *valid = true;
  const Converter c = OpenCodePage932();
  if (!c) return std::nullopt;
  QString text;
  std::size_t start = 0;
  for (std::size_t i = 0; i <= bytes.size(); ++i) {
    if (i < bytes.size() && !IsOwnControl(static_cast<unsigned char>(bytes[i]))) continue;
    bool partValid = true;
    const std::optional<QString> part =
        ConvertFromCodePage(c.get(), bytes.substr(start, i - start), &partValid);
    if (!part) return std::nullopt;
    if (!partValid && valid) *valid = false;
    ucnv_reset(c.get());
    text += *part;
    if (i < bytes.size()) text += QChar(static_cast<unsigned char>(bytes[i]));
    start = i + 1;
  }
  return text;
}

bool FitsAnsiCodePage(const QString& text) { return ToAnsiCodePage(text).has_value(); }
