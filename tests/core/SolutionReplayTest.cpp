#include <gtest/gtest.h>

#include <string>

#include "cli/SourceArguments.h"
#include "play/HeadlessGame.h"
#include "play/KeyScript.h"
#include "world/BuiltinLevels.h"

namespace gemrush {
namespace {

std::string SolutionPath(int level) {
  return std::string(GEMRUSH_SOURCE_DIR) + "/levels/solutions/level" + std::to_string(level) + ".keys";
}

class SolutionReplay : public testing::TestWithParam<int> {};

// Each winning script, read as --keys-file reads it and played tick by tick as
// --run plays it, collects every diamond. It may end in keys held after the win
// (level 8's does: one step), but never needs a tick past its end.
TEST_P(SolutionReplay, CompletesTheLevelWithinTheScript) {
  const int level = GetParam();
  std::string text;
  std::string error;
  ASSERT_TRUE(ReadKeyScriptFile(SolutionPath(level), text, error)) << error;
  const auto script = ParseKeyScript(text, error);
  ASSERT_TRUE(script) << error;

  HeadlessGame game;
  ASSERT_TRUE(game.Load(LevelSource{level, {}}));
  KeyScriptCursor cursor(*script);
  while (game.TicksRun() < script->Length() && game.Tick(cursor.Next()) == RunOutcome::Running) {
  }

  EXPECT_EQ(OutcomeName(game.Outcome()), OutcomeName(RunOutcome::LevelComplete))
      << "after " << game.TicksRun() << " of " << script->Length() << " ticks";
  EXPECT_EQ(game.State().DiamondsLeft, 0);
  // A script the autoplayer wrote names the tick of the win in its first line.
  const std::string header = "# level " + std::to_string(level) + ": level-complete in ";
  if (text.starts_with(header)) {
    EXPECT_EQ(text.substr(header.size(), text.find(' ', header.size()) - header.size()),
              std::to_string(game.TicksRun()));
  }
}

INSTANTIATE_TEST_SUITE_P(BuiltinLevels, SolutionReplay, testing::Range(FirstLevel, LastLevel + 1),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });

}  // namespace
}  // namespace gemrush
