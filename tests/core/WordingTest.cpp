/*
 * Checks Fill, which replaces %1, %2 and so on in a pattern with the matching argument. It also
 * checks that the GameTexts builders pass the whole pattern through a translation function before
 * filling it, and that without one they read as written in English. Tick counts are shown with
 * comma grouping and as minutes, seconds and hundredths, at 20 ticks a second.
 */
#include <gtest/gtest.h>

#include <string>

#include "play/GameTexts.h"
#include "play/Wording.h"

using namespace gemrush;

namespace {

struct FillRow {
  const char* Name;
  const char* Pattern;
  std::initializer_list<std::string_view> Arguments;
  const char* Expected;
};

// Each place is replaced once from the pattern, so a "%1" inside an argument stays as it is. A
// place with no argument, and a percent sign not followed by a digit, are left untouched.
TEST(Fill, PutsEachArgumentAtItsPlaceOnce) {
  const FillRow rows[] = {
      {"one place", "Lives Left: %1", {"2"}, "Lives Left: 2"},
      {"places in another order", "%2 - %1", {"a", "b"}, "b - a"},
      {"a place used twice", "level%1 (%1)", {"3"}, "level3 (3)"},
      {"an argument's own place stays", "Watching %1.", {"%1 and %2.keys"}, "Watching %1 and %2.keys."},
      {"a place without an argument stays", "%1 of %2", {"1"}, "1 of %2"},
      {"a lone percent sign", "100% of %1", {"it"}, "100% of it"},
      {"a percent sign at the end", "%1%", {"5"}, "5%"},
      {"no places", "Game Over", {}, "Game Over"},
  };
  for (const FillRow& row : rows) {
    SCOPED_TRACE(row.Name);
    EXPECT_EQ(Fill(row.Pattern, row.Arguments), row.Expected);
  }
}

// A translation takes the whole pattern: the words around the figures, and where
// the figures stand.
std::string Reversed(std::string_view pattern) {
  // Rewrites three known patterns and returns any other pattern unchanged, so a test can tell
  // whether a builder translated before filling.
  if (pattern == "Lives Left: %1") return "%1 vies";
  if (pattern == "%1 ticks, %2") return "%2 (%1)";
  if (pattern == "Record: %1") return "Rekord %1";
  return std::string(pattern);
}

TEST(GameTexts, AreTranslatedWholeBeforeTheyAreFilled) {
  EXPECT_EQ(LivesLeftText(2, Reversed), "2 vies");
  // A count of zero gives an empty text even through a translation.
  EXPECT_EQ(LivesLeftText(0, Reversed), "");
  // 1343 ticks at 20 a second is 1:07.15. "%1 ticks, %2" becomes "%2 (%1)", giving "1:07.15
  // (1,343)", which then fills "Rekord %1".
  EXPECT_EQ(KeptRecordText(1343, Reversed), "Rekord 1:07.15 (1,343)");
}

// Holds a text already built by a GameTexts function next to what it should read.
struct EnglishRow {
  const char* Name;
  std::string Shown;
  const char* Expected;
};

TEST(GameTexts, ReadAsWrittenWithoutATranslation) {
  const EnglishRow rows[] = {
      {"diamonds", DiamondsLeftText(12), "Diamonds Left: 12"},
      {"no lives", LivesLeftText(-1), ""},
      {"password prompt", PasswordPrompt(3), "Enter Password (Level 3)"},
      {"pack title", PackLevelTitle("First Steps", 2, 3, "safe_cracker.glv"),
       "Gemrush - First Steps: Level 2 of 3 (safe_cracker.glv)"},
      {"run time", ThisRunText(1343), "This run: 1,343 ticks, 1:07.15"},
      {"new record", NewRecordText(1168), "New record: 1,168 ticks, 0:58.40"},
      {"watching", WatchingText("a.keys"), "Watching a.keys: Escape or File > Stop Watching stops it."},
      {"stopped", StoppedWatchingText("a.keys"), "Stopped watching a.keys."},
      {"version", VersionText("1.2"), "Version 1.2"},
  };
  for (const EnglishRow& row : rows) {
    SCOPED_TRACE(row.Name);
    EXPECT_EQ(row.Shown, row.Expected);
  }
}

}  // namespace
