#include "solver/Solver.h"

#include <gtest/gtest.h>

#include <sstream>
#include <tuple>

#include "cave/Reach.h"
#include "cave/Tally.h"
#include "cli/ArgumentReader.h"
#include "cli/CommandLine.h"
#include "play/KeyFile.h"
#include "solver/Moves.h"
#include "solver/Search.h"
#include "solver/SpiritForecast.h"
#include "support/MapFixture.h"
#include "support/TempLevelFile.h"
#include "world/CellCodes.h"
#include "world/Sha256.h"

namespace gemrush {
namespace {

// The default budget is enough for every fixture here many times over; a fixture
// that needs more is broken.
SolverLimits FixtureLimits() { return SolverLimits{}; }

std::string LevelText(std::initializer_list<std::string_view> lines) {
  std::string text;
  for (std::string_view line : lines) (text += line) += "\r\n";
  return text;
}

struct Solved {
  HeadlessGame Start;
  SolverResult Result;
};

Solved SolveText(const std::string& text) {
  TempLevelFile file(text);
  Solved solved;
  EXPECT_TRUE(solved.Start.Load(LevelSource::File(file.Path())));
  std::ostringstream progress;
  solved.Result = Solve(solved.Start, FixtureLimits(), progress);
  return solved;
}

struct WinnableCase {
  const char* Name;
  std::string Text;
};

// Each level can only be won by what its name says.
const WinnableCase WinnableCases[] = {
    // The rock must be pushed into the pit before the way to the diamond is free.
    {"PushesARockIntoAPit", LevelText({"#######", "#RO  d#", "### ###", "#######"})},
    // The safe stands between the player and the diamond; the key lies behind.
    {"FetchesTheKeyBeforeTheSafe", LevelText({"########", "#- R$ d#", "########"})},
    // The last diamond is shut in a cage until the spirit walks into it.
    {"TakesTheDiamondASpiritFreesFromACage", LevelText({"##########", "#R d >  %#", "##########"})},
    // Without an "R" the player starts at (5, 5), outside the level; its first step
    // lands on (6, 6), the level's top-left cell.
    {"StartsOutsideTheLevelWhenItHasNoPlayer", LevelText({"  d", "## "})},
    // Transporter 1 has no destination letter: it sets the player down at (5, 5),
    // and the next step lands on (6, 6), the only way to the diamond.
    {"RidesATransporterWithNoDestination", LevelText({" d#R1"})},
    // Both transporters lead to A. The first ride is the only way in; the second,
    // taken from A, empties the cell between A and the diamond.
    {"RidesIntoAWalledRoomAndEmptiesTheGateInside", LevelText({"########", "#R1#d1A#", "########"})},
    // The ride on 1 leads to A, below the corridor; the only way to the diamond is
    // back up and through the cell the transporter left empty.
    {"WalksBackThroughARiddenTransporter", LevelText({"#######", "# R1 d#", "# #####", "#A#", "###"})},
    // Transporter 1 keeps the spirit from the cage; riding it lets the spirit through.
    {"RidesTheTransporterThatKeepsASpiritFromItsCage",
     LevelText({"#######", "#R dA #", "#### ##", "#>  1%#", "#######"})},
};

void PrintTo(const WinnableCase& test, std::ostream* out) { *out << test.Name; }

class SolverWins : public testing::TestWithParam<WinnableCase> {};

// The script ends with the tick that wins, so that the tick count the autoplayer
// reports (and writes into the script's first line) is the script's length.
TEST_P(SolverWins, FindsAScriptThatReplaysToTheLevelsEndOnItsLastTick) {
  const Solved solved = SolveText(GetParam().Text);
  ASSERT_TRUE(solved.Result.Found) << testing::PrintToString(solved.Result.Report);
  HeadlessGame game = solved.Start;
  KeyScriptCursor cursor(solved.Result.Script);
  while (game.TicksRun() < solved.Result.Script.Length() && game.Tick(cursor.Next()) == RunOutcome::Running) {
  }
  EXPECT_EQ(game.Outcome(), RunOutcome::LevelComplete);
  EXPECT_EQ(game.TicksRun(), solved.Result.Script.Length()) << "keys left after the win";
  EXPECT_EQ(game.TicksRun(), solved.Result.Ticks);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, SolverWins, testing::ValuesIn(WinnableCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// A line of the report, with its place as the file counts it.
ReportLine At(int line, int column, std::string text) { return {std::move(text), FileCell{line, column}}; }

TEST(Solver, NamesTheDiamondItCannotReachAtItsPlace) {
  // The second diamond, on line 2, column 6, is walled in on every side.
  const Solved solved = SolveText(LevelText({"########", "#R d#d #", "########"}));
  ASSERT_FALSE(solved.Result.Found);
  EXPECT_EQ(solved.Result.Report, (std::vector<ReportLine>{
                                      {"no winning key script found: part of what the level asks for is walled in", {}},
                                      {"best attempt: 2 of 2 diamonds left after 0 ticks (0 positions explored)", {}},
                                      At(2, 6, "diamond, walled in, no way leads there"),
                                      At(2, 4, "diamond, not reached within the search's budget"),
                                  }));
}

TEST(Solver, NamesTheDiamondTheRocksShutOff) {
  // The rock on top of the diamond in the shaft can neither fall, roll nor be pushed.
  const Solved solved = SolveText(LevelText({"#####", "#RdO#", "###d#", "#####"}));
  ASSERT_FALSE(solved.Result.Found);
  const auto& report = solved.Result.Report;
  EXPECT_NE(std::find(report.begin(), report.end(), At(3, 4, "diamond, shut off by rocks that can no longer move")),
            report.end())
      << testing::PrintToString(report);
}

// What nothing in the level can give is named at once, without a search.
TEST(Solver, RefusesADeadEndWithoutSearching) {
  struct Case {
    const char* Name;
    std::string Text;
    std::vector<ReportLine> Places;
  };
  const Case cases[] = {
      {"safe without a key",
       LevelText({"##########", "#R d  $  #", "#  $     #", "##########"}),
       {At(2, 7, "Safe with no key in the level to open it"), At(3, 4, "Safe with no key in the level to open it")}},
      {"cage without a spirit",
       LevelText({"#######", "#R d %#", "#######"}),
       {At(2, 6, "Cage with no spirit in the level to free it")}},
      {"more cages than spirits",
       LevelText({"#########", "#R>  % %#", "#########"}),
       {At(2, 8, "Cage past the number of spirits: 2 cages, 1 spirit, and a spirit frees one cage at most")}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.Name);
    const Solved solved = SolveText(test.Text);
    ASSERT_FALSE(solved.Result.Found);
    EXPECT_EQ(solved.Result.StatesExplored, 0);
    std::vector<ReportLine> expected{{"the level can never be won: it asks for what nothing in it can give", {}}};
    expected.insert(expected.end(), test.Places.begin(), test.Places.end());
    EXPECT_EQ(solved.Result.Report, expected);
  }
}

// The search counts safes and cages again only after a move that opened some.
TEST(PlayMove, TellsWhenTheSafesOrACageOpened) {
  struct Case {
    const char* Name;
    std::string_view Row;
    Move Played;
    bool Opened;
  };
  const Case cases[] = {
      {"TakesTheKey", "#R-$d#", Move::Right, true},
      {"TakesADiamond", "#Rd$-#", Move::Right, false},
      {"SpiritWalksIntoTheCage", "#R d>%#", Move::Wait, true},
      {"SpiritWalksElsewhere", "#R%d <#", Move::Wait, false},
  };
  for (const Case& test : cases) {
    TempLevelFile file(LevelText({"########", test.Row, "########"}));
    HeadlessGame game;
    ASSERT_TRUE(game.Load(LevelSource::File(file.Path())));
    const Tally before = TallyOf(game.State());
    const PlayedMove played = PlayMove(game, test.Played);
    EXPECT_EQ(played.OpenedSafesOrCage, test.Opened) << test.Name;
    const Tally counted = TallyOf(game.State());
    const Tally after = TallyAfter(before, game.State(), played.OpenedSafesOrCage);
    EXPECT_EQ(std::tie(after.DiamondsLeft, after.Safes, after.Cages),
              std::tie(counted.DiamondsLeft, counted.Safes, counted.Cages))
        << test.Name;
  }
}

TEST(ReachedPastRocks, FollowsWhatGivesWayInTurn) {
  struct Case {
    const char* Name;
    std::string_view Row;  // laid as row 7, between rows of wall
    bool DiamondReached;   // the diamond at (13, 7)
  };
  const Case cases[] = {
      // The key opens the safe, which lets the player beside the rock to push it.
      {"KeyThenSafeThenRock", "#R-$ O d#", true},
      {"NoKeyTheSafeStaysShut", "#R $ O d#", false},
      // A rock is pushed only into an empty cell, and the second rock is never beside
      // the player.
      {"NoRoomToPushTheRock", "#R-$ OOd#", false},
      // Transporter 1 carries the player back to A; the way on is through its cell.
      {"ThroughARiddenTransporter", "#AR1   d#", true},
  };
  for (const Case& test : cases) {
    const MapFixture map({"#########", test.Row, "#########"});
    const CellPosition diamond{13, 7};
    EXPECT_EQ(ReachedPastRocks(map.World)[diamond], test.DiamondReached) << test.Name;
  }
}

// A step down from under a resting rock brings the rock down on the player's head,
// unless the rock can leave first; the guarded reach knows it, the hopeful one not.
TEST(ReachedPastRocks, GuardsTheStepDownFromUnderARock) {
  struct Case {
    const char* Name;
    std::vector<std::string> Rows;  // the player's cell holds "R"; the diamond is at (9, 9)
    bool ReachedWhenGuarded;
  };
  const Case cases[] = {
      // A wall to the left, two rocks to the right: the only way on is down.
      {"HeldBetweenAWallAndRocks", {"######", "##O###", "##ROO #", "## d  #", "#######"}, false},
      // The rock overhead can be pushed aside from the left first.
      {"TheRockOverheadIsPushedAside", {"######", "# O ##", "# ROO #", "## d  #", "#######"}, true},
      // The player steps aside to the right, the rock falls through the cell and the
      // one below it, and the player comes back down the cleared column.
      {"TheRockFallsThrough", {"######", "##O###", "# R###", "## d##", "## ###", "## ###", "######"}, true},
  };
  for (const Case& test : cases) {
    const MapFixture map(test.Rows, MapStart::Playing);
    const CellPosition diamond{9, 9};
    ASSERT_EQ(map.World.Cell(diamond.X, diamond.Y), Diamond) << test.Name;
    EXPECT_TRUE(ReachedPastRocks(map.World, StepsUnderRocks::Allowed)[diamond]) << test.Name;
    EXPECT_EQ(ReachedPastRocks(map.World, StepsUnderRocks::Guarded)[diamond], test.ReachedWhenGuarded) << test.Name;
  }
}

TEST(SpiritWayBlockers, AreWhatThePlayerCanClearBesideASpiritsWay) {
  // The spirit paces (7..9, 7), shut off from the cage by transporter 1, under a
  // diamond, over a key, a rock and a skull, which nobody clears. The diamond at
  // (10, 8) is beside the transporter, not beside the spirit's way.
  const MapFixture map({"##d######", "#>  1%R #", "#-O@d####", "#########"});
  EXPECT_EQ(SpiritWayBlockers(map.World), (std::set<CellPosition>{{8, 6}, {7, 8}, {8, 8}, {10, 7}}));
}

// A level that takes some searching: rocks to pass, two spirits to keep clear of.
const std::string SearchedLevel = LevelText({"##############", "#R eOe d Oed #", "#d#O##e#d#eO #", "#e d eOed e d#",
                                             "#> ###  dOe ##", "# d eOe  d  <#", "##############"});

TEST(Solver, ABudgetOfTheExactPositionsASolveExploredSufficesAndOneLessDoesNot) {
  const Solved solved = SolveText(SearchedLevel);
  ASSERT_TRUE(solved.Result.Found) << testing::PrintToString(solved.Result.Report);
  const std::int64_t needed = solved.Result.StatesExplored;
  ASSERT_GT(needed, 1);
  std::ostringstream progress;
  SolverLimits limits;
  limits.MaxPositions = needed;
  const SolverResult again = Solve(solved.Start, limits, progress);
  ASSERT_TRUE(again.Found);
  EXPECT_EQ(FormatKeyScript(again.Script), FormatKeyScript(solved.Result.Script));
  limits.MaxPositions = needed - 1;
  const SolverResult shortOfOne = Solve(solved.Start, limits, progress);
  EXPECT_FALSE(shortOfOne.Found);
  EXPECT_EQ(shortOfOne.StatesExplored, needed - 1);
  ASSERT_FALSE(shortOfOne.Report.empty());
  EXPECT_EQ(shortOfOne.Report.front().Text,
            "no winning key script found: the budget of " + std::to_string(needed - 1) + " positions was spent");
}

// On a terminal the progress is one line, redrawn from its start and wiped at the end,
// so that the messages after it begin on a clean line.
TEST(Solver, ProgressInPlaceKeepsToOneLineAndWipesIt) {
  TempLevelFile file(SearchedLevel);
  HeadlessGame start;
  ASSERT_TRUE(start.Load(LevelSource::File(file.Path())));
  std::ostringstream progress;
  ASSERT_TRUE(Solve(start, FixtureLimits(), progress, ProgressStyle::InPlace).Found);
  const std::string shown = progress.str();
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown.find('\n'), std::string::npos) << shown;
  EXPECT_EQ(shown.front(), '\r');
  EXPECT_NE(shown.find(" of " + std::to_string(start.State().DiamondsLeft) + " diamonds, "), std::string::npos)
      << shown;
  const std::size_t lastStart = shown.rfind('\r', shown.size() - 2);
  ASSERT_EQ(shown.back(), '\r');
  EXPECT_EQ(shown.find_first_not_of(' ', lastStart + 1), shown.size() - 1) << shown;
}

// The diamond to the right is the nearer, but the rock over the cell before it drops
// in behind the player and can be pushed back only as far as the diamond to the left,
// which it then shuts off. Lowest first, that move is refused while another way on
// is found; with the player in the lower corridor, lowest first also takes the lower
// diamond before the nearer one above.
TEST(FindProgress, LowestFirstKeepsTheWaysOpenAndWorksUpFromTheBottom) {
  struct Case {
    const char* Name;
    std::string Text;
    DigOrder Order;
    CellPosition Taken;
  };
  const std::string sealing = LevelText({"########", "#####O##", "#d  Red#", "########"});
  const std::string twoRows = LevelText({"#########", "#   d   #", "# ##### #", "#R     d#", "#########"});
  const Case cases[] = {
      {"nearest first takes the near diamond", sealing, DigOrder::NearestFirst, {12, 8}},
      {"lowest first keeps the way left open", sealing, DigOrder::LowestFirst, {7, 8}},
      {"nearest first goes up", twoRows, DigOrder::NearestFirst, {10, 7}},
      {"lowest first stays below", twoRows, DigOrder::LowestFirst, {13, 9}},
  };
  for (const Case& test : cases) {
    TempLevelFile file(test.Text);
    HeadlessGame start;
    ASSERT_TRUE(start.Load(LevelSource::File(file.Path()))) << test.Name;
    std::ostringstream shown;
    const SolverLimits limits;
    SolverProgress progress(shown, ProgressStyle::Lines);
    SolverBudget budget(limits, progress, start.State().DiamondsLeft);
    const std::set<CellPosition> none;
    const std::unordered_set<std::uint64_t> noDeadEnds;
    const SearchResult found =
        FindProgress(SearchStart{start, test.Order, none, none, noDeadEnds, limits.Patience}, budget);
    ASSERT_TRUE(found.Reached) << test.Name;
    EXPECT_EQ(found.Reached->Where, test.Taken) << test.Name;
  }
}

// Built-in levels that the autoplayer solves with its default budget: 1, 2 and 8 in
// well under a second (a few under the sanitizers). Level 8 is won only by pushing
// rocks that fall out of the bottom and land in the spirits' rings from the top.
// Level 5, a cave of loose rock, is won only by the second round, lowest first,
// in about half a minute.
const int BuiltinLevelsSolved[] = {1, 2, 5, 8};

class SolverOnBuiltinLevels : public testing::TestWithParam<int> {};

TEST_P(SolverOnBuiltinLevels, FindsAScriptThatCompletesTheLevel) {
  HeadlessGame start;
  ASSERT_TRUE(start.Load(LevelSource::BuiltinLevel(GetParam())));
  std::ostringstream progress;
  const SolverResult result = Solve(start, SolverLimits{}, progress);
  ASSERT_TRUE(result.Found) << testing::PrintToString(result.Report);
  HeadlessGame game = start;
  KeyScriptCursor cursor(result.Script);
  while (game.TicksRun() < result.Script.Length() && game.Tick(cursor.Next()) == RunOutcome::Running) {
  }
  EXPECT_EQ(game.Outcome(), RunOutcome::LevelComplete);
  EXPECT_EQ(game.State().DiamondsLeft, 0);
}

INSTANTIATE_TEST_SUITE_P(BuiltinLevels, SolverOnBuiltinLevels, testing::ValuesIn(BuiltinLevelsSolved),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });

struct CommandResult {
  int Status;
  std::string Out;
  std::string Err;
};

CommandResult RunSolve(std::vector<std::string> args) {
  args.insert(args.begin(), "--solve");
  std::ostringstream out;
  std::ostringstream err;
  const int status = RunCommandLine(args, out, err);
  return {status, out.str(), err.str()};
}

TEST(SolveCommand, PrintsAScriptThatRunAccepts) {
  const std::string bytes = LevelText({"#######", "#RO  d#", "### ###", "#######"});
  TempLevelFile level(bytes);
  const CommandResult solved = RunSolve({level.Path()});
  ASSERT_EQ(solved.Status, ExitOk) << solved.Err;
  std::string error;
  const auto inPlay = LevelOfSource(LevelSource::File(level.Path()), error);
  ASSERT_TRUE(inPlay) << error;
  const auto keys = ReadKeyFile(solved.Out, *inPlay, error);
  ASSERT_TRUE(keys) << error;
  HeadlessGame game;
  ASSERT_TRUE(game.Load(LevelSource::File(level.Path())));
  EXPECT_EQ(PlayBack(game, keys->Script), RunOutcome::LevelComplete);
  // The first line names the file by its bytes, and the win by its tick.
  ASSERT_TRUE(keys->Header) << solved.Out;
  EXPECT_EQ(keys->Header->Level, KeyFileLevel(LevelFileOf(level.Path(), LevelDigest(bytes))));
  EXPECT_EQ(keys->Header->Outcome, RunOutcome::LevelComplete);
  EXPECT_EQ(keys->Header->Ticks, keys->Script.Length());
}

TEST(SolveCommand, WritesTheScriptToTheOutFile) {
  TempLevelFile level(LevelText({"#####", "#R d#", "#####"}));
  TempLevelFile out("");
  const CommandResult solved = RunSolve({level.Path(), "--out", out.Path(), "--time-limit", "5"});
  ASSERT_EQ(solved.Status, ExitOk) << solved.Err;
  EXPECT_TRUE(solved.Out.empty());
  std::string error;
  const auto inPlay = LevelOfSource(LevelSource::File(level.Path()), error);
  ASSERT_TRUE(inPlay) << error;
  const auto keys = OpenKeyFile(out.Path(), *inPlay, error);
  ASSERT_TRUE(keys) << error;
  EXPECT_TRUE(keys->Header);
}

TEST(SolveCommand, TheSameCommandPrintsTheSameScript) {
  TempLevelFile level(SearchedLevel);
  const CommandResult first = RunSolve({level.Path()});
  ASSERT_EQ(first.Status, ExitOk) << first.Err;
  const CommandResult second = RunSolve({level.Path()});
  ASSERT_EQ(second.Status, ExitOk) << second.Err;
  EXPECT_EQ(first.Out, second.Out);
}

TEST(SolveCommand, ExitStatusesTellFailuresApart) {
  TempLevelFile walledIn(LevelText({"########", "#R d#d #", "########"}));
  TempLevelFile refused(LevelText({"#R*#"}));
  struct Case {
    std::vector<std::string> Args;
    int Status;
    std::string ErrorPart;
  };
  const Case cases[] = {
      {{walledIn.Path()}, ExitFailure, "line 2, column 6: diamond, walled in, no way leads there"},
      {{refused.Path()}, ExitFailure, "Error.  Illegal character *"},
      {{"/missing.glv"}, ExitFailure, "Cannot open \"/missing.glv\""},
      {{}, ExitUsage, "a level file or --level N is needed"},
      {{"--level", "9"}, ExitUsage, "--level takes 1 to 8"},
      {{walledIn.Path(), "--time-limit", "0"}, ExitUsage, "--time-limit"},
      {{walledIn.Path(), "--time-limit", "soon"}, ExitUsage, "--time-limit"},
      {{"--level", "3", "--positions", "10"}, ExitFailure, "the budget of 10 positions was spent"},
      {{walledIn.Path(), "--positions", "0"}, ExitUsage, "--positions needs at least one position"},
      {{walledIn.Path(), "--positions", "many"}, ExitUsage, "--positions needs a whole number"},
      {{walledIn.Path(), "--out"}, ExitUsage, "--out needs a value"},
      {{walledIn.Path(), "--keys", "R"}, ExitUsage, "unknown option for --solve"},
  };
  for (const Case& test : cases) {
    const CommandResult result = RunSolve(test.Args);
    EXPECT_EQ(result.Status, test.Status) << testing::PrintToString(test.Args);
    EXPECT_NE(result.Err.find(test.ErrorPart), std::string::npos) << result.Err;
    EXPECT_TRUE(result.Out.empty()) << result.Out;
  }
}

}  // namespace
}  // namespace gemrush
