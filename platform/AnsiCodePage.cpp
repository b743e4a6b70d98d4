#include "platform/AnsiCodePage.h"

#include <unicode/ucnv.h>
#include <unicode/ucnv_err.h>

#include <memory>

namespace {

struct ConverterCloser {
  void operator()(UConverter* c) const { ucnv_close(c); }
};
using Converter = std::unique_ptr<UConverter, ConverterCloser>;

// ICU's table of the Microsoft code page (ibm-943_P15A-2003). By default a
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

const UChar* Utf16(const QString& text) { return reinterpret_cast<const UChar*>(text.utf16()); }

}  // namespace

std::optional<std::string> ToAnsiCodePage(const QString& text) {
  Converter c = OpenCodePage932();
  if (!c) return std::nullopt;
  // Two bytes at most for each UTF-16 unit, and a little room for the end.
  std::string bytes(static_cast<std::size_t>(text.size()) * 2 + 2, '\0');
  UErrorCode status = U_ZERO_ERROR;
  const int32_t n = ucnv_fromUChars(c.get(), bytes.data(), static_cast<int32_t>(bytes.size()),
                                    Utf16(text), static_cast<int32_t>(text.size()), &status);
  // U_INVALID_CHAR_FOUND: a character the code page has no place for;
  // U_ILLEGAL_CHAR_FOUND: a lone surrogate. Neither can be stored.
  if (U_FAILURE(status)) return std::nullopt;
  bytes.resize(static_cast<std::size_t>(n));
  return bytes;
}

std::optional<QString> FromAnsiCodePage(std::string_view bytes, bool* valid) {
  if (valid) *valid = true;
  Converter c = OpenCodePage932();
  if (!c) return std::nullopt;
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
    ucnv_toUnicode(c.get(), &out, limit, &in, end, nullptr, /*flush=*/true, &status);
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

bool FitsAnsiCodePage(const QString& text) { return ToAnsiCodePage(text).has_value(); }
