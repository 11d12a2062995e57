/*
 * Runs the pack-level command-line modes through RunCli and checks their exit statuses and output.
 * It covers --check --all over a pack folder, --solve-pack with its per-level table and progress
 * lines, and the records listing and replay. The records test builds a winning run by ticking a
 * HeadlessGame, offers it to a RecordBook, lists the book as a table and as JSON, then replays the
 * saved record file with --run.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "cli/CommandLine.h"
#include "play/HeadlessGame.h"
#include "play/RecordBook.h"
#include "support/CommandLineRun.h"
#include "support/ControlLetters.h"
#include "support/TempFolder.h"

namespace gemrush {
namespace {

constexpr std::string_view OneStep = "#####\r\n#Rd #\r\n#####\r\n";
// The diamond lies walled in.
constexpr std::string_view WalledIn = "#######\r\n#R #d #\r\n#######\r\n";

TEST(CheckAll, ChecksEveryLevelOfAPackAndItsPackFile) {
  TempFolder folder;
  folder.Write("a.glv", OneStep);
  // The '*' in the third column is an illegal character, so it is reported against b.glv at 1:3.
  folder.Write("b.glv", "#R*d#\r\n");
  folder.Write("pack.txt", "Sample\r\na.glv\r\nb.glv\r\na.glv\r\ngone.glv\r\n");
  const CommandLineResult result = RunCli({"--check", "--all", folder.Path()});
  EXPECT_EQ(result.Status, ExitFailure);
  // Pack-file problems come first and each level's problems follow, all on stdout as
  // path:line:column: error: text.
  EXPECT_EQ(result.Out, folder.Join("pack.txt") + ":4:1: error: Listed again: a.glv (first on line 2)\n" +
                            folder.Join("pack.txt") +
                            ":5:1: error: No level file of this name in the pack's folder: gone.glv\n" +
                            folder.Join("b.glv") + ":1:3: error: Illegal character *\n");
}

TEST(SolvePack, ReportsEachLevelAndPassesOnlyWhenEveryOneIsWon) {
  TempFolder won;
  won.Write("one.glv", OneStep);
  won.Write("two.glv", OneStep);
  // Both levels in this folder are the one-step level, so each one is won.
  const CommandLineResult passes = RunCli({"--solve-pack", won.Path()});
  EXPECT_EQ(passes.Status, ExitOk) << passes.Err;
  EXPECT_NE(passes.Out.find("one.glv  yes"), std::string::npos) << passes.Out;
  EXPECT_NE(passes.Out.find("2 of 2 levels won"), std::string::npos) << passes.Out;
  // Progress goes to stderr and shows the level's place and the pack's size.
  EXPECT_NE(passes.Err.find("gemrush: [2/2] two.glv: won in "), std::string::npos) << passes.Err;

  TempFolder lost;
  lost.Write("one.glv", OneStep);
  lost.Write("two.glv", WalledIn);
  const CommandLineResult fails = RunCli({"--solve-pack", lost.Path()});
  EXPECT_EQ(fails.Status, ExitFailure);
  EXPECT_NE(fails.Out.find("two.glv  no"), std::string::npos) << fails.Out;
  // One lost level makes the whole command fail, while the summary still counts the level that was
  // won.
  EXPECT_NE(fails.Out.find("1 of 2 levels won"), std::string::npos) << fails.Out;

  // A missing folder argument and an added --keys are usage errors, but a folder that does not
  // exist is an ordinary failure.
  EXPECT_EQ(RunCli({"--solve-pack"}).Status, ExitUsage);
  EXPECT_EQ(RunCli({"--solve-pack", won.Path(), "--keys", "R"}).Status, ExitUsage);
  EXPECT_EQ(RunCli({"--solve-pack", won.Join("missing")}).Status, ExitFailure);
}

TEST(Records, ListAsATableOrJsonAndReplayAsKeyFiles) {
  TempFolder folder;
  const std::string level = folder.Write("step.glv", OneStep);
  const LevelSource source = LevelSource::File(level);
  HeadlessGame game;
  ASSERT_TRUE(game.Load(source));
  Record run;
  std::string error;
  run.Level = *LevelOfSource(source, error);
  run.Date = "2026-12-17";
  run.LevelPath = level;
  while (game.Tick(ControlsOfLetters("R")) == RunOutcome::Running) run.Script.Append({ControlsOfLetters("R")});
  // The loop stops when a tick's outcome is no longer Running, without appending that tick's
  // controls. Adding them here lets the script replay the run through to completion.
  run.Script.Append({ControlsOfLetters("R")});
  // The record's tick count is the number of ticks the game actually ran.
  run.Ticks = game.TicksRun();
  RecordBook book(folder.Join("records"));
  // The book starts empty, so this first winning run is expected to become a new record.
  ASSERT_TRUE(book.Offer(run, source, error).NewRecord) << error;

  std::ostringstream table;
  std::ostringstream json;
  std::ostringstream err;
  // With no arguments the command prints a table, and with --json it prints the same record as
  // JSON objects.
  EXPECT_EQ(RunRecordsCommand({}, table, err, folder.Join("records")), ExitOk);
  const std::vector<std::string> asJson{"--json"};
  EXPECT_EQ(RunRecordsCommand(asJson, json, err, folder.Join("records")), ExitOk);
  EXPECT_TRUE(err.str().empty()) << err.str();
  const std::string ticks = std::to_string(run.Ticks);
  EXPECT_NE(table.str().find("file \"step.glv\" sha256 "), std::string::npos) << table.str();
  EXPECT_NE(table.str().find("2026-12-17"), std::string::npos) << table.str();
  EXPECT_NE(json.str().find("{\"file\": \"step.glv\", \"sha256\": \""), std::string::npos) << json.str();
  // The time follows the tick count, and for so short a run it begins 0:00.
  EXPECT_NE(json.str().find("\"ticks\": " + ticks + ", \"time\": \"0:00."), std::string::npos) << json.str();

  // The record's own file is a key file that --run plays to its completion.
  const std::string recordFile = folder.Join("records/" + RecordFileName(run.Level));
  // The record's own file serves as the key file, which shows that its script alone replays the
  // level.
  const CommandLineResult replayed = RunCli({"--run", level, "--keys-file", recordFile});
  EXPECT_EQ(replayed.Status, ExitOk) << replayed.Err;
  EXPECT_NE(replayed.Out.find("level-complete"), std::string::npos) << replayed.Out;
}

}  // namespace
}  // namespace gemrush
