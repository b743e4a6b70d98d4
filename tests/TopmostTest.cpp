#include <gtest/gtest.h>

#include <QWidget>
#include <QWindow>

#include "app/Topmost.h"

TEST(SetTopmost, enters_and_leaves_the_top_most_band_in_place) {
  QWidget window;
  window.setGeometry(40, 50, 200, 100);
  window.show();
  const WId id = window.winId();
  const QRect place = window.geometry();

  EXPECT_NE(SetTopmost(&window, 1), 0);
  EXPECT_TRUE(window.windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
  EXPECT_TRUE(window.isVisible());
  EXPECT_EQ(window.winId(), id) << "not re-created";
  EXPECT_EQ(window.geometry(), place) << "not moved or resized";

  EXPECT_NE(SetTopmost(&window, 0), 0);
  EXPECT_FALSE(window.windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
  EXPECT_TRUE(window.isVisible());
  EXPECT_EQ(window.winId(), id);
  EXPECT_EQ(window.geometry(), place);

  EXPECT_NE(SetTopmost(&window, 2), 0);
  for (const int other : {-1, 3, 255}) EXPECT_EQ(SetTopmost(&window, other), 0) << other;
  EXPECT_FALSE(window.windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
}
