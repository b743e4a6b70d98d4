#include <gtest/gtest.h>

#include "platform/FilePattern.h"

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
      {"*.ﾊﾞｯｸ", "file.ﾊﾞｯｸ", true},
      {"*.äbc", "FILE.ÄBC", true},  // Unicode letters fold too
      {"*.bak", std::string("caf\xE9.BAK"), true},  // not UTF-8: ASCII still folds
      {"*.b?k", "x.bak", false},  // only "*" is a wildcard
      {"*.b?k", "x.b?k", true},
      {"", "x.bak", false},
      // ASCII names are folded on the fly, others through Unicode folding: both
      // meet the pattern as folded.
      {"*.bak", "Übersicht_1.BAK", true},
      {"*SS*", "straße.txt", true},
      {"*ß*", "GLASS", true},
      {"*.äbc", "x.abc", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FilePattern(c.pattern).Matches(c.name), c.matches) << c.pattern << " / " << c.name;
}
