#include <gtest/gtest.h>

#include <random>
#include <string>

#include "cli/ArgumentReader.h"
#include "play/HeadlessGame.h"
#include "play/KeyFile.h"
#include "play/ScriptLetters.h"
#include "world/BuiltinLevels.h"

namespace gemrush {
namespace {

// A step takes four ticks: the key's tick and three more.
constexpr std::int64_t IdleTicksPerStep = 3;

std::string SolutionPath(int level) {
  return std::string(GEMRUSH_SOURCE_DIR) + "/levels/solutions/level" + std::to_string(level) + ".keys";
}

// The solution as the game opens it for the level in play.
KeyFile ReadSolution(int level) {
  std::string error;
  auto keys = OpenKeyFile(SolutionPath(level), NumberedLevel{level}, error);
  EXPECT_TRUE(keys) << error;
  return keys ? std::move(*keys) : KeyFile{};
}

bool IsKeyPress(const KeyRun& run) { return !run.Held.IsEmpty(); }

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
  const KeyFile solution = ReadSolution(level);
  const HeadlessGame game = Play(level, solution.Script);

  EXPECT_EQ(OutcomeName(game.Outcome()), OutcomeName(RunOutcome::LevelComplete))
      << "after " << game.TicksRun() << " of " << solution.Script.Length() << " ticks";
  EXPECT_EQ(game.State().DiamondsLeft, 0);
  // The first line names the level, the win and its tick.
  ASSERT_TRUE(solution.Header);
  EXPECT_EQ(solution.Header->Outcome, RunOutcome::LevelComplete);
  EXPECT_EQ(solution.Header->Ticks, game.TicksRun());
}

// A player presses a key once per step; a script that holds keys or presses them
// again before the step is done plays a different game from a person's.
TEST_P(SolutionReplay, PressesOneKeyPerStep) {
  const KeyScript script = ReadSolution(GetParam()).Script;
  std::int64_t idleSinceKey = IdleTicksPerStep;
  for (std::size_t index = 0; index < script.Runs.size(); ++index) {
    const KeyRun& run = script.Runs[index];
    SCOPED_TRACE("token " + std::to_string(index + 1));
    ASSERT_EQ(run.Kind, RunKind::Tick);
    if (!IsKeyPress(run)) {
      idleSinceKey += run.Count;
      continue;
    }
    const std::string letters = LettersOf(run.Held);
    EXPECT_EQ(letters.size(), 1u) << letters;
    EXPECT_NE(letters.find_first_of("LRUD"), std::string::npos) << letters;
    EXPECT_EQ(run.Count, 1u);
    EXPECT_GE(idleSinceKey, IdleTicksPerStep) << "a key pressed before the last step ended";
    idleSinceKey = 0;
  }
}

// A player may stop to think between any two steps. A script that wins only with
// its exact timing (a spirit passing on the very tick) teaches nothing and breaks
// as soon as anyone pauses, so each solution must also win with a pause inserted.
// The places of the script's runs that press a key.
std::vector<std::size_t> KeyPressRuns(const KeyScript& script) {
  std::vector<std::size_t> keyRuns;
  for (std::size_t index = 0; index < script.Runs.size(); ++index) {
    if (IsKeyPress(script.Runs[index])) keyRuns.push_back(index);
  }
  return keyRuns;
}

TEST_P(SolutionReplay, StillWinsWithAPauseBetweenSteps) {
  const int level = GetParam();
  const KeyScript script = ReadSolution(level).Script;
  const std::vector<std::size_t> keyRuns = KeyPressRuns(script);
  ASSERT_FALSE(keyRuns.empty());

  constexpr int Places = 5;
  for (const std::uint32_t pause : {1u, 3u, 4u}) {
    for (int place = 1; place < Places; ++place) {
      const std::size_t before = keyRuns[keyRuns.size() * place / Places];
      KeyScript paused = script;
      paused.Runs.insert(paused.Runs.begin() + static_cast<std::ptrdiff_t>(before), KeyRun{{}, RunKind::Tick, pause});
      const HeadlessGame game = Play(level, paused);
      EXPECT_EQ(OutcomeName(game.Outcome()), OutcomeName(RunOutcome::LevelComplete))
          << "a pause of " << pause << " ticks before token " << before + 1 << ": after " << game.TicksRun()
          << " ticks, " << game.State().DiamondsLeft << " diamonds left";
    }
  }
}

// A player who stops for up to a second before any step, wherever it falls, still
// wins: no cage mouth or falling rock punishes a moment's thought. The places and
// lengths are a seeded sample, the same on every run.
TEST_P(SolutionReplay, StillWinsWithASecondsThoughtBeforeAnyStep) {
  const int level = GetParam();
  const KeyScript script = ReadSolution(level).Script;
  const std::vector<std::size_t> keyRuns = KeyPressRuns(script);
  ASSERT_FALSE(keyRuns.empty());

  constexpr int Samples = 12;
  constexpr std::uint32_t LongestPause = 20;
  std::mt19937 random(static_cast<std::mt19937::result_type>(level));
  std::uniform_int_distribution<std::size_t> place(0, keyRuns.size() - 1);
  std::uniform_int_distribution<std::uint32_t> length(1, LongestPause);
  for (int sample = 0; sample < Samples; ++sample) {
    const std::size_t before = keyRuns[place(random)];
    const std::uint32_t pause = length(random);
    KeyScript paused = script;
    paused.Runs.insert(paused.Runs.begin() + static_cast<std::ptrdiff_t>(before), KeyRun{{}, RunKind::Tick, pause});
    const HeadlessGame game = Play(level, paused);
    EXPECT_EQ(OutcomeName(game.Outcome()), OutcomeName(RunOutcome::LevelComplete))
        << "a pause of " << pause << " ticks before token " << before + 1 << ": after " << game.TicksRun() << " ticks, "
        << game.State().DiamondsLeft << " diamonds left";
  }
}

// Plays the script's runs from `first` on, tick by tick, and stops at the outcome.
void PlayRunsFrom(HeadlessGame& game, const KeyScript& script, std::size_t first) {
  for (std::size_t index = first; index < script.Runs.size(); ++index) {
    for (std::uint32_t tick = 0; tick < script.Runs[index].Count; ++tick) {
      if (game.Tick(script.Runs[index].Held) != RunOutcome::Running) return;
    }
  }
}

// Level 6 sends spirits into cages past the player: a second's hesitation at any key,
// a cage mouth included, must not leave the player standing where a spirit walks.
// Every place is tried, not a sample, for one unlucky place is all a player meets.
// The game up to a key is the unpaused one, so each pause branches off a copy of it.
TEST(SolutionReplayOfLevel6, WinsWithASecondsPauseBeforeEveryKey) {
  constexpr int Level = 6;
  constexpr std::uint32_t SecondsPause = 20;
  const KeyScript script = ReadSolution(Level).Script;
  ASSERT_FALSE(KeyPressRuns(script).empty());
  HeadlessGame game;
  ASSERT_TRUE(game.Load(LevelSource::BuiltinLevel(Level)));
  for (std::size_t index = 0; index < script.Runs.size(); ++index) {
    const KeyRun& run = script.Runs[index];
    if (IsKeyPress(run)) {
      HeadlessGame paused = game;
      for (std::uint32_t tick = 0; tick < SecondsPause && paused.Tick({}) == RunOutcome::Running; ++tick) {
      }
      PlayRunsFrom(paused, script, index);
      EXPECT_EQ(OutcomeName(paused.Outcome()), OutcomeName(RunOutcome::LevelComplete))
          << "a pause before token " << index + 1 << ": after " << paused.TicksRun() << " ticks, "
          << paused.State().DiamondsLeft << " diamonds left";
    }
    for (std::uint32_t tick = 0; tick < run.Count && game.Outcome() == RunOutcome::Running; ++tick) {
      game.Tick(run.Held);
    }
  }
  EXPECT_EQ(OutcomeName(game.Outcome()), OutcomeName(RunOutcome::LevelComplete));
}

// Pauses add up: a player who stopped a few times arrives at a cage mouth with the
// spirits anywhere on their rounds. Level 6's cages open only by a ride or a rock
// the player drops from beside them, so no arrival time can meet a spirit.
TEST(SolutionReplayOfLevel6, WinsWithManyPausesOnTheWay) {
  constexpr int Level = 6;
  constexpr int Replays = 40;
  constexpr int PausesPerReplay = 10;
  constexpr std::uint32_t LongestPause = 20;
  const KeyScript script = ReadSolution(Level).Script;
  std::mt19937 random(Level);
  std::uniform_int_distribution<std::uint32_t> length(1, LongestPause);
  for (int replay = 0; replay < Replays; ++replay) {
    KeyScript paused = script;
    for (int pause = 0; pause < PausesPerReplay; ++pause) {
      const std::vector<std::size_t> keyRuns = KeyPressRuns(paused);
      std::uniform_int_distribution<std::size_t> place(0, keyRuns.size() - 1);
      paused.Runs.insert(paused.Runs.begin() + static_cast<std::ptrdiff_t>(keyRuns[place(random)]),
                         KeyRun{{}, RunKind::Tick, length(random)});
    }
    const HeadlessGame game = Play(Level, paused);
    EXPECT_EQ(OutcomeName(game.Outcome()), OutcomeName(RunOutcome::LevelComplete))
        << "replay " << replay << ": after " << game.TicksRun() << " ticks, " << game.State().DiamondsLeft
        << " diamonds left";
  }
}

INSTANTIATE_TEST_SUITE_P(BuiltinLevels, SolutionReplay, testing::Range(FirstLevel, LastLevel + 1),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });

}  // namespace
}  // namespace gemrush
