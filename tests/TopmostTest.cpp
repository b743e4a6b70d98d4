// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QWidget>
#include <QWindow>

#include "app/Topmost.h"

// Drives one shown widget through entering, leaving and raising, checking that its native window
// survives each band change with the same id, geometry and visibility.
TEST(SetTopmost, enters_and_leaves_the_top_most_band_in_place) {
  QWidget window;
  window.setGeometry(40, 50, 200, 100);
  window.show();
  // Taken before the first call as the baseline: QWidget::setWindowFlags would hide the widget and
  // could give it a new id.
  const WId id = window.winId();
  const QRect place = window.geometry();

  EXPECT_TRUE(SetTopmost(&window, TopmostMode::kEnter));
  EXPECT_TRUE(window.windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
  EXPECT_TRUE(window.isVisible());
  EXPECT_EQ(window.winId(), id) << "not re-created";
  EXPECT_EQ(window.geometry(), place) << "not moved or resized";

  EXPECT_TRUE(SetTopmost(&window, TopmostMode::kLeave));
  EXPECT_FALSE(window.windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
  EXPECT_TRUE(window.isVisible());
  EXPECT_EQ(window.winId(), id);
  EXPECT_EQ(window.geometry(), place);

  EXPECT_TRUE(SetTopmost(&window, TopmostMode::kRaise));
  for (const int other : {-1, 3, 255})
    EXPECT_FALSE(SetTopmost(&window, static_cast<TopmostMode>(other))) << other;
  // Checked last, so neither the raise nor a refused mode may have set the hint again.
  EXPECT_FALSE(window.windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
}
