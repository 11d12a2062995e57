// The flow of one game as every shell drives it: what laying a level leaves behind,
// what a tick, the end of the death animation and a watched script come to, and the
// title the window shows.
#include "play/Session.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "play/GameTexts.h"
#include "play/KeyScript.h"
#include "play/RecordingHost.h"
#include "sim/Attempt.h"
#include "support/ControlLetters.h"
#include "support/TempLevelFile.h"
#include "world/CellCodes.h"

namespace gemrush {
namespace {

// A rock five cells above the player: a step up that begins now ends in the cell the
// rock has fallen into, and crushes the player there (the rock comes back at death).
constexpr std::string_view CrushLevel =
    "#####\r\n"
    "# O #\r\n"
    "#   #\r\n"
    "#   #\r\n"
    "#   #\r\n"
    "#   #\r\n"
    "# R #\r\n"
    "#####\r\n";
constexpr std::string_view OneStepLevel = "#####\r\n#Rd #\r\n#####\r\n";
constexpr std::string_view TwoStepLevel = "######\r\n#R d #\r\n######\r\n";

// A host whose message pump runs one command, as a menu command chosen during step 3
// of a tick runs in the window.
class PumpingHost : public RecordingHost {
 public:
  std::function<void()> Command;
  void PumpMessages() override {
    if (Command) std::exchange(Command, nullptr)();
  }
};

ControlSet Held(std::string_view letters) { return ControlsOfLetters(letters); }

KeyScript Script(std::string_view text) {
  std::string error;
  auto script = ParseKeyScript(text, error);
  EXPECT_TRUE(script) << error;
  return script.value_or(KeyScript{});
}

struct SessionFixture : ::testing::Test {
  PumpingHost host;
  Session session;
  World& world = session.State();

  void Ticks(int count, std::string_view keys = {}) {
    for (int tick = 0; tick < count; ++tick) session.Tick(host, Held(keys));
  }
  // Ticks until the tick's outcome is no longer Running; that outcome.
  PlayOutcome TickUntilSomethingHappens(std::string_view keys = {}) {
    constexpr int MostTicks = 1000;
    for (int tick = 0; tick < MostTicks; ++tick) {
      const PlayOutcome outcome = session.Tick(host, Held(keys));
      if (outcome != PlayOutcome::Running) return outcome;
    }
    return PlayOutcome::Running;
  }
  // The seven frames of the death animation; what the death came to.
  PlayOutcome ShowDeath() {
    for (int frame = 1; frame <= DeathFrames; ++frame) {
      const Session::DeathFrame step = session.DeathAnimationStep();
      EXPECT_EQ(step.Frame, frame);
      if (step.Outcome != PlayOutcome::Running) return step.Outcome;
    }
    return PlayOutcome::Running;
  }
};

// A crush is carried out by the redraw of the tick after it; a level laid by a
// command that runs in that tick's message pump must not inherit it.
TEST_F(SessionFixture, ALevelLaidBetweenACrushAndItsDeathLeavesNoRockOnALaterDeath) {
  const TempLevelFile crush(CrushLevel);
  const TempLevelFile open(TwoStepLevel);
  ASSERT_TRUE(session.LoadLevel(host, LevelSource::File(crush.Path())));
  session.Resume();
  Ticks(4, "U");
  ASSERT_TRUE(world.PlayerKilled);
  ASSERT_TRUE(world.DiedUnderRock) << "the fixture must crush the player";

  host.Command = [&] { ASSERT_TRUE(session.LoadLevel(host, LevelSource::File(open.Path()))); };
  EXPECT_EQ(session.Tick(host, Held("")), PlayOutcome::Running) << "the new level has no death to carry out";
  session.Resume();
  EXPECT_EQ(TickUntilSomethingHappens("E"), PlayOutcome::Died);
  EXPECT_EQ(world.Cell(world.PlayerX, world.PlayerY), Space) << "the old level's crush left its rock behind";
}

TEST_F(SessionFixture, TheTitleNamesTheLevelLaidAndAnUnreadableFileKeepsIt) {
  EXPECT_EQ(session.Title(), "Gemrush");
  session.PlayLevel(host, 3);
  EXPECT_EQ(session.Title(), LevelTitle(world, 3));
  EXPECT_EQ(session.Title(), "Gemrush - Level: (3)  Password: Ironclad");

  const TempLevelFile level(OneStepLevel);
  ASSERT_TRUE(session.LoadLevel(host, LevelSource::File(level.Path())));
  EXPECT_EQ(session.Title(), "Gemrush - " + level.Path());
  EXPECT_FALSE(session.LoadLevel(host, LevelSource::File("/nonexistent/level.glv")));
  EXPECT_EQ(session.Title(), "Gemrush - " + level.Path());

  // The level editor's copy is named by the author's file.
  ASSERT_TRUE(session.TestPlay(host, LevelSource::File(level.Path(), "/home/me/cave.glv")));
  EXPECT_EQ(session.Title(), "Gemrush - /home/me/cave.glv");
}

// New Game runs its polling loop only when none runs; a death, a completed level or
// a stop ends it.
TEST_F(SessionFixture, NewGameStartsThePollingLoopOnlyWhenNoneRuns) {
  EXPECT_TRUE(session.NewGame(host));
  EXPECT_TRUE(session.IsGameRunning());
  EXPECT_FALSE(session.NewGame(host)) << "the ticks go on in the new level";
  EXPECT_EQ(TickUntilSomethingHappens("E"), PlayOutcome::Died);
  EXPECT_FALSE(session.IsGameRunning());
  EXPECT_TRUE(session.NewGame(host));
  session.Stop();
  EXPECT_FALSE(session.IsGameRunning());
}

TEST_F(SessionFixture, DeathsSpendLivesUntilTheGameIsOver) {
  session.NewGame(host);
  const PlayOutcome expected[] = {PlayOutcome::DiedPanel, PlayOutcome::DiedPanel, PlayOutcome::GameOver};
  for (const PlayOutcome outcome : expected) {
    session.Resume();
    ASSERT_EQ(TickUntilSomethingHappens("E"), PlayOutcome::Died);
    EXPECT_EQ(ShowDeath(), outcome);
  }
  EXPECT_EQ(world.Lives, -1);
  EXPECT_EQ(session.ShownPanel(), Panel::Message);
  EXPECT_EQ(session.ShownMessage(), Message::GameOver);
  EXPECT_FALSE(session.IsGameInProgress());
}

// A watched script plays on the level laid afresh; its deaths are resumed as
// recorded and spend no life, and it ends with what play would show.
struct WatchRow {
  const char* Name;
  const char* Script;
  PlayOutcome TickEnds;   // what the tick that ends play came to
  PlayOutcome DeathEnds;  // after the death animation, when the tick was a death
  Panel Shown;
};

const WatchRow WatchRows[] = {
    {"Completes", "R4 R4", PlayOutcome::ReplayEnded, PlayOutcome::Running, Panel::Message},
    {"DiesAndIsNotResumed", ". E", PlayOutcome::Died, PlayOutcome::ReplayEnded, Panel::Died},
    {"KeysRunOut", "R2 .", PlayOutcome::ReplayEnded, PlayOutcome::Running, Panel::None},
    {"DiesIsResumedAndCompletes", "E ! R8", PlayOutcome::Died, PlayOutcome::Resumed, Panel::Message},
};

void PrintTo(const WatchRow& row, std::ostream* out) { *out << row.Name; }

class WatchScript : public SessionFixture, public testing::WithParamInterface<WatchRow> {};

TEST_P(WatchScript, EndsWithWhatPlayWouldShowAndSpendsNoLife) {
  const WatchRow& row = GetParam();
  const TempLevelFile level(TwoStepLevel);
  ASSERT_TRUE(session.LoadLevel(host, LevelSource::File(level.Path())));
  const int lives = world.Lives;
  ASSERT_TRUE(session.Watch(host, LevelSource::File(level.Path()), Script(row.Script)));
  EXPECT_TRUE(session.IsWatching());
  // The keyboard is not heard: Escape held throughout changes nothing.
  PlayOutcome outcome = TickUntilSomethingHappens("E");
  EXPECT_EQ(outcome, row.TickEnds);
  if (outcome == PlayOutcome::Died) {
    outcome = ShowDeath();
    EXPECT_EQ(outcome, row.DeathEnds);
    if (outcome == PlayOutcome::Resumed) {
      EXPECT_EQ(TickUntilSomethingHappens("E"), PlayOutcome::ReplayEnded);
    }
  }
  EXPECT_EQ(session.ShownPanel(), row.Shown);
  EXPECT_EQ(world.Lives, lives);
  EXPECT_TRUE(session.IsWatching()) << "the watch ends when its end is answered";
  EXPECT_FALSE(session.IsGameRunning());
}

INSTANTIATE_TEST_SUITE_P(Ends, WatchScript, testing::ValuesIn(WatchRows),
                         [](const auto& info) { return std::string(info.param.Name); });

// The three answers to the end of a watched replay whose keys ran out mid-level.
TEST_F(SessionFixture, TheEndOfAReplayIsAnsweredByPlayRestartOrClose) {
  const TempLevelFile level(TwoStepLevel);
  const LevelSource source = LevelSource::File(level.Path());
  ASSERT_TRUE(session.LoadLevel(host, source));

  ASSERT_TRUE(session.Watch(host, source, Script("R4")));
  ASSERT_EQ(TickUntilSomethingHappens(), PlayOutcome::ReplayEnded);
  EXPECT_TRUE(session.AnswerReplayEnd(host, AfterReplay::PlayFromHere)) << "play goes straight on";
  EXPECT_FALSE(session.IsWatching());
  EXPECT_TRUE(session.IsGameInProgress());
  EXPECT_EQ(world.PlayerX, world.StartX + 1) << "from where the replay left the player";
  EXPECT_EQ(TickUntilSomethingHappens("R"), PlayOutcome::LevelComplete) << "the keyboard is heard again";

  ASSERT_TRUE(session.Watch(host, source, Script("R4")));
  ASSERT_EQ(TickUntilSomethingHappens(), PlayOutcome::ReplayEnded);
  EXPECT_TRUE(session.AnswerReplayEnd(host, AfterReplay::RestartLevel));
  EXPECT_EQ(world.PlayerX, world.StartX);
  EXPECT_EQ(world.DiamondsLeft, 1);

  ASSERT_TRUE(session.Watch(host, source, Script("R4")));
  ASSERT_EQ(TickUntilSomethingHappens(), PlayOutcome::ReplayEnded);
  EXPECT_FALSE(session.AnswerReplayEnd(host, AfterReplay::Close));
  EXPECT_FALSE(session.IsWatching());
  EXPECT_FALSE(session.IsGameInProgress());
}

// A test play ends with its completion or after a death's animation, saying why.
struct TestPlayRow {
  const char* Name;
  const char* Level;
  const char* Keys;
  TestResult Result;
};

const TestPlayRow TestPlayRows[] = {
    {"Completed", "#####\r\n#Rd #\r\n#####\r\n", "R", TestResult::Completed},
    {"GaveUp", "#####\r\n#Rd #\r\n#####\r\n", "E", TestResult::GaveUp},
    {"KilledBySpirit", "######\r\n#>R d#\r\n######\r\n", "", TestResult::KilledBySpirit},
    {"SteppedOnBomb", "#####\r\n#R@d#\r\n#####\r\n", "R", TestResult::SteppedOnBomb},
    {"Crushed", "#####\r\n# O #\r\n#   #\r\n#   #\r\n#   #\r\n# R #\r\n#d  #\r\n#####\r\n", "U", TestResult::Crushed},
};

void PrintTo(const TestPlayRow& row, std::ostream* out) { *out << row.Name; }

class TestPlayEnd : public SessionFixture, public testing::WithParamInterface<TestPlayRow> {};

TEST_P(TestPlayEnd, SaysWhyTheTestEnded) {
  const TestPlayRow& row = GetParam();
  const TempLevelFile level(row.Level);
  ASSERT_TRUE(session.TestPlay(host, LevelSource::File(level.Path(), "cave.glv")));
  session.Resume();
  PlayOutcome outcome = TickUntilSomethingHappens(row.Keys);
  if (outcome == PlayOutcome::Died) outcome = ShowDeath();
  EXPECT_EQ(outcome, PlayOutcome::TestEnded);
  EXPECT_EQ(session.TestEnd(), row.Result);
  EXPECT_EQ(world.Lives, world.LivesAtLevelStart) << "a test spends no life";
}

INSTANTIATE_TEST_SUITE_P(Ends, TestPlayEnd, testing::ValuesIn(TestPlayRows),
                         [](const auto& info) { return std::string(info.param.Name); });

// The autoplayer copies sessions by the thousand: a copy watching a script goes on
// from the same place without touching the original.
TEST_F(SessionFixture, ACopyOfAWatchingSessionGoesOnAlone) {
  const TempLevelFile level(TwoStepLevel);
  ASSERT_TRUE(session.LoadLevel(host, LevelSource::File(level.Path())));
  session.WatchLaid(Script("R4 R4"), ScriptEnd::NoKeysHeld);
  Ticks(4);
  Session copy = session;
  for (int tick = 0; tick < 4; ++tick) copy.Tick(host, Held(""));
  EXPECT_EQ(copy.State().DiamondsLeft, 0);
  EXPECT_EQ(world.DiamondsLeft, 1);
  Ticks(4);
  EXPECT_EQ(world.DiamondsLeft, 0);
}

}  // namespace
}  // namespace gemrush
