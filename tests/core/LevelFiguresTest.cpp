/*
 * Checks each built-in level against a hand-made table of its figures. LevelRows reads the level's
 * row texts as laid, and ScanBuiltin builds a World from the same level through
 * FillLevelPasswords, BuildLevel and PrepareLevel, with a RecordingHost taking any messages. The
 * parameterized tests compare both views with LevelTable row by row: bounds, password, start,
 * counts, spirit slots and transporter targets, and that one MoveRocks pass moves nothing. The
 * single tests check layout facts of levels 1, 3, 6 and 8, down to a rock falling out of level 8
 * and coming back in at the top.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <queue>
#include <set>
#include <vector>

#include "play/GameTexts.h"
#include "play/RecordingHost.h"
#include "sim/Rocks.h"
#include "world/BuiltinLevels.h"
#include "world/CellCodes.h"
#include "world/PrepareLevel.h"

namespace gemrush {
namespace {

// The first row text lies on grid row 6; LevelRows and the table's FirstRow both count from here.
constexpr int FirstLevelRow = 6;
// Widest a row text may be. ColumnsUsed starts its first column one past this, at 73, so that
// value means no non-space cell was found.
constexpr std::size_t LongestRowText = 72;

// X is the column and Y the row, both 1-based grid positions; the defaulted comparison orders by
// X, then Y, which std::set and EXPECT_EQ use.
struct Cell {
  int X;
  int Y;
  auto operator<=>(const Cell&) const = default;
};

void PrintTo(const Cell& cell, std::ostream* out) { *out << "(" << cell.X << ", " << cell.Y << ")"; }

// One transporter digit of a level: its cells (the positions where the level's
// table gives them) and the destination it leads to.
struct Transporter {
  char Digit;
  // How many cells hold the digit, whether or not their positions are listed.
  int Cells;
  std::vector<Cell> Positions;  // empty where the table gives none
  // The one cell holding the matching letter 'A' + number - 1, and the World's target for that
  // number.
  Cell Destination;
};

// One row of the level table.
struct LevelFigures {
  int Level;
  std::string_view Password;
  // Grid rows covered by the texts: level 1's 6 to 20 means 15 texts.
  int FirstRow;
  int LastRow;
  int MapWidth;
  int MapHeight;
  // Outermost columns holding a non-space cell, as ColumnsUsed finds them.
  int FirstColumn;
  int LastColumn;
  Cell Start;
  // Diamonds, safes and cages are counted in the texts apart, but the World's DiamondsLeft must be
  // their sum, e.g. level 3: 231 + 70 + 6 = 307.
  int Diamonds;
  int Safes;
  int Cages;
  int SpiritsLeft;
  int SpiritsRight;
  std::vector<Transporter> Transporters;
  int Keys;
  int Skulls;
  int Rocks;
};

// Level 6's "4" (14 cells) and "8" (10 cells) list no positions: only their counts and
// destinations are checked.
const LevelFigures LevelTable[] = {
    {1, "Pebbles", 6, 20, 44, 25, 8, 40, {9, 7}, 39, 12, 0, 0, 0, {}, 1, 0, 14},
    {2,
     "Crate",
     6,
     25,
     78,
     30,
     6,
     72,
     {39, 15},
     159,
     11,
     2,
     2,
     0,
     {{'1', 1, {{39, 24}}, {7, 17}}, {'2', 1, {{11, 22}}, {7, 15}}},
     1,
     0,
     52},
    {3, "Ironclad", 6, 25, 78, 30, 5, 71, {19, 21}, 231, 70, 6, 5, 1, {}, 1, 2, 147},
    {4, "Ramps", 6, 41, 50, 50, 7, 42, {9, 12}, 103, 5, 5, 0, 5, {{'1', 1, {{30, 20}}, {13, 25}}}, 1, 5, 49},
    {5, "Boulders", 6, 40, 70, 50, 6, 56, {31, 7}, 1144, 0, 0, 0, 0, {}, 0, 0, 424},
    {6,
     "Jumpgates",
     6,
     45,
     65,
     55,
     12,
     48,
     {31, 23},
     179,
     10,
     13,
     7,
     6,
     {{'1', 1, {{28, 23}}, {37, 27}},
      {'2', 1, {{31, 21}}, {22, 30}},
      {'3', 1, {{34, 23}}, {47, 42}},
      {'4', 14, {}, {23, 23}},
      {'5', 1, {}, {29, 24}},
      {'6', 1, {{31, 25}}, {13, 27}},
      {'7', 1, {}, {24, 20}},
      {'8', 10, {}, {24, 39}}},
     1,
     8,
     95},
    {7, "Snag", 6, 25, 45, 30, 15, 33, {24, 17}, 34, 23, 6, 4, 2, {}, 1, 0, 33},
    {8,
     "Compost",
     6,
     56,
     32,
     62,
     6,
     32,
     {13, 10},
     131,
     19,
     10,
     7,
     3,
     {{'1', 1, {{13, 8}}, {15, 23}}, {'2', 3, {{32, 6}, {30, 26}, {19, 53}}, {29, 23}}},
     1,
     18,
     36},
};

void PrintTo(const LevelFigures& figures, std::ostream* out) { *out << "level " << figures.Level; }

// The level's own characters, read from its row texts as laid: column k of a text
// is column k of the grid, the first text is row 6.
class LevelRows {
 public:
  // Keeps a span over the level's row texts; nothing is copied.
  explicit LevelRows(int level) : rows_(BuiltinLevel(level).Rows) {}

  // Level 1 has 15 texts: 6 + 15 - 1 = 20, its table LastRow.
  int LastRow() const { return FirstLevelRow + static_cast<int>(rows_.size()) - 1; }
  char At(Cell cell) const {
    const std::size_t row = static_cast<std::size_t>(cell.Y - FirstLevelRow);
    const std::size_t column = static_cast<std::size_t>(cell.X - 1);
    // Cells above row 6, left of column 1, below the last text or past the end of a short text
    // read as Space, so any cell may be asked for. The Y check comes first, so a negative row
    // never reaches the unsigned bound.
    if (cell.Y < FirstLevelRow || row >= rows_.size() || cell.X < 1 || column >= rows_[row].size()) return Space;
    return rows_[row][column];
  }
  std::vector<Cell> CellsHolding(char code) const {
    std::vector<Cell> cells;
    ForEachCell([&](Cell cell, char found) {
      if (found == code) cells.push_back(cell);
    });
    return cells;
  }
  int Count(char code) const { return static_cast<int>(CellsHolding(code).size()); }
  std::pair<int, int> ColumnsUsed() const {
    // A level with no non-space cell returns (73, 0), which the bounds test checks for.
    int first = static_cast<int>(LongestRowText) + 1;
    int last = 0;
    ForEachCell([&](Cell cell, char found) {
      if (found == Space) return;
      first = std::min(first, cell.X);
      last = std::max(last, cell.X);
    });
    return {first, last};
  }
  std::size_t LongestText() const {
    std::size_t longest = 0;
    for (std::string_view row : rows_) longest = std::max(longest, row.size());
    return longest;
  }
  std::size_t Texts() const { return rows_.size(); }

 private:
  template <typename Visit>
  void ForEachCell(Visit visit) const {
    for (std::size_t row = 0; row < rows_.size(); ++row) {
      for (std::size_t column = 0; column < rows_[row].size(); ++column) {
        visit(Cell{static_cast<int>(column) + 1, static_cast<int>(row) + FirstLevelRow}, rows_[row][column]);
      }
    }
  }

  std::span<const std::string_view> rows_;
};

struct Scanned {
  World State;
  RecordingHost Host;
};

// BuildLevel lays the numbered level into the World and PrepareLevel works on it; the tests read
// the start, spirit slots, targets, diamond count, map size and LevelReady from this prepared
// state.
Scanned ScanBuiltin(int level) {
  Scanned scanned;
  FillLevelPasswords(scanned.State);
  BuildLevel(scanned.State, level);
  PrepareLevel(scanned.State, scanned.Host);
  return scanned;
}

class LevelFiguresTest : public testing::TestWithParam<LevelFigures> {};

TEST_P(LevelFiguresTest, RowsBoundsAndPasswordMatchTheTable) {
  const LevelFigures& expected = GetParam();
  const LevelRows rows(expected.Level);
  const Scanned scanned = ScanBuiltin(expected.Level);
  EXPECT_EQ(BuiltinLevel(expected.Level).Password, expected.Password);
  EXPECT_EQ(LevelTitle(scanned.State, expected.Level),
            "Gemrush - Level: (" + std::to_string(expected.Level) + ")  Password: " + std::string(expected.Password));
  EXPECT_EQ(rows.Texts(), static_cast<std::size_t>(expected.LastRow - expected.FirstRow + 1));
  EXPECT_EQ(rows.LastRow(), expected.LastRow);
  // Checked apart from the next line so that a level with nothing in it fails with its own
  // message, not just a pair mismatch.
  EXPECT_NE(rows.ColumnsUsed().first, static_cast<int>(LongestRowText) + 1) << "the first row text is empty";
  EXPECT_EQ(rows.ColumnsUsed(), std::make_pair(expected.FirstColumn, expected.LastColumn));
  EXPECT_LE(rows.LongestText(), LongestRowText);
  EXPECT_EQ(scanned.State.MapWidth, expected.MapWidth);
  EXPECT_EQ(scanned.State.MapHeight, expected.MapHeight);
  EXPECT_TRUE(scanned.State.LevelReady);
  // PrepareLevel must report nothing for any built-in level.
  EXPECT_TRUE(scanned.Host.Messages.empty()) << testing::PrintToString(scanned.Host.Messages);
}

TEST_P(LevelFiguresTest, StartAndCountsMatchTheTable) {
  const LevelFigures& expected = GetParam();
  const LevelRows rows(expected.Level);
  const World world = ScanBuiltin(expected.Level).State;
  EXPECT_EQ((Cell{world.StartX, world.StartY}), expected.Start);
  // The start cell holds the player code in the texts, but it is Space in the prepared World.
  EXPECT_EQ(rows.At(expected.Start), PlayerCell);
  EXPECT_EQ(world.Cell(expected.Start.X, expected.Start.Y), Space);
  EXPECT_EQ(rows.Count(Diamond), expected.Diamonds);
  EXPECT_EQ(rows.Count(Safe), expected.Safes);
  EXPECT_EQ(rows.Count(Cage), expected.Cages);
  EXPECT_EQ(world.DiamondsLeft, expected.Diamonds + expected.Safes + expected.Cages);
  EXPECT_EQ(rows.Count(Key), expected.Keys);
  EXPECT_EQ(rows.Count(Skull), expected.Skulls);
  EXPECT_EQ(rows.Count(RockAtRest), expected.Rocks);
}

// Spirit slots are 1-based up to SpiritCount. Each slot's direction follows the code in its cell,
// and the slots run in reading order.
TEST_P(LevelFiguresTest, SpiritsAreRegisteredInReadingOrder) {
  const LevelFigures& expected = GetParam();
  const LevelRows rows(expected.Level);
  const World world = ScanBuiltin(expected.Level).State;
  EXPECT_EQ(rows.Count(SpiritLeft), expected.SpiritsLeft);
  EXPECT_EQ(rows.Count(SpiritRight), expected.SpiritsRight);
  ASSERT_EQ(world.SpiritCount, expected.SpiritsLeft + expected.SpiritsRight);
  int left = 0;
  int right = 0;
  for (int slot = 1; slot <= world.SpiritCount; ++slot) {
    EXPECT_TRUE(world.SpiritActive[slot]);
    const Cell cell{world.SpiritX[slot], world.SpiritY[slot]};
    const char code = rows.At(cell);
    EXPECT_EQ(world.SpiritDir[slot], code == SpiritLeft ? Direction::Left : Direction::Right) << "slot " << slot;
    left += world.SpiritDir[slot] == Direction::Left;
    right += world.SpiritDir[slot] == Direction::Right;
    if (slot > 1) {
      const Cell previous{world.SpiritX[slot - 1], world.SpiritY[slot - 1]};
      // Comparing (Y, X) pairs means each later slot lies on a lower row, or further right on the
      // same row.
      EXPECT_LT((std::pair{previous.Y, previous.X}), (std::pair{cell.Y, cell.X})) << "slot " << slot;
    }
  }
  EXPECT_EQ(left, expected.SpiritsLeft);
  EXPECT_EQ(right, expected.SpiritsRight);
}

TEST_P(LevelFiguresTest, TransportersLeadToTheirDestinations) {
  const LevelFigures& expected = GetParam();
  const LevelRows rows(expected.Level);
  const World world = ScanBuiltin(expected.Level).State;
  std::set<char> digitsInTable;
  // For each table transporter: its cell count, its listed positions, exactly one cell of its
  // letter, and the World's target for its number. Level 6's "8" pairs with "H" at (24, 39).
  for (const Transporter& transporter : expected.Transporters) {
    digitsInTable.insert(transporter.Digit);
    const std::vector<Cell> cells = rows.CellsHolding(transporter.Digit);
    EXPECT_EQ(static_cast<int>(cells.size()), transporter.Cells) << "transporter " << transporter.Digit;
    for (Cell position : transporter.Positions) {
      EXPECT_EQ(rows.At(position), transporter.Digit) << "at (" << position.X << ", " << position.Y << ")";
    }
    const int number = TransporterNumber(transporter.Digit);
    const char letter = static_cast<char>('A' + number - 1);
    EXPECT_EQ(rows.CellsHolding(letter), std::vector<Cell>{transporter.Destination}) << "destination " << letter;
    EXPECT_EQ((Cell{world.TargetX[number], world.TargetY[number]}), transporter.Destination) << "target " << number;
  }
  // No transporter or destination beyond those of the table.
  for (char digit = '1'; digit <= '9'; ++digit) {
    if (digitsInTable.contains(digit)) continue;
    EXPECT_EQ(rows.Count(digit), 0) << "transporter " << digit;
    EXPECT_EQ(rows.Count(static_cast<char>('A' + TransporterNumber(digit) - 1)), 0) << "destination of " << digit;
  }
}

// A level is laid at rest: no rock falls or rolls in the first rock pass, so nothing
// moves before the player does (a rock that drops on the first tick is a rock laid
// in the wrong cell).
TEST_P(LevelFiguresTest, IsLaidAtRest) {
  // A copy of the prepared grid is kept, then one MoveRocks pass runs; every cell from FirstRow to
  // LastRow and FirstColumn to LastColumn must be unchanged.
  Scanned scanned = ScanBuiltin(GetParam().Level);
  const World laid = scanned.State;
  MoveRocks(scanned.State, scanned.Host);
  for (int y = FirstRow; y <= LastRow; ++y) {
    for (int x = FirstColumn; x <= LastColumn; ++x) {
      EXPECT_EQ(scanned.State.Cell(x, y), laid.Cell(x, y)) << "(" << x << ", " << y << ")";
    }
  }
}

// Test names come out as Level1 to Level8.
INSTANTIATE_TEST_SUITE_P(BuiltinLevels, LevelFiguresTest, testing::ValuesIn(LevelTable),
                         [](const auto& info) { return "Level" + std::to_string(info.param.Level); });

// Level 1: the wall of row 13 is broken only by the safe at (25, 13), which the key
// at (36, 8) opens.
TEST(LevelFigures, LevelOnesLowerRoomOpensOnlyThroughItsSafe) {
  const LevelRows rows(1);
  constexpr int WallRow = 13;
  EXPECT_EQ(rows.At({36, 8}), Key);
  const auto [first, last] = rows.ColumnsUsed();
  // Along row 13, column 25 must be the safe; every other non-space cell must block the player and
  // not be a rock, since a rock does not count as wall here.
  for (int x = first; x <= last; ++x) {
    const char code = rows.At({x, WallRow});
    if (code == Space) continue;  // outside the cave
    EXPECT_TRUE(x == 25 ? code == Safe : BlocksPlayer.Contains(code) && !Rocks.Contains(code)) << "column " << x;
  }
}

TEST(LevelFigures, LevelThreesStartsBecomeSpacesAndTheLastIsTheStart) {
  const LevelRows rows(3);
  const World world = ScanBuiltin(3).State;
  const std::vector<Cell> starts = rows.CellsHolding(PlayerCell);
  // Level 3 has four start cells in reading order; the start is the last one, (19, 21), as in the
  // table.
  ASSERT_EQ(starts, (std::vector<Cell>{{45, 10}, {52, 10}, {20, 14}, {19, 21}}));
  for (Cell start : starts) EXPECT_EQ(world.Cell(start.X, start.Y), Space);
  EXPECT_EQ((Cell{world.StartX, world.StartY}), starts.back());
}

TEST(LevelFigures, LevelSixsStartRoomIsLeftOnlyByTransporters) {
  const LevelRows rows(6);
  // The room's wall is the ring x 28 to 34, y 21 to 25, corners left unchecked. Its four midpoints
  // must be transporters: by the table "1" at (28, 23), "2" at (31, 21), "3" at (34, 23) and "6"
  // at (31, 25).
  constexpr int Left = 28, Right = 34, Top = 21, Bottom = 25;
  const std::set<Cell> exits = {{28, 23}, {34, 23}, {31, 21}, {31, 25}};
  for (int y = Top; y <= Bottom; ++y) {
    for (int x = Left; x <= Right; ++x) {
      const bool onWall = x == Left || x == Right || y == Top || y == Bottom;
      const bool isCorner = (x == Left || x == Right) && (y == Top || y == Bottom);
      if (!onWall || isCorner) continue;
      const char code = rows.At({x, y});
      if (exits.contains({x, y})) {
        EXPECT_TRUE(IsTransporter(code)) << "(" << x << ", " << y << ")";
      } else {
        EXPECT_TRUE(BlocksPlayer.Contains(code) && !Rocks.Contains(code)) << "(" << x << ", " << y << ") " << code;
      }
    }
  }
}

// Level 6: eleven of the fourteen "4" cells and all ten "8" cells make one block in
// rows 36 to 39, around destination "H".
TEST(LevelFigures, LevelSixsFourAndEightBlockSurroundsH) {
  const LevelRows rows(6);
  constexpr int FirstBlockRow = 36, LastBlockRow = 39;
  const Cell destination{24, 39};
  auto inBlockRows = [&](Cell cell) { return cell.Y >= FirstBlockRow && cell.Y <= LastBlockRow; };
  // The block is "H" plus every "4" and "8" cell in rows 36 to 39.
  std::set<Cell> block{destination};
  for (char digit : {'4', '8'}) {
    for (Cell cell : rows.CellsHolding(digit)) {
      if (inBlockRows(cell)) block.insert(cell);
    }
  }
  EXPECT_EQ(rows.At(destination), 'H');
  const auto fours = rows.CellsHolding('4');
  const auto eights = rows.CellsHolding('8');
  EXPECT_EQ(std::count_if(fours.begin(), fours.end(), inBlockRows), 11);
  EXPECT_EQ(std::count_if(eights.begin(), eights.end(), inBlockRows), 10);
  EXPECT_EQ(eights.size(), 10u);
  // One block: every cell of it is reached from "H" through side-by-side cells of it.
  std::set<Cell> reached{destination};
  std::queue<Cell> queue;
  queue.push(destination);
  while (!queue.empty()) {
    const Cell cell = queue.front();
    queue.pop();
    for (Cell next :
         {Cell{cell.X - 1, cell.Y}, Cell{cell.X + 1, cell.Y}, Cell{cell.X, cell.Y - 1}, Cell{cell.X, cell.Y + 1}}) {
      // insert's second is false for a cell already reached, so each cell is queued once.
      if (block.contains(next) && reached.insert(next).second) queue.push(next);
    }
  }
  EXPECT_EQ(reached, block);
}

// Level 8: its lowest rows are open at the bottom in places, and its height leaves
// the rows below them empty, so a rock that drops through an opening of the bottom
// row falls out of the level and comes back in at the top of its column.
TEST(LevelFigures, LevelEightsOpenBottomSendsARockBackInAtTheTop) {
  Scanned scanned = ScanBuiltin(8);
  World& world = scanned.State;
  // Level 8's texts end at row 56; MapHeight 62 leaves rows 57 to 62 below them.
  const int bottom = LevelRows(8).LastRow();
  ASSERT_EQ(world.MapHeight, 62);
  // Openings between the level's outer columns, each with nothing below it.
  std::vector<int> openings;
  // Columns 7 to 31: level 8 uses columns 6 to 32, so its outer columns are skipped. Each space in
  // the bottom row is an opening, and all of its cells below must be Space.
  for (int x = 7; x < world.MapWidth; ++x) {
    if (world.Cell(x, bottom) != Space) continue;
    openings.push_back(x);
    for (int y = bottom + 1; y <= world.MapHeight; ++y) {
      EXPECT_EQ(world.Cell(x, y), Space) << "(" << x << ", " << y << ")";
    }
  }
  ASSERT_FALSE(openings.empty()) << "the bottom row has no opening";

  const int column = openings.front();
  world.SetCell(column, bottom, RockAtRest);
  bool backAtTheTop = false;
  // MapHeight - bottom + 2 passes is 8 for level 8: enough to fall through the six empty rows and
  // come round. The loop stops early once a rock is found.
  for (int pass = 0; pass < world.MapHeight - bottom + 2 && !backAtTheTop; ++pass) {
    MoveRocks(world, scanned.Host);
    // Rows 3 to 5 lie above the first row of the level; a rock in the column there means the
    // dropped rock came back in at the top.
    for (int y = 3; y < FirstLevelRow; ++y) backAtTheTop = backAtTheTop || Rocks.Contains(world.Cell(column, y));
  }
  EXPECT_TRUE(backAtTheTop) << "column " << column;
}

}  // namespace
}  // namespace gemrush
