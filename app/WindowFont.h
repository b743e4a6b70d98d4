// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>

// The font of the window's controls: a small user-interface font, in which
// the longest hint fits the status bar, with Noto Sans CJK JP for the
// Japanese texts (and for the Latin ones, so that both match).
QFont WindowFont();
