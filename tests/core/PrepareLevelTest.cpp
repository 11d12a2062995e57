/*
 * Tests how PrepareLevel reads a level file, or scans a map already in place, into a World and
 * reports through a LevelHost. The text is laid from cell (6, 6). MapWidth is the longest line
 * plus 5 and MapHeight is the line count plus 8, so four lines of eight characters give 13 by 12.
 * The scan records the start and blanks R, registers spirits and destinations, counts diamonds and
 * sets LevelReady only when no error message was shown. A file that cannot be opened leaves the
 * World untouched, and line ends of LF alone add a hint to the refusal.
 */
#include "world/PrepareLevel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "play/RecordingHost.h"
#include "support/TempLevelFile.h"
#include "world/LevelHost.h"
#include "world/LevelText.h"

namespace gemrush {
namespace {

// Bundles the World, the recording host and PrepareLevel's return value, so each case can inspect
// all three.
struct Loaded {
  gemrush::World World;
  gemrush::RecordingHost Host;
  bool Read = false;
};

// Writes the bytes to a temporary level file and prepares a fresh World from it. PrepareLevel
// returns whether the file could be read, not whether the level was accepted.
Loaded LoadBytes(std::string_view bytes) {
  Loaded loaded;
  TempLevelFile file(bytes);
  loaded.Read = PrepareLevel(loaded.World, loaded.Host, file.Path());
  return loaded;
}

// Returns the cells of row y from column `from` to column `to`, both included.
std::string RowText(const World& world, int y, int from, int to) {
  std::string text;
  for (int x = from; x <= to; ++x) text += world.Cell(x, y);
  return text;
}

// Repeats line count times, ending each copy with end, which is CR LF unless another is given.
std::string Lines(int count, std::string_view line, std::string_view end = "\r\n") {
  std::string text;
  for (int i = 0; i < count; ++i) (text += line) += end;
  return text;
}

TEST(PrepareLevel, WorkedExampleIsLaidScannedAndReady) {
  World world;
  RecordingHost host;
  // The lines go to rows 6 to 9, which puts R at (7, 7), the spirit '>' at (11, 7) and destination
  // A at (12, 7).
  TempLevelFile file("########\r\n#R d >A#\r\n#%e$O-1#\r\n########\r\n");
  ASSERT_TRUE(PrepareLevel(world, host, file.Path()));

  EXPECT_EQ(world.MapWidth, 13);
  EXPECT_EQ(world.MapHeight, 12);
  EXPECT_EQ(world.StartX, 7);
  EXPECT_EQ(world.StartY, 7);
  EXPECT_EQ(world.PlayerX, 7);
  EXPECT_EQ(world.PlayerY, 7);
  // Spirit slots start at 1, and the spirit takes its direction from '>'.
  EXPECT_EQ(world.SpiritCount, 1);
  EXPECT_TRUE(world.SpiritActive[1]);
  EXPECT_EQ(world.SpiritX[1], 11);
  EXPECT_EQ(world.SpiritY[1], 7);
  EXPECT_EQ(world.SpiritDir[1], Direction::Right);
  // Destination slot 1 holds the cell of A.
  EXPECT_EQ(world.TargetX[1], 12);
  EXPECT_EQ(world.TargetY[1], 7);
  EXPECT_EQ(world.DiamondsLeft, 3);
  EXPECT_TRUE(world.LevelReady);
  // A level read from a file is level 0 and remembers its path.
  EXPECT_EQ(world.CurrentLevel, 0);
  EXPECT_EQ(world.UserLevelFile, file.Path());
  EXPECT_TRUE(host.Messages.empty());
  // R and the spirit sign are blanked once they are recorded, while the walls, the diamond and A
  // stay in place.
  EXPECT_EQ(RowText(world, 7, 6, 13), "#  d  A#");
  EXPECT_EQ(RowText(world, 8, 6, 13), "#%e$O-1#");
  // The margin to the left of column 6 stays empty.
  EXPECT_EQ(RowText(world, 6, 1, 5), "     ");
}

TEST(PrepareLevel, IllegalCharacterIsReportedErasedAndTheRestStillScanned) {
  // The '*' sits at (12, 7), where A was in the worked example.
  Loaded loaded = LoadBytes("########\r\n#R d >*#\r\n#%e$O-1#\r\n########\r\n");
  ASSERT_TRUE(loaded.Read);
  ASSERT_EQ(loaded.Host.Messages.size(), 1u);
  EXPECT_EQ(loaded.Host.Messages[0], "Error.  Illegal character *");
  EXPECT_EQ(loaded.World.Cell(12, 7), ' ');
  // The start and the diamond count are still scanned, but no spirit is registered and the level
  // is not ready.
  EXPECT_EQ(loaded.World.SpiritCount, 0);
  EXPECT_FALSE(loaded.World.LevelReady);
  EXPECT_EQ(loaded.World.DiamondsLeft, 3);
  EXPECT_EQ(loaded.World.StartX, 7);
}

// One file-size case, holding its bytes, the bounds expected after the load and the expected
// message.
struct SizeCase {
  const char* Name;
  std::string Bytes;
  int MapWidth;  // as held after the load
  int MapHeight;
  const char* Message;  // empty when accepted
};

// Names each case by Name in test output instead of printing its bytes.
void PrintTo(const SizeCase& sizeCase, std::ostream* out) { *out << sizeCase.Name; }

class FileSizes : public ::testing::TestWithParam<SizeCase> {};

TEST_P(FileSizes, LaysBoundsAndRefusesAsTheLimitsSay) {
  const SizeCase& sizeCase = GetParam();
  Loaded loaded = LoadBytes(sizeCase.Bytes);
  ASSERT_TRUE(loaded.Read);
  EXPECT_EQ(loaded.World.MapWidth, sizeCase.MapWidth);
  EXPECT_EQ(loaded.World.MapHeight, sizeCase.MapHeight);
  // An empty message means the level is accepted, ready and silent. Otherwise exactly one message
  // is shown and the level is not ready.
  if (std::string_view(sizeCase.Message).empty()) {
    EXPECT_TRUE(loaded.World.LevelReady);
    EXPECT_TRUE(loaded.Host.Messages.empty());
  } else {
    EXPECT_FALSE(loaded.World.LevelReady);
    ASSERT_EQ(loaded.Host.Messages.size(), 1u);
    EXPECT_EQ(loaded.Host.Messages[0], sizeCase.Message);
  }
}

// A line of 90 walls is the widest accepted, and 90 plus 5 gives MapWidth 95.
const std::string Line90(90, '#');

// A lone CR ends a line, and Ctrl-Z ends the file, so the illegal characters after it are never
// read. Ninety-one characters are too wide even when the last is a space. Ninety-two lines are too
// tall, with MapHeight held at 99. Height is reported before width, and width before an illegal
// character. Line feeds alone join everything into one line, the last illegal character is the one
// named, and a high byte is named by its Latin-1 character.
INSTANTIATE_TEST_SUITE_P(
    Limits, FileSizes,
    ::testing::Values(
        SizeCase{"Empty", "", 5, 8, ""}, SizeCase{"OneEmptyLine", "\r\n", 5, 9, ""},
        SizeCase{"NoFinalLineEnd", "##\r\n#", 7, 10, ""}, SizeCase{"CrAloneEndsALine", "##\r##\r", 7, 10, ""},
        SizeCase{"CtrlZEndsTheFile",
                 "##\r\n\x1a"
                 "ab*\r\n**\r\n",
                 7, 9, ""},
        SizeCase{"Width90", Line90 + "\r\n", 95, 9, ""},
        SizeCase{"Width91EvenWithASpace", Line90 + " \r\n", 96, 9, "Error.  Map too wide"},
        SizeCase{"Lines91", Lines(91, "#"), 6, 99, ""},
        SizeCase{"Lines92", Lines(92, "#"), 6, 99, "Error.  Map too tall"},
        SizeCase{"TallWinsOverWide", Lines(92, Line90 + "##"), 97, 99, "Error.  Map too tall"},
        SizeCase{"WideWinsOverIllegal", "*" + Line90, 96, 9, "Error.  Map too wide"},
        SizeCase{"LoneLineFeedsMakeOneIllegalLine", "##\n##\n##", 13, 9, "Error.  Illegal character \n"},
        SizeCase{"LoneLineFeedsMakeOneWideLine", Lines(40, "##", "\n"), 99, 9, "Error.  Map too wide"},
        SizeCase{"LastIllegalCharacterIsNamed", "*#\r\n##\r\n0#\r\n", 7, 11, "Error.  Illegal character 0"},
        SizeCase{"LowerCaseOIsIllegal", "#o#", 8, 9, "Error.  Illegal character o"},
        SizeCase{"HighBytesAreNamedAsTheirLatin1Character", "#\xe9#", 8, 9, "Error.  Illegal character \u00e9"}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(PrepareLevel, LastStartAndLastDestinationWinAndEveryRBecomesSpace) {
  // The start is the later R at (9, 7), destination slot 1 is the later A at (7, 7), and both R
  // cells become spaces.
  Loaded loaded = LoadBytes("R A\r\n A R\r\n");
  EXPECT_EQ(loaded.World.StartX, 9);
  EXPECT_EQ(loaded.World.StartY, 7);
  EXPECT_EQ(loaded.World.PlayerX, 9);
  EXPECT_EQ(loaded.World.TargetX[1], 7);
  EXPECT_EQ(loaded.World.TargetY[1], 7);
  EXPECT_EQ(loaded.World.Cell(6, 6), ' ');
  EXPECT_EQ(loaded.World.Cell(9, 7), ' ');
  EXPECT_EQ(loaded.World.Cell(7, 7), 'A');
}

TEST(PrepareLevel, NoStartLeavesTheMarginCellAndDIsADestination) {
  // With no R, the start stays at the margin cell (5, 5), and D fills destination slot 4. With no
  // diamonds at all, the level is still ready.
  Loaded loaded = LoadBytes("#D#");
  EXPECT_TRUE(loaded.World.LevelReady);
  EXPECT_EQ(loaded.World.StartX, 5);
  EXPECT_EQ(loaded.World.StartY, 5);
  EXPECT_EQ(loaded.World.DiamondsLeft, 0);
  EXPECT_EQ(loaded.World.TargetX[4], 7);
}

TEST(PrepareLevel, SpiritsTakeSlotsInReadingOrder) {
  // Spirits are numbered from 1 in reading order: (6, 6) facing right, then (8, 6) facing left,
  // then the one on row 7.
  Loaded loaded = LoadBytes("> <\r\n<\r\n");
  ASSERT_EQ(loaded.World.SpiritCount, 3);
  EXPECT_EQ(loaded.World.SpiritX[1], 6);
  EXPECT_EQ(loaded.World.SpiritDir[1], Direction::Right);
  EXPECT_EQ(loaded.World.SpiritX[2], 8);
  EXPECT_EQ(loaded.World.SpiritDir[2], Direction::Left);
  EXPECT_EQ(loaded.World.SpiritY[3], 7);
}

TEST(PrepareLevel, AFiftyFirstSpiritIsRefusedAndNeverRegistered) {
  // Fifty spirits is the limit, and that many is accepted.
  Loaded fifty = LoadBytes(std::string(50, '>'));
  EXPECT_TRUE(fifty.World.LevelReady);
  EXPECT_EQ(fifty.World.SpiritCount, 50);

  // With 60 spirits and a '*' on the next line, the single message names the illegal character,
  // and no spirit is registered.
  Loaded many = LoadBytes(std::string(60, '>') + "\r\n" + "*");
  EXPECT_FALSE(many.World.LevelReady);
  EXPECT_EQ(many.World.SpiritCount, 0);
  ASSERT_EQ(many.Host.Messages.size(), 1u);
  EXPECT_EQ(many.Host.Messages[0], "Error.  Illegal character *") << "problems are found in scan order";
  // Fifty-one spirits alone give the spirit message, and the 51st, at (56, 6), is erased from the
  // map.
  Loaded only = LoadBytes(std::string(51, '<'));
  ASSERT_EQ(only.Host.Messages.size(), 1u);
  EXPECT_EQ(only.Host.Messages[0], "Error.  Too many spirits (more than 50)");
  EXPECT_EQ(only.World.Cell(56, 6), ' ');
}

TEST(PrepareLevel, RefusedOversizeFilesHoldBoundsInsideTheGrid) {
  // Lines of 95+ characters and 92+ lines: the largest refused files.
  const std::string row(200, 'O');
  // 150 lines of 200 rocks each, so the file is both too wide and too tall.
  Loaded loaded = LoadBytes(Lines(150, row));
  EXPECT_FALSE(loaded.World.LevelReady);
  // The bounds held after the load stay below LastColumn and LastRow.
  EXPECT_LT(loaded.World.MapWidth, LastColumn);
  EXPECT_LT(loaded.World.MapHeight, LastRow);
  // The stored part of the file still reaches row and column 100, which is 6 plus 94.
  EXPECT_EQ(loaded.World.Cell(100, 100), 'O') << "line 95, character 95";
  EXPECT_EQ(loaded.Host.Messages.at(0), "Error.  Map too tall");
}

TEST(PrepareLevel, UnreadableFilesNameTheFailureAndLeaveTheLevelInPlayAlone) {
  World world;
  RecordingHost host;
  // A map laid by hand with one R and one diamond, which PrepareLevel scans in place because no
  // path is given.
  LayRow(world, 6, "     #R d#");
  world.MapWidth = 10;
  world.MapHeight = 10;
  world.Lives = 1;
  world.CurrentLevel = 3;
  ASSERT_TRUE(PrepareLevel(world, host));
  // Lives is changed after preparing, so the test can see that a failed load does not copy Lives
  // into LivesAtLevelStart again.
  world.Lives = 0;
  world.UserLevelFile = "earlier.glv";
  const World before = world;

  for (const std::string& path :
       {std::string("/nonexistent/level.glv"), ::testing::TempDir(), std::string("/dev/zero")}) {
    EXPECT_FALSE(PrepareLevel(world, host, path)) << path;
    // The map, level number, file path, lives at level start, diamond count, start and readiness
    // all keep their earlier values.
    EXPECT_EQ(world.Map, before.Map) << path;
    EXPECT_EQ(world.CurrentLevel, 3);
    EXPECT_EQ(world.UserLevelFile, "earlier.glv");
    EXPECT_EQ(world.LivesAtLevelStart, 1);
    EXPECT_EQ(world.DiamondsLeft, 1);
    EXPECT_EQ(world.StartX, 7);
    EXPECT_TRUE(world.LevelReady);
  }
  // Each failure goes to ShowReadError, and none reaches the message box.
  ASSERT_EQ(host.ReadErrors.size(), 3u);
  EXPECT_EQ(host.ReadErrors[0], "Cannot open \"/nonexistent/level.glv\": No such file or directory");
  EXPECT_NE(host.ReadErrors[1].find("Is a directory"), std::string::npos) << host.ReadErrors[1];
  // /dev/zero can be opened but is refused because it is not a regular file.
  EXPECT_EQ(host.ReadErrors[2], "Cannot open \"/dev/zero\": Not a regular file");
  EXPECT_TRUE(host.Messages.empty());
}

TEST(PrepareLevel, BuiltInLevelWithoutPathIsScannedInPlace) {
  World world;
  RecordingHost host;
  LayRow(world, 6, "     #R d#");
  world.MapWidth = 10;
  world.MapHeight = 10;
  // Without a path, PrepareLevel reads no file and scans the map already in the World.
  ASSERT_TRUE(PrepareLevel(world, host));
  EXPECT_TRUE(world.LevelReady);
  EXPECT_EQ(world.StartX, 7);
  EXPECT_EQ(world.DiamondsLeft, 1);
}

// A file written with LF line ends is refused as it always was; its author is told
// why, on a line of its own after the game's message.
constexpr std::string_view Hint = "The file's lines end with LF alone; the game reads CR or CR LF line ends.";

// One line-end case, holding its bytes, the expected refusal (empty when the level is accepted)
// and whether the hint should follow.
struct HintCase {
  const char* Name;
  std::string Bytes;
  std::string Message;  // empty when the level is accepted
  bool Hinted;
};

// The hint needs both a refusal and line feeds without a CR. Mixed CR LF and LF is refused without
// it, and a refusal for another reason gets none. A width refusal still gets the hint when the LFs
// lie past the columns kept, and line feeds after Ctrl-Z are never read.
std::vector<HintCase> HintCases() {
  return {
      {"UnixLineEnds", "#R#\n#d#\n", "Error.  Illegal character \n", true},
      {"WindowsLineEnds", "#R#\r\n#d#\r\n", "", false},
      {"CarriageReturnsAlone", "#R#\r#d#\r", "", false},
      {"OtherRefusal", "#R*\r\n#d#\r\n", "Error.  Illegal character *", false},
      {"OneLineEndWithoutItsCr", "#R#\r\n#d#\n", "Error.  Illegal character \n", false},
      {"LineFeedPastTheStoredColumns", std::string(95, '#') + "\n#R d#\n", "Error.  Map too wide", true},
      {"LineFeedAfterCtrlZIsNotRead", "#R#\r\n#d#\x1a\n\n", "", false},
  };
}

TEST(LineEndHint, ComesWithARefusalOnlyForLineFeedsWithoutACarriageReturn) {
  for (const HintCase& hintCase : HintCases()) {
    // Labels any failure with its case name, since all the cases share one test.
    SCOPED_TRACE(hintCase.Name);
    World world;
    RecordingHost host;
    TempLevelFile file(hintCase.Bytes);
    ASSERT_TRUE(PrepareLevel(world, host, file.Path()));
    EXPECT_EQ(world.LevelReady, hintCase.Message.empty());
    EXPECT_EQ(host.Messages,
              hintCase.Message.empty() ? std::vector<std::string>{} : std::vector<std::string>{hintCase.Message});
    EXPECT_EQ(host.Hints, hintCase.Hinted ? std::vector<std::string>{std::string(Hint)} : std::vector<std::string>{});
  }
}

TEST(LineEndHint, ACrLfSplitBetweenTwoReadsIsStillOneLineEnd) {
  World world;
  // Feeds the text in two pieces, with a CR ending the first piece and an LF starting the second.
  LevelTextReader reader(world);
  reader.Feed("#R#\r");
  reader.Feed("\n#d#\r");
  const LevelTextSize size = reader.Finish();
  // The text counts as two lines, and the LF belongs to the CR LF pair, so there is no hint.
  EXPECT_EQ(size.LineCount, 2);
  EXPECT_EQ(LineEndHint(size), "");
}

// A host with one message box, as the window is.
class OneBoxHost : public LevelHost {
 public:
  // Keeps every text shown, while read errors are dropped.
  void ShowInformation(std::string_view text) override { Shown.emplace_back(text); }
  void ShowReadError(std::string_view) override {}
  std::vector<std::string> Shown;
};

TEST(LineEndHint, AOneMessageHostShowsItUnderTheGamesMessage) {
  World world;
  OneBoxHost host;
  TempLevelFile unix("#R#\n");
  TempLevelFile star("#R*\r\n");
  PrepareLevel(world, host, unix.Path());
  PrepareLevel(world, host, star.Path());
  // With only one box, the hint is appended to the message after a newline, and the message itself
  // ends in the LF it names. The second file, refused because of '*', gets no hint.
  EXPECT_EQ(host.Shown, (std::vector<std::string>{"Error.  Illegal character \n\n" + std::string(Hint),
                                                  "Error.  Illegal character *"}));
}

}  // namespace
}  // namespace gemrush
