// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringView>

#include "platform/interfaces/Message.h"

enum class Language { kJapanese, kEnglish };

// A message in words: its lines, each with its arguments in place, joined
// by `lineBreak`. A name is shown as ShownName shows it; an argument's text
// is never read for a %N of its own.
QString MessageText(const Message& message, Language language, QStringView lineBreak);

// As the window shows it: in Japanese, lines ending in CR LF.
QString InWindow(const Message& message);

// As the command line writes it: in the terminal's language, lines ending
// in LF.
QString OnTerminal(const Message& message, Language language);

// The language of the user's locale: Japanese under a Japanese one, English
// under any other.
Language TerminalLanguage();
