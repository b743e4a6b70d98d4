// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/text/TextFold.h"

#include <unicode/translit.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <memory>

#include "platform/text/AsciiCase.h"

namespace {

// Building a transliterator parses its rules; one serves every call.
icu::Transliterator* Folder() {
  static const std::unique_ptr<icu::Transliterator> folder = [] {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Transliterator> t(icu::Transliterator::createInstance(
        icu::UnicodeString(u"Fullwidth-Halfwidth; Lower"), UTRANS_FORWARD, status));
    if (U_FAILURE(status)) t.reset();
    return t;
  }();
  return folder.get();
}

}  // namespace

QString FoldLowerHalfWidth(const QString& text) {
  // ASCII is half-width already and only needs its capitals lowered; most
  // extensions are, and start-up then never pays for building the
  // transliterator (more than half of the window's start).
  const bool ascii =
      std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
  if (ascii) {
    QString lower = text;
    for (QChar& c : lower) c = QChar(AsciiLower(c.unicode()));
    return lower;
  }
  icu::Transliterator* folder = Folder();
  // Without ICU's transliteration data, lower case is the part we can still do.
  if (!folder) return text.toLower();
  icu::UnicodeString u(reinterpret_cast<const char16_t*>(text.utf16()),
                       static_cast<int32_t>(text.size()));
  folder->transliterate(u);
  return QString(reinterpret_cast<const QChar*>(u.getBuffer()), u.length());
}
