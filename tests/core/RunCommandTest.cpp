// `--run` as level authors and scripts use it: the outcome a run ends with, the exit
// status, and the shape of the JSON report, through the same entry point as the
// program's main().
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "cli/ArgumentReader.h"
#include "cli/CommandLine.h"
#include "support/CommandLineRun.h"
#include "support/JsonReader.h"
#include "support/TempLevelFile.h"
#include "world/Sha256.h"

namespace gemrush {
namespace {

// The player at (7, 7); the diamond one step right, at (8, 7).
constexpr std::string_view OneStepLevel = "####\r\n#Rd#\r\n####\r\n";
// The player at (7, 7); the diamond two steps right, at (9, 7).
constexpr std::string_view TwoStepLevel = "#####\r\n#R d#\r\n#####\r\n";
// The player at (9, 7), the diamond at (10, 7); the spirit at (7, 7) moves right on
// every fourth tick and reaches the player's cell on tick 8.
constexpr std::string_view SpiritLevel = "######\r\n#> Rd#\r\n######\r\n";
constexpr std::string_view SpiritlessLevel = "######\r\n#  Rd#\r\n######\r\n";
constexpr std::string_view RefusedLevel = "#R*#\r\n";
const std::string TwoStepDigest = LevelDigest(TwoStepLevel);

// In a row's arguments these words stand for paths made when the row runs: its
// level file, its key file, and a directory. In the key file's bytes, NameWord stands
// for the level file's name.
constexpr std::string_view LevelWord = "LEVEL";
constexpr std::string_view KeyFileWord = "KEYS";
constexpr std::string_view DirectoryWord = "DIR";
constexpr std::string_view NameWord = "NAME";

struct RunCase {
  const char* Name;
  std::string_view Level;         // the bytes of LEVEL
  std::vector<std::string> Args;  // after --run
  int Status;
  // With a report (status 0): its outcome, and members of the JSON report as raw
  // values; a text report is only asked for its outcome.
  std::string Outcome = {};
  std::vector<std::pair<std::string, std::string>> Members = {};
  // Without one: a part of what standard error says.
  std::string ErrorPart = {};
  std::string KeyFile = {};  // the bytes of KEYS
};

void PrintTo(const RunCase& test, std::ostream* out) { *out << test.Name; }

// clang-format off: one row a case
const RunCase RunCases[] = {
    // Each outcome.
    {"RunningWhenTheTicksRunOut",
     TwoStepLevel,
     {"LEVEL", "--keys", "R4", "--json"},
     ExitOk,
     "running",
     {{"ticks", "4"}, {"player", "[8, 7]"}, {"diamondsLeft", "1"}}},
    {"DiedWhenEscapeIsHeld",
     TwoStepLevel,
     {"LEVEL", "--keys", "E", "--json"},
     ExitOk,
     "died",
     {{"ticks", "1"}, {"playerKilled", "true"}, {"lives", "2"}, {"cues", R"(["ID_DIE"])"}}},
    // The run stops after the completing tick, whatever is left of the script.
    {"LevelCompleteEndsTheRun",
     OneStepLevel,
     {"LEVEL", "--keys", "R8", "--json"},
     ExitOk,
     "level-complete",
     {{"ticks", "4"}, {"player", "[8, 7]"}, {"diamondsLeft", "0"}}},
    {"NotReadyRunsNoTick",
     RefusedLevel,
     {"LEVEL", "--keys", "R4", "--json"},
     ExitOk,
     "not-ready",
     {{"ticks", "0"}, {"levelReady", "false"}, {"message", R"("Error.  Illegal character *")"}}},
    {"BuiltInLevel",
     {},
     {"--level", "1", "--keys", "E", "--json"},
     ExitOk,
     "died",
     {{"ticks", "1"}, {"currentLevel", "1"}, {"title", R"("Gemrush - Level: (1)  Password: Pebbles")"}}},
    {"TextReport", TwoStepLevel, {"LEVEL", "--keys", "R8"}, ExitOk, "level-complete"},

    // A death ends the step under way, so a completion due in the same tick never
    // comes: the step onto the last diamond would complete on tick 4 (as above).
    {"EscapeAsTheLastDiamondIsEnteredIsADeath",
     OneStepLevel,
     {"LEVEL", "--keys", "R3 E", "--json"},
     ExitOk,
     "died",
     {{"ticks", "4"}, {"player", "[7, 7]"}, {"diamondsLeft", "1"}, {"moveDir", "0"}}},
    {"WithoutTheSpiritTheStepCompletesOnTickEight",
     SpiritlessLevel,
     {"LEVEL", "--keys", ".4 R4", "--json"},
     ExitOk,
     "level-complete",
     {{"ticks", "8"}, {"diamondsLeft", "0"}}},
    {"SpiritArrivingAsTheLastDiamondIsEnteredIsADeath",
     SpiritLevel,
     {"LEVEL", "--keys", ".4 R4", "--json"},
     ExitOk,
     "died",
     {{"ticks", "8"}, {"player", "[9, 7]"}, {"diamondsLeft", "1"}, {"moveDir", "0"}}},

    // --ticks against the script's length.
    {"NoScriptRunsNoTick", TwoStepLevel, {"LEVEL", "--json"}, ExitOk, "running", {{"ticks", "0"}}},
    {"TicksPastTheScriptHoldNoKey",
     TwoStepLevel,
     {"LEVEL", "--keys", "R", "--ticks", "8", "--json"},
     ExitOk,
     "running",
     {{"ticks", "8"}, {"player", "[8, 7]"}, {"moveDir", "0"}, {"diamondsLeft", "1"}}},
    {"TicksShorterThanTheScript",
     TwoStepLevel,
     {"LEVEL", "--keys", "R8", "--ticks", "3", "--json"},
     ExitOk,
     "running",
     {{"ticks", "3"}, {"player", "[7, 7]"}, {"moveDir", "3"}}},
    {"KeyFile",
     TwoStepLevel,
     {"LEVEL", "--keys-file", "KEYS", "--json"},
     ExitOk,
     "level-complete",
     {{"ticks", "8"}},
     {},
     "# two steps right\nR4\r\nR4 # and no more\n"},

    // Reads of the controls between ticks, as the window's polling loop makes them,
    // each beside the same ticks without them: a read with a key held begins the step
    // that the ticks, holding none, would never begin; Escape read between ticks kills
    // in the tick after; a read after the last tick begins the next step.
    {"WithoutReadsNoStepBegins",
     TwoStepLevel,
     {"LEVEL", "--keys", ".4", "--json"},
     ExitOk,
     "running",
     {{"ticks", "4"}, {"player", "[7, 7]"}, {"moveDir", "0"}}},
    {"ReadBeforeTheFirstTickBeginsTheStep",
     TwoStepLevel,
     {"LEVEL", "--keys", "~R .4", "--json"},
     ExitOk,
     "running",
     {{"ticks", "4"}, {"player", "[8, 7]"}, {"moveDir", "0"}}},
    {"ReadsCountAsNoTick",
     TwoStepLevel,
     {"LEVEL", "--keys", "~R ~.3 .", "--json"},
     ExitOk,
     "running",
     {{"ticks", "1"}, {"player", "[7, 7]"}, {"moveDir", "3"}}},
    {"EscapeReadBetweenTicksDiesInTheNextTick",
     TwoStepLevel,
     {"LEVEL", "--keys", ". ~E .", "--json"},
     ExitOk,
     "died",
     {{"ticks", "2"}, {"playerKilled", "true"}}},
    {"ReadAfterTheLastTickBeginsTheNextStep",
     TwoStepLevel,
     {"LEVEL", "--keys", "R4 ~R", "--json"},
     ExitOk,
     "running",
     {{"ticks", "4"}, {"player", "[8, 7]"}, {"moveDir", "3"}}},
    {"TicksCutShortLeaveTheLaterReadsUnmade",
     TwoStepLevel,
     {"LEVEL", "--keys", "R4 ~R", "--ticks", "4", "--json"},
     ExitOk,
     "running",
     {{"ticks", "4"}, {"moveDir", "3"}}},
    {"BadReadToken", TwoStepLevel, {"LEVEL", "--keys", "R ~"}, ExitUsage, {}, {}, R"(bad key script token "~")"},

    // A key file names its level; on another level it is refused, a plain script's
    // comments are not taken for a name, and an old form of the header is refused.
    {"KeysOnTheirLevel",
     {},
     {"--level", "1", "--keys", "# Gemrush keys of level 1: died after 1 tick\nE", "--json"},
     ExitOk,
     "died",
     {{"ticks", "1"}}},
    {"KeysOfAnotherLevel",
     {},
     {"--level", "1", "--keys", "# Gemrush keys of level 2: died after 1 tick\nE"},
     ExitUsage,
     {},
     {},
     "the keys are for level 2, not for level 1, the level in play"},
    {"KeysOfAFileOnABuiltInLevel",
     {},
     {"--level", "3", "--keys-file", "KEYS"},
     ExitUsage,
     {},
     {},
     "the keys are for file \"mine.glv\" sha256 " + TwoStepDigest + ", not for level 3, the level in play",
     "# Gemrush keys of file \"mine.glv\" sha256 " + TwoStepDigest + ": running after 4 ticks\r\nR4\r\n"},
    {"KeysOfTheLevelFile",
     TwoStepLevel,
     {"LEVEL", "--keys-file", "KEYS", "--json"},
     ExitOk,
     "level-complete",
     {{"ticks", "8"}},
     {},
     "# Gemrush keys of file \"NAME\" sha256 " + TwoStepDigest + ": level-complete after 8 ticks\nR8\n"},
    {"KeysOfAnotherFile",
     TwoStepLevel,
     {"LEVEL", "--keys-file", "KEYS"},
     ExitUsage,
     {},
     {},
     "the keys are for file \"mine.glv\" sha256 " + TwoStepDigest + ", not for file \"gemrush-",
     "# Gemrush keys of file \"mine.glv\" sha256 " + TwoStepDigest + ": running after 4 ticks\nR4\n"},
    {"KeysOfTheLevelFileAsItWasBeforeAChange",
     TwoStepLevel,
     {"LEVEL", "--keys-file", "KEYS"},
     ExitUsage,
     {},
     {},
     "sha256 " + TwoStepDigest + ", the level in play (the file has been changed since)",
     "# Gemrush keys of file \"NAME\" sha256 " + LevelDigest(OneStepLevel) + ": running after 4 ticks\nR4\n"},
    {"PlainCommentNamesNoLevel",
     {},
     {"--level", "1", "--keys", "# level 2 was too hard\nE", "--json"},
     ExitOk,
     "died",
     {{"ticks", "1"}}},
    {"OldSolverHeaderIsRefused",
     {},
     {"--level", "1", "--keys", "# level 2: level-complete in 8 ticks\nE"},
     ExitUsage,
     {},
     {},
     "the first line \"# level 2: level-complete in 8 ticks\" is no key file header this game reads"},
    {"OldReplayHeaderIsRefused",
     {},
     {"--level", "1", "--keys-file", "KEYS"},
     ExitUsage,
     {},
     {},
     "a header reads '# Gemrush keys of level N: OUTCOME after T ticks'",
     "# replay level 1\nE\n"},
    {"ByteOrderMarkBeforeTheHeader",
     {},
     {"--level", "1", "--keys-file", "KEYS", "--json"},
     ExitOk,
     "died",
     {{"ticks", "1"}},
     {},
     "\xEF\xBB\xBF#Gemrush keys of level 1: died after 1 tick\r\nE\r\n"},

    // A level file that cannot be read.
    {"MissingLevelFile",
     {},
     {"/nonexistent/level.glv", "--keys", "R"},
     ExitFailure,
     {},
     {},
     R"(Cannot open "/nonexistent/level.glv": No such file or directory)"},
    {"LevelFileIsADirectory", {}, {"DIR"}, ExitFailure, {}, {}, "Is a directory"},

    // Bad command lines.
    {"NoSource", {}, {}, ExitUsage, {}, {}, "a level file or --level N is needed"},
    {"UnknownOption", TwoStepLevel, {"LEVEL", "--fast"}, ExitUsage, {}, {}, "unknown option for --run: --fast"},
    {"LevelNine", {}, {"--level", "9"}, ExitUsage, {}, {}, "--level takes 1 to 8"},
    {"LevelWithoutANumber", {}, {"--level"}, ExitUsage, {}, {}, "--level needs a value"},
    {"LevelWithAWord",
     {},
     {"--level", "one", "--keys", "R"},
     ExitUsage,
     {},
     {},
     R"(--level needs a whole number, not "one")"},
    {"KeysAndKeysFile",
     TwoStepLevel,
     {"LEVEL", "--keys", "R", "--keys-file", "KEYS"},
     ExitUsage,
     {},
     {},
     "only one of --keys and --keys-file may be given",
     "R"},
    {"KeysWithoutAScript", TwoStepLevel, {"LEVEL", "--keys"}, ExitUsage, {}, {}, "--keys needs a value"},
    {"NegativeTicks",
     TwoStepLevel,
     {"LEVEL", "--ticks", "-1"},
     ExitUsage,
     {},
     {},
     R"(--ticks needs a whole number, not "-1")"},

    // Bad key scripts.
    {"BadLetter", TwoStepLevel, {"LEVEL", "--keys", "R X"}, ExitUsage, {}, {}, R"(bad key script token "X")"},
    {"BadCount", TwoStepLevel, {"LEVEL", "--keys", "R2x"}, ExitUsage, {}, {}, R"(bad key script token "R2x")"},
    {"CountOverTheLimit",
     TwoStepLevel,
     {"LEVEL", "--keys", "R1000000001"},
     ExitUsage,
     {},
     {},
     R"(bad key script token "R1000000001")"},
    {"TotalOverTheLimit",
     TwoStepLevel,
     {"LEVEL", "--keys", "R1000000000 R"},
     ExitUsage,
     {},
     {},
     "key script is longer than 1000000000 ticks"},
    {"BadTokenInAKeyFile",
     TwoStepLevel,
     {"LEVEL", "--keys-file", "KEYS"},
     ExitUsage,
     {},
     {},
     R"(bad key script token "Q")",
     "R4\nQ\n"},
    {"OversizeKeyFile",
     TwoStepLevel,
     {"LEVEL", "--keys-file", "KEYS"},
     ExitUsage,
     {},
     {},
     "too large for a key script",
     "R4" + std::string(MaxKeyScriptBytes - 1, ' ')},
    {"KeyFileIsADirectory", TwoStepLevel, {"LEVEL", "--keys-file", "DIR"}, ExitUsage, {}, {}, "Is a directory"},
    {"MissingKeyFile",
     TwoStepLevel,
     {"LEVEL", "--keys-file", "/nonexistent/run.keys"},
     ExitUsage,
     {},
     {},
     R"(cannot read key script file "/nonexistent/run.keys": No such file or directory)"},
};
// clang-format on

using Result = CommandLineResult;

class RunCommand : public testing::TestWithParam<RunCase> {};

TEST_P(RunCommand, EndsWithTheOutcomeAndExitStatusOfTheContract) {
  const RunCase& test = GetParam();
  std::unique_ptr<TempLevelFile> level;
  std::unique_ptr<TempLevelFile> keys;
  if (!test.Level.empty()) level = std::make_unique<TempLevelFile>(test.Level);
  if (!test.KeyFile.empty()) {
    std::string bytes = test.KeyFile;
    if (const std::size_t name = bytes.find(NameWord); name != std::string::npos && level) {
      bytes.replace(name, NameWord.size(), std::filesystem::path(level->Path()).filename().string());
    }
    keys = std::make_unique<TempLevelFile>(bytes);
  }
  std::vector<std::string> args{"--run"};
  bool json = false;
  for (const std::string& arg : test.Args) {
    json = json || arg == "--json";
    if (arg == LevelWord) {
      args.push_back(level->Path());
    } else if (arg == KeyFileWord) {
      args.push_back(keys->Path());
    } else if (arg == DirectoryWord) {
      args.push_back(testing::TempDir());
    } else {
      args.push_back(arg);
    }
  }

  const Result result = RunCli(args);
  ASSERT_EQ(result.Status, test.Status) << result.Err;
  if (test.Status != ExitOk) {
    EXPECT_EQ(result.Out, "") << "a failed run prints no report";
    EXPECT_NE(result.Err.find(test.ErrorPart), std::string::npos) << result.Err;
    return;
  }
  EXPECT_EQ(result.Err, "");
  if (!json) {
    EXPECT_EQ(result.Out.rfind("outcome: " + test.Outcome + " after ", 0), 0u) << result.Out;
    return;
  }
  ASSERT_TRUE(json::Members(result.Out)) << "not one JSON object:\n" << result.Out;
  EXPECT_EQ(json::Member(result.Out, "outcome"), '"' + test.Outcome + '"');
  for (const auto& [name, value] : test.Members) EXPECT_EQ(json::Member(result.Out, name), value) << name;
}

INSTANTIATE_TEST_SUITE_P(Cases, RunCommand, testing::ValuesIn(RunCases),
                         [](const auto& info) { return std::string(info.param.Name); });

std::vector<std::string> Quoted(std::initializer_list<std::string_view> texts) {
  std::vector<std::string> quoted;
  for (std::string_view text : texts) quoted.push_back('"' + std::string(text) + '"');
  return quoted;
}

// The level at (6, 6): a rock at (12, 7) starts to fall on the first tick, the
// player collects the diamond at (9, 7) on tick 8 and so completes the level; two
// spirits sit walled in below, and transporter 1 leads to "A" at (13, 8). The
// second line ends in spaces, which count towards the width.
constexpr std::string_view ShapeLevel =
    "#########\r\n"
    "#R d  O #   \r\n"
    "#      A#\r\n"
    "#########\r\n"
    "#>#<#\r\n"
    "#####\r\n";

TEST(RunJson, HasEveryMemberInOrderWithSlotsTargetsCuesAndRows) {
  TempLevelFile level(ShapeLevel);
  const Result result = RunCli({"--run", level.Path(), "--keys", "R8", "--json"});
  ASSERT_EQ(result.Status, ExitOk) << result.Err;
  const std::string& report = result.Out;
  EXPECT_EQ(json::MemberNames(report),
            (std::vector<std::string>{"ticks", "outcome", "levelReady", "currentLevel", "mapWidth", "mapHeight",
                                      "title", "message", "player", "start", "diamondsLeft", "playerKilled", "moveDir",
                                      "lives", "spirits", "targets", "cues", "rows"}));
  EXPECT_EQ(json::Member(report, "outcome"), R"("level-complete")");
  EXPECT_EQ(json::Member(report, "mapWidth"), "17");
  EXPECT_EQ(json::Member(report, "mapHeight"), "14");

  const auto spirits = json::Elements(json::Member(report, "spirits"));
  ASSERT_TRUE(spirits);
  EXPECT_EQ(*spirits, (std::vector<std::string>{R"({"x": 7, "y": 10, "dir": 3, "active": true})",
                                                R"({"x": 9, "y": 10, "dir": 1, "active": true})"}));

  const auto targets = json::Elements(json::Member(report, "targets"));
  ASSERT_TRUE(targets);
  std::vector<std::string> expectedTargets(9, "[5, 5]");
  expectedTargets[0] = "[13, 8]";
  EXPECT_EQ(*targets, expectedTargets);

  const auto cues = json::Elements(json::Member(report, "cues"));
  ASSERT_TRUE(cues);
  EXPECT_EQ(*cues, Quoted({"ID_ROCK", "ID_DIAMOND", "ID_END"}));

  // Y = 0 to MapHeight + 2; the player's cell holds its marker, the rock has fallen,
  // and no row keeps the spaces it ends in.
  const auto rows = json::Elements(json::Member(report, "rows"));
  ASSERT_TRUE(rows);
  EXPECT_EQ(*rows, Quoted({"", "", "", "", "", "",  //
                           "     #########",        //
                           "     #  R    #",        //
                           "     #     OA#",        //
                           "     #########",        //
                           "     # # #",            //
                           "     #####",            //
                           "", "", "", "", ""}));
}

TEST(RunJson, RowsStopAtRowOneHundredForTheTallestLevel) {
  // 91 lines, the most a level file may have: MapHeight 99.
  std::string text;
  for (int line = 0; line < 91; ++line) text += "#\r\n";
  TempLevelFile level(text);
  const Result result = RunCli({"--run", level.Path(), "--json"});
  ASSERT_EQ(result.Status, ExitOk) << result.Err;
  EXPECT_EQ(json::Member(result.Out, "mapHeight"), "99");
  const auto rows = json::Elements(json::Member(result.Out, "rows"));
  ASSERT_TRUE(rows);
  ASSERT_EQ(rows->size(), 101u);
  EXPECT_EQ(rows->at(96), R"("     #")") << "the level's last line";
  EXPECT_EQ(rows->back(), R"("")");
}

}  // namespace
}  // namespace gemrush
