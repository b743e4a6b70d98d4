// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "platform/text/FilePattern.h"
#include "platform/text/FoldCase.h"

struct MatchCase {
  const char* pattern;
  std::string name;
  bool matches;
};

TEST(FilePattern, matches_names_by_wildcards_without_regard_to_case) {
  const MatchCase cases[] = {
      {"*.bak;*.xlk", "report.bak", true},
      {"*.bak;*.xlk", "REPORT.BAK", true},
      {"*.bak;*.xlk", "y.Xlk", true},
      {"*.bak;*.xlk", "report.bak.txt", false},
      {"*.bak;*.xlk", "bak", false},
      {"*.bak;*.xlk", ".bak", true},  // the list leaves hidden names out, not the pattern
      {"*.bak", "a.b.bak", true},
      {"*.bak", "a.bakx", false},
      {"*..bak", "x..bak", true},
      {"*..bak", "x.bak", false},
      {"*", "anything", true},
      {"*", "", true},
      {"*.bak", "ak", false},     // shorter than what it must end with
      {"**.bak", "x.BAK", true},  // more than one wildcard: searched
      {"*.b*k", "x.bXYk", true},
      {"*.b*k", "x.bXYz", false},
      {"x.bak", "X.Bak", true},  // no wildcard: the whole name
      {"x.bak", "xx.bak", false},
      {"*.ﾊﾞｯｸ", "file.ﾊﾞｯｸ", true},
      {"*.äbc", "FILE.ÄBC", true},                  // Unicode letters fold too
      {"*.bak", std::string("caf\xE9.BAK"), true},  // not UTF-8: ASCII still folds
      {"*.b?k", "x.bak", false},                    // only "*" is a wildcard
      {"*.b?k", "x.b?k", true},
      {"", "x.bak", false},
      // ASCII names are folded on the fly, others through Unicode folding: both
      // meet the pattern as folded.
      {"*.bak", "Übersicht_1.BAK", true},
      {"*SS*", "straße.txt", false},
      {"*ß*", "GLASS", false},
      {"*.äbc", "x.abc", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FilePattern(c.pattern).Matches(c.name), c.matches) << c.pattern << " / " << c.name;
}

TEST(FoldCase, keeps_a_texts_fold_a_prefix_of_the_fold_of_every_longer_text_it_begins) {
  const std::string parents[] = {"/w/Ä", "/w/Straße", std::string("/w/caf\xC3"), "/w/ascii"};
  for (const std::string& parent : parents) {
    const std::string child = parent + "/\xFF\xFEsub";
    EXPECT_EQ(FoldCase(child).rfind(FoldCase(parent), 0), 0u) << parent;
  }
  EXPECT_EQ(FoldCase("ÄÖÜ/ABC/\xFF"), "äöü/abc/\xFF");
}
