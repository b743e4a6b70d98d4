// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/WindowFont.h"

#include <QStringList>

QFont WindowFont() {
  QFont font;
  font.setFamilies(QStringList{QStringLiteral("Noto Sans CJK JP")});
  // In points, so that it grows with the resolution as the layout in twips
  // does. At 9 points the hint over File1 for 指定ﾌｫﾙﾀﾞのみ is wider than the
  // bar; at 8 it fits with a few pixels to spare at 96 and at 144 dpi.
  font.setPointSize(8);
  return font;
}
