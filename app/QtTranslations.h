// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLocale>

class QTranslator;

// Qt's own texts (the buttons of a message box, the menu of a text box) in
// the given language, the system's unless told, as the boxes of the system
// around the window would read. Returns the translator, which the
// application owns, or null when Qt has no translation for the language.
QTranslator* InstallQtTranslations(const QLocale& locale = QLocale::system());
