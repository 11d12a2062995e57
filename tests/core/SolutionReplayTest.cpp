#include <gtest/gtest.h>

#include <string>

#include "cli/ArgumentReader.h"
#include "play/HeadlessGame.h"
#include "play/KeyScript.h"
#include "world/BuiltinLevels.h"

namespace gemrush {
namespace {

// A step takes four ticks: the key's tick and three more.
constexpr std::int64_t IdleTicksPerStep = 3;

std::string SolutionPath(int level) {
  return std::string(GEMRUSH_SOURCE_DIR) + "/levels/solutions/level" + std::to_string(level) + ".keys";
}

struct Solution {
  std::string Text;
  KeyScript Script;
};

Solution ReadSolution(int level) {
  Solution solution;
  std::string error;
  EXPECT_TRUE(ReadKeyScriptFile(SolutionPath(level), solution.Text, error)) << error;
  auto script = ParseKeyScript(solution.Text, error);
  EXPECT_TRUE(script) << error;
  if (script) solution.Script = *script;
  return solution;
}

bool IsKeyPress(const KeyRun& run) { return !run.Keys.empty(); }

// Plays the script tick by tick as --run plays it and stops at the outcome or at
// the script's end.
HeadlessGame Play(int level, const KeyScript& script) {
  HeadlessGame game;
  EXPECT_TRUE(game.Load(LevelSource::BuiltinLevel(level)));
  KeyScriptCursor cursor(script);
  while (game.TicksRun() < script.Length() && game.Tick(cursor.Next()) == RunOutcome::Running) {
  }
  return game;
}

class SolutionReplay : public testing::TestWithParam<int> {};

// Each winning script collects every diamond. It never needs a tick past its end.
TEST_P(SolutionReplay, CompletesTheLevelWithinTheScript) {
  const int level = GetParam();
  const Solution solution = ReadSolution(level);
  const HeadlessGame game = Play(level, solution.Script);

  EXPECT_EQ(OutcomeName(game.Outcome()), OutcomeName(RunOutcome::LevelComplete))
      << "after " << game.TicksRun() << " of " << solution.Script.Length() << " ticks";
  EXPECT_EQ(game.State().DiamondsLeft, 0);
  // The first line names the tick of the win.
  const std::string header = "# level " + std::to_string(level) + ": level-complete in ";
  ASSERT_TRUE(solution.Text.starts_with(header)) << solution.Text.substr(0, solution.Text.find('\n'));
  EXPECT_EQ(solution.Text.substr(header.size(), solution.Text.find(' ', header.size()) - header.size()),
            std::to_string(game.TicksRun()));
}

// A player presses a key once per step; a script that holds keys or presses them
// again before the step is done plays a different game from a person's.
TEST_P(SolutionReplay, PressesOneKeyPerStep) {
  const KeyScript script = ReadSolution(GetParam()).Script;
  std::int64_t idleSinceKey = IdleTicksPerStep;
  for (std::size_t index = 0; index < script.Runs.size(); ++index) {
    const KeyRun& run = script.Runs[index];
    SCOPED_TRACE("token " + std::to_string(index + 1));
    ASSERT_FALSE(run.BetweenTicks);
    if (!IsKeyPress(run)) {
      idleSinceKey += run.Ticks;
      continue;
    }
    EXPECT_EQ(run.Keys.size(), 1u) << run.Keys;
    EXPECT_NE(run.Keys.find_first_of("LRUD"), std::string::npos) << run.Keys;
    EXPECT_EQ(run.Ticks, 1);
    EXPECT_GE(idleSinceKey, IdleTicksPerStep) << "a key pressed before the last step ended";
    idleSinceKey = 0;
  }
}

// A player may stop to think between any two steps. A script that wins only with
// its exact timing (a spirit passing on the very tick) teaches nothing and breaks
// as soon as anyone pauses, so each solution must also win with a pause inserted.
TEST_P(SolutionReplay, StillWinsWithAPauseBetweenSteps) {
  const int level = GetParam();
  const KeyScript script = ReadSolution(level).Script;
  std::vector<std::size_t> keyRuns;
  for (std::size_t index = 0; index < script.Runs.size(); ++index) {
    if (IsKeyPress(script.Runs[index])) keyRuns.push_back(index);
  }
  ASSERT_FALSE(keyRuns.empty());

  constexpr int Places = 5;
  for (const std::int64_t pause : {1, 3, 4}) {
    for (int place = 1; place < Places; ++place) {
      const std::size_t before = keyRuns[keyRuns.size() * place / Places];
      KeyScript paused = script;
      paused.Runs.insert(paused.Runs.begin() + static_cast<std::ptrdiff_t>(before), KeyRun{"", pause});
      const HeadlessGame game = Play(level, paused);
      EXPECT_EQ(OutcomeName(game.Outcome()), OutcomeName(RunOutcome::LevelComplete))
          << "a pause of " << pause << " ticks before token " << before + 1 << ": after " << game.TicksRun()
          << " ticks, " << game.State().DiamondsLeft << " diamonds left";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(BuiltinLevels, SolutionReplay, testing::Range(FirstLevel, LastLevel + 1),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });

}  // namespace
}  // namespace gemrush
