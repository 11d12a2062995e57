/*
 * Checks a level draft three ways: how file bytes become lines, both as the game reads them
 * (FromFileBytes) and as the author drew them (ForEditing); that a draft keeps every cell it was
 * given while Paint writes only inside MaxFileLines by MaxFileLineLength; and that FileBytes gives
 * back exactly what the draft holds, illegal characters included.
 */
#include <gtest/gtest.h>

#include <string>

#include "world/Geometry.h"
#include "world/LevelDraft.h"

namespace gemrush {
namespace {

// The game reads no line end at a lone LF, so "LF alone" is one line that gets a CR LF end of its
// own; ForEditing splits it at each LF, but where the other lines end in CR LF, as in the stray LF
// case, it keeps the LF inside its line.
TEST(LevelDraft, ReadsLinesAsTheGameDoesAndLfLineEndsAsTheAuthorDrewThem) {
  struct Case {
    std::string_view Name;
    std::string Bytes;
    std::string AsTheGameReads;
    std::string ForEditing;
  };
  const Case cases[] = {
      {"CR LF", "#R#\r\n#d#\r\n", "#R#\r\n#d#\r\n", "#R#\r\n#d#\r\n"},
      {"CR", "#R#\r#d#\r", "#R#\r\n#d#\r\n", "#R#\r\n#d#\r\n"},
      {"LF alone", "#R#\n#d#\n", "#R#\n#d#\n\r\n", "#R#\r\n#d#\r\n"},
      {"a stray LF among CR LF", "#R#\r\n#\nd#\r\n", "#R#\r\n#\nd#\r\n", "#R#\r\n#\nd#\r\n"},
      {"no end on the last line", "#R#\r\n#d#", "#R#\r\n#d#\r\n", "#R#\r\n#d#\r\n"},
      {"Ctrl-Z ends the level", "#R#\r\n#d#\r\n\x1a#O#\n", "#R#\r\n#d#\r\n", "#R#\r\n#d#\r\n"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.Name);
    EXPECT_EQ(LevelDraft::FromFileBytes(test.Bytes).Text(), test.AsTheGameReads);
    EXPECT_EQ(LevelDraft::ForEditing(test.Bytes).Text(), test.ForEditing);
  }
  // An empty line counts: the game's bounds follow the lines.
  EXPECT_EQ(LevelDraft::FromFileBytes("#\r\n\r\n#\r\n").Lines(), 3);
  // What follows the Ctrl-Z is kept for the file, unread.
  EXPECT_EQ(LevelDraft::ForEditing("#R#\r\n\x1a notes\n").FileBytes(), "#R#\r\n\x1a notes\n");
}

TEST(LevelDraft, HoldsEveryCellOfTheFileButPaintsWithinTheLimits) {
  // The opened text is five cells past each limit, and it still comes back byte for byte.
  const std::string wide(MaxFileLineLength + 5, '#');
  std::string tall;
  for (int line = 0; line < MaxFileLines + 5; ++line) tall += wide + "\r\n";
  const LevelDraft opened = LevelDraft::FromFileBytes(tall);
  EXPECT_EQ(opened.Lines(), MaxFileLines + 5);
  EXPECT_EQ(opened.Columns(), MaxFileLineLength + 5);
  EXPECT_EQ(opened.FileBytes(), tall);

  LevelDraft grown;
  EXPECT_TRUE(grown.Paint({MaxFileLines, MaxFileLineLength}, 'd'));
  EXPECT_EQ(grown.Lines(), MaxFileLines);
  EXPECT_EQ(grown.Columns(), MaxFileLineLength);
  EXPECT_EQ(grown.At({1, 1}), ' ');
  const LevelDraft before = grown;
  EXPECT_FALSE(grown.Paint({MaxFileLines + 1, 1}, 'd'));
  EXPECT_FALSE(grown.Paint({1, MaxFileLineLength + 1}, 'd'));
  EXPECT_FALSE(grown.Paint({0, 1}, 'd'));
  EXPECT_EQ(grown, before);
}

TEST(LevelDraft, SavesWhatItHoldsIllegalCharactersIncluded) {
  // Column 3 holds the tab, since the first character of a line is column 1.
  const LevelDraft draft = LevelDraft::FromFileBytes("#R\t*&\xe9#\r\n");
  EXPECT_EQ(draft.At({1, 3}), '\t');
  EXPECT_EQ(draft.FileBytes(), "#R\t*&\xe9#\r\n");
}

}  // namespace
}  // namespace gemrush
