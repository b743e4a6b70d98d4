// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRect>

// The window's layout is given in twips: 1440 make one logical inch.
inline int TwipsToPixels(int twips, int dpi) { return (twips * dpi + 720) / 1440; }

// A rectangle in twips, in its container's coordinates.
struct TwipsRect {
  int left, top, width, height;
};

// A rectangle in pixels. Each edge is converted on its own, so two controls
// that meet in twips meet in pixels, and one that ends at its container's
// edge ends there at every resolution; converting the width and the height
// instead would round them apart from the edges they reach.
inline QRect TwipsToPixels(const TwipsRect& twips, int dpi) {
  const int x0 = TwipsToPixels(twips.left, dpi);
  const int y0 = TwipsToPixels(twips.top, dpi);
  return QRect(x0, y0, TwipsToPixels(twips.left + twips.width, dpi) - x0,
               TwipsToPixels(twips.top + twips.height, dpi) - y0);
}
