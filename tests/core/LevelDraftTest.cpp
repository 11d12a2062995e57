#include <gtest/gtest.h>

#include <string>

#include "world/Geometry.h"
#include "world/LevelDraft.h"

namespace gemrush {
namespace {

TEST(LevelDraft, ReadsEveryLineEndAsTheAuthorDrewIt) {
  struct Case {
    std::string_view Name;
    std::string Bytes;
  };
  const Case cases[] = {
      {"CR LF", "#R#\r\n#d#\r\n"},
      {"CR", "#R#\r#d#\r"},
      {"LF alone", "#R#\n#d#\n"},
      {"no end on the last line", "#R#\r\n#d#"},
      {"Ctrl-Z ends the file", "#R#\r\n#d#\r\n\x1a#O#\r\n"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.Name);
    const LevelDraft draft = LevelDraft::FromFileBytes(test.Bytes);
    EXPECT_EQ(draft.Text(), "#R#\r\n#d#\r\n");
  }
  // An empty line counts: the game's bounds follow the lines.
  EXPECT_EQ(LevelDraft::FromFileBytes("#\r\n\r\n#\r\n").Lines(), 3);
}

TEST(LevelDraft, KeepsWithinTheFileLimits) {
  const std::string wide(MaxFileLineLength + 5, '#');
  std::string tall;
  for (int line = 0; line < MaxFileLines + 5; ++line) tall += wide + "\r\n";
  const LevelDraft draft = LevelDraft::FromFileBytes(tall);
  EXPECT_EQ(draft.Lines(), MaxFileLines);
  EXPECT_EQ(draft.Columns(), MaxFileLineLength);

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

TEST(LevelDraft, SavesOnlyTheLevelAlphabet) {
  const LevelDraft draft = LevelDraft::FromFileBytes("#R\t*&\xe9#\r\n");
  EXPECT_EQ(draft.Text(), "#R\t*&\xe9#\r\n");  // the checks see what is wrong
  EXPECT_EQ(draft.FileBytes(), "#R    #\r\n");
}

}  // namespace
}  // namespace gemrush
