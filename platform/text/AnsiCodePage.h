// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <optional>
#include <string>
#include <string_view>

// The list file is text in code page 932, the ANSI code page of Japanese
// systems (Shift_JIS with its vendor's extensions), whatever the locale: its
// bytes stand for the same text wherever it is read.

// The text as code page 932 bytes, or nothing when it holds a character that
// the code page cannot store (an accented letter, an emoji).
std::optional<std::string> ToAnsiCodePage(const QString& text);

// The text that code page 932 bytes stand for. Each sequence of bytes that is
// not valid there becomes U+FFFD, a character no stored text can hold, so bad
// bytes can never come back as some other text; valid, when given, tells
// whether there was none. Nothing when the conversion itself cannot run.
std::optional<QString> FromAnsiCodePage(std::string_view bytes, bool* valid = nullptr);

// Whether the text can be stored in code page 932 and read back unchanged.
bool FitsAnsiCodePage(const QString& text);
