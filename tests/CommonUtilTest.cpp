// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "util/CommonUtil.h"

// Checks that SplitAtLast cuts a text in two at the last separator, the flag choosing the part
// before it, separator included, or the part after it.
struct SplitCase {
  std::string text;
  char separator;
  std::string before;
  std::string after;
};

TEST(SplitAtLast, splits_at_the_last_separator) {
  // Without a separator the whole text counts as after, so in all cases the two parts joined give
  // the text back.
  const SplitCase cases[] = {
      {R"(C:\a\b.txt)", '\\', R"(C:\a\)", "b.txt"},
      {R"(C:\a\)", '\\', R"(C:\a\)", ""},
      {"abc", '\\', "", "abc"},
      {"", '\\', "", ""},
      {"/home/u/x.bak", '/', "/home/u/", "x.bak"},
      {"/", '/', "/", ""},
      {"/home/u/", '/', "/home/u/", ""},
      {"no-slash", '/', "", "no-slash"},
      {R"(C:\a\b)", '/', "", R"(C:\a\b)"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SplitAtLast(c.text, c.separator, true), c.before) << c.text;
    EXPECT_EQ(SplitAtLast(c.text, c.separator, false), c.after) << c.text;
  }
}
