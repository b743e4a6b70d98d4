// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// Folds a text to lower case and half-width forms in one step, as the
// Japanese locale's mapping does: full-width Latin letters, digits and signs,
// the ideographic space (to a blank) and katakana become half-width (ガ
// becomes ｶﾞ), letters become lower case, everything else (hiragana, kanji)
// stays as it is.
QString FoldLowerHalfWidth(const QString& text);
