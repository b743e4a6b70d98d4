// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class QWidget;

// Sets a window's caption to exactly the given text. Qt reads "[*]" in a
// title as a placeholder; a folder may well be named so.
void SetCaption(QWidget* window, const QString& text);
// The caption as the user sees it.
QString Caption(const QWidget* window);
