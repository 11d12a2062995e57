// Watching a replay in the window: File > Watch Replay... and Help > Watch Solution
// lay the level in play afresh and play the keys back tick for tick, the keyboard
// left out, and end with what play would show and a box that asks what next; Escape
// or Stop Watching stops it, the view's and sound's commands do not; a replay of
// another level, or a file that is no replay, is refused with the reason.
#include <QDir>
#include <QStatusBar>
#include <QTemporaryDir>
#include <fstream>

#include "WindowFixture.h"
#include "WorldChecks.h"
#include "play/KeyFile.h"
#include "play/KeyScript.h"
#include "support/TempLevelFile.h"

using namespace gemrush;

namespace {

// The player stands next to the only diamond.
constexpr std::string_view OneStepLevel = "#####\r\n#Rd #\r\n#####\r\n";

class WatchReplay : public WindowFixture {
 protected:
  // Runs the timers' handlers as the timers would, until the replay is over: the
  // start delay, the ticks, and the death animation of each death it holds.
  void WatchToTheEnd() {
    constexpr int MostSteps = 100000;
    const std::size_t asked = dialogs.Questions.size();
    for (int step = 0; step < MostSteps && Driver().Flow().IsWatching() && dialogs.Questions.size() == asked; ++step) {
      if (IsActive(StartTimer)) {
        Driver().onStartDelayElapsed();
        Silence();
      } else if (IsActive(DeathAnimationTimer)) {
        Silence();
        RunDeathAnimation();
      } else {
        Tick();
      }
      // The box at the end is asked once the tick that ended the replay is over.
      QCoreApplication::processEvents();
    }
    ASSERT_FALSE(Driver().Flow().IsWatching()) << "the replay went on";
    Silence();
  }

  // The question asked when watching ended.
  QString EndOfReplayText() const { return dialogs.Questions.empty() ? QString() : dialogs.Questions.back(); }

  QString Write(const std::string& name, const std::string& text) {
    const QString path = folder.filePath(QString::fromStdString(name));
    std::ofstream(path.toStdString(), std::ios::binary) << text;
    return path;
  }

  // Loads the level, completes it in one step and answers the message: what was
  // recorded of it.
  std::string CompleteAndRecord(const TempLevelFile& level) {
    LoadLevelFile(level.Path());
    StepRight();
    EXPECT_EQ(World().DiamondsLeft, 0);
    const std::string text = Driver().Flow().Recorder().Text();
    Click("pnlComplete", "cmdOK2");
    return text;
  }

  void ChooseWatchReplay(const QString& path) {
    dialogs.FileAnswers.push_back(path);
    dialogs.YesNoAnswers.push_back(true);  // stop the game in play and watch
    Choose("mnuWatchReplay");
    Silence();
  }

  // Steps begun by reads between ticks in a new game, a death answered by Resume,
  // and a step on the ticks alone: every way the window reads the keys.
  void PlaySession() {
    StartNewGame();
    Press(Qt::Key_Right);
    RunStartTimer([&] {
      Release(Qt::Key_Right);
      Tick(3);
      Press(Qt::Key_Left);
      QTimer::singleShot(0, window.get(), [&] {
        Release(Qt::Key_Left);
        Tick(5);
        DieByEscape();
      });
    });
    RunDeathAnimation();
    Click("pnlDied", "cmdTryAgain");
    Driver().onStartDelayElapsed();
    Silence();
    Press(Qt::Key_Right);
    Tick(6);
    Release(Qt::Key_Right);
    Tick(1);
    Driver().StopGame();
  }

  QTemporaryDir folder;
};

TEST_F(WatchReplay, ASessionWatchedReachesTheWorldItWasPlayedToWithTheKeyboardLeftOut) {
  ASSERT_TRUE(folder.isValid());
  PlaySession();
  const gemrush::World played = World();
  const int lives = World().Lives;
  const std::string text = Driver().Flow().Recorder().Text();
  ASSERT_NE(text.find("!\n"), std::string::npos) << text;

  ChooseWatchReplay(Write("session.keys", text));
  ASSERT_TRUE(Driver().Flow().IsWatching());
  EXPECT_EQ(World().PlayerX, World().StartX) << "the level is laid afresh";
  Press(Qt::Key_Left);  // the keyboard is not heard while watching
  WatchToTheEnd();
  Release(Qt::Key_Left);

  ExpectSameWorld(played, World());
  EXPECT_EQ(EndOfReplayText(), QStringLiteral("End of the replay."));
  EXPECT_EQ(World().Lives, lives) << "a replay's deaths spend no life";
  EXPECT_FALSE(Shown("pnlDied"));
  EXPECT_FALSE(Driver().Flow().IsGameRunning());
  EXPECT_TRUE(dialogs.Errors.empty());
  // Watching records what it plays: saved again, it is the same replay.
  EXPECT_EQ(Driver().Flow().Recorder().Text(), text);
}

TEST_F(WatchReplay, ADeathThatEndsTheReplayIsShownAndSaysSo) {
  ASSERT_TRUE(folder.isValid());
  StartNewGame();
  const int lives = World().Lives;
  ChooseWatchReplay(Write("death.keys", "# Gemrush keys of level 1: died after 4 ticks\n.3 E R5\n"));
  dialogs.ChoiceAnswers.push_back(0);  // Play from here
  WatchToTheEnd();
  EXPECT_EQ(EndOfReplayText(), QStringLiteral("End of the replay: the player died."));
  // What play shows after a death, with no life spent on it; Resume plays on.
  EXPECT_TRUE(Shown("pnlDied"));
  EXPECT_EQ(World().Lives, lives);
  EXPECT_EQ(Driver().Flow().Recorder().Text(), "# Gemrush keys of level 1: died after 4 ticks\n.3\nE\n");
  Click("pnlDied", "cmdTryAgain");
  EXPECT_TRUE(IsActive(StartTimer));
}

TEST_F(WatchReplay, AReplayOfAUserLevelIsWatchedOnThatLevelReadAfresh) {
  ASSERT_TRUE(folder.isValid());
  const TempLevelFile level(OneStepLevel);
  const std::string text = CompleteAndRecord(level);
  ASSERT_EQ(text.rfind("# Gemrush keys of file \"gemrush-", 0), 0u) << text;

  ChooseWatchReplay(Write("user.keys", text));
  ASSERT_TRUE(Driver().Flow().IsWatching()) << (dialogs.Errors.empty() ? "" : dialogs.Errors.front().toStdString());
  EXPECT_EQ(World().DiamondsLeft, 1) << "the level is read afresh";
  WatchToTheEnd();
  EXPECT_EQ(World().DiamondsLeft, 0);
  EXPECT_EQ(EndOfReplayText(), QStringLiteral("End of the replay: the level is complete."));
}

// A level file changed since the replay was recorded is another level: the replay
// would play a different game on it.
TEST_F(WatchReplay, AReplayOfAUserLevelChangedSinceIsRefused) {
  ASSERT_TRUE(folder.isValid());
  const TempLevelFile level(OneStepLevel);
  const std::string text = CompleteAndRecord(level);
  std::ofstream(level.Path(), std::ios::binary) << "#####\r\n#R d#\r\n#####\r\n";

  ChooseWatchReplay(Write("user.keys", text));
  EXPECT_FALSE(Driver().Flow().IsWatching());
  ASSERT_EQ(dialogs.Errors.size(), 1u);
  EXPECT_TRUE(dialogs.Errors.front().contains(QStringLiteral("(the file has been changed since)")))
      << dialogs.Errors.front().toStdString();
}

TEST_F(WatchReplay, WatchSolutionCompletesLevelOneAndEndsOnTheLevelCompletePanel) {
  StartNewGame();
  dialogs.YesNoAnswers.push_back(true);
  dialogs.ChoiceAnswers.push_back(0);  // Play from here
  Choose("mnuWatchSolution");
  Silence();
  EXPECT_EQ(dialogs.Questions, Texts{QStringLiteral("Stop this game and watch?")});
  ASSERT_TRUE(Driver().Flow().IsWatching()) << (dialogs.Errors.empty() ? "" : dialogs.Errors.front().toStdString());
  WatchToTheEnd();
  EXPECT_EQ(World().DiamondsLeft, 0);
  EXPECT_EQ(EndOfReplayText(), QStringLiteral("End of the replay: the level is complete."));
  EXPECT_TRUE(Shown("pnlComplete"));
  EXPECT_EQ(Text("labInfo"), QStringLiteral("Level Complete"));
  Click("pnlComplete", "cmdOK2");
  EXPECT_EQ(World().CurrentLevel, 2) << "taken over, the completion goes on to the next level";
}

TEST_F(WatchReplay, WatchSolutionOfAUserLevelPlaysTheKeysBesideIt) {
  ASSERT_TRUE(folder.isValid());
  const QString level = Write("cave.glv", std::string(OneStepLevel));
  window->OpenUserLevel(QFile::encodeName(level).toStdString());
  Silence();
  Choose("mnuWatchSolution");
  EXPECT_FALSE(Driver().Flow().IsWatching());
  EXPECT_EQ(dialogs.Informations,
            Texts{QStringLiteral("There is no solution to watch: no file cave.keys lies beside cave.glv.")});

  std::string error;
  const auto named = LevelOfSource(LevelSource::File(QFile::encodeName(level).toStdString()), error);
  ASSERT_TRUE(named) << error;
  Write("cave.keys", KeyFileText({*named, RunOutcome::LevelComplete, 4}, *ParseKeyScript("R4", error)));
  dialogs.YesNoAnswers.push_back(true);
  Choose("mnuWatchSolution");
  Silence();
  ASSERT_TRUE(Driver().Flow().IsWatching()) << (dialogs.Errors.empty() ? "" : dialogs.Errors.front().toStdString());
  WatchToTheEnd();
  EXPECT_EQ(World().DiamondsLeft, 0);
}

TEST_F(WatchReplay, WatchSolutionWantsALevelInPlay) {
  Choose("mnuWatchSolution");
  EXPECT_FALSE(Driver().Flow().IsWatching());
  EXPECT_EQ(dialogs.Informations, Texts{QStringLiteral("There is no level in play to watch a replay on.")});
}

// What stops watching, and what keeps it going.
struct StopRow {
  const char* Name;
  const char* Item;  // a menu item, or nothing for Escape
  bool WatchingAfter;
  bool GameRunsAfter;
};

const StopRow StopRows[] = {
    {"Escape", nullptr, false, false},      {"StopWatching", "mnuStopWatching", false, false},
    {"NewGame", "mnuNewGame", false, true}, {"Zoom", "mnuZoom2", true, false},
    {"Speed", "mnuFast", true, false},      {"FullScreen", "mnuFullScreen", true, false},
    {"Sound", "mnuSound", true, false},     {"Instructions", "mnuInstructions", true, false},
};

void PrintTo(const StopRow& row, std::ostream* out) { *out << row.Name; }

class StopWatching : public WatchReplay, public testing::WithParamInterface<StopRow> {};

TEST_P(StopWatching, EscapeStopWatchingOrANewGameStopItAndTheViewsCommandsDoNot) {
  ASSERT_TRUE(folder.isValid());
  const StopRow& row = GetParam();
  StartNewGame();
  ChooseWatchReplay(Write("long.keys", "# Gemrush keys of level 1: running after 100 ticks\n.100\n"));
  Driver().onStartDelayElapsed();
  Tick(3);
  if (row.Item == nullptr) {
    Press(Qt::Key_Escape);
    Release(Qt::Key_Escape);
  } else {
    Choose(row.Item);
  }
  EXPECT_EQ(Driver().Flow().IsWatching(), row.WatchingAfter);
  EXPECT_EQ(Driver().Flow().IsGameRunning(), row.GameRunsAfter);
  EXPECT_EQ(IsActive(TickTimer), row.WatchingAfter || row.GameRunsAfter) << "a watch goes on ticking";
  EXPECT_EQ(Text("statusLine").startsWith(QStringLiteral("Stopped watching long.keys")),
            !row.WatchingAfter && !row.GameRunsAfter);
  Silence();
  EXPECT_TRUE(dialogs.Questions.size() == 1) << "stopping is no end of the replay to ask about";
}

INSTANTIATE_TEST_SUITE_P(Stops, StopWatching, testing::ValuesIn(StopRows),
                         [](const auto& info) { return std::string(info.param.Name); });

// A replay that cannot be watched on the level in play, and why.
struct RefusalRow {
  const char* Name;
  const char* FileName;
  const char* Text;  // nothing: the file is not written
  bool NewGameFirst;
  const char* ReasonPart;
  bool AsError;
};

const RefusalRow RefusalRows[] = {
    {"OtherBuiltInLevel", "level2.keys", "# Gemrush keys of level 2: running after 4 ticks\nR4\n", true,
     "the keys are for level 2, not for level 1, the level in play", true},
    {"UserLevelFile", "cave.keys",
     "# Gemrush keys of file \"cave.glv\" sha256 0000000000000000000000000000000000000000000000000000000000000000: "
     "running after 4 ticks\nR4\n",
     true,
     "the keys are for file \"cave.glv\" sha256 0000000000000000000000000000000000000000000000000000000000000000, not "
     "for level 1",
     true},
    {"NoLevelOfTheGame", "level9.keys", "# Gemrush keys of level 9: running after 4 ticks\nR4\n", true,
     "names no level of the game", true},
    {"OldReplayHeader", "old.keys", "# replay level 1\nR4\n", true,
     "the first line \"# replay level 1\" is no key file header this game reads", true},
    {"PlainKeyScript", "plain.keys", "R4 .\n", true, "it names no level, for its first line is no", true},
    {"BadToken", "bad.keys", "# Gemrush keys of level 1: running after 4 ticks\nR4 X\n", true,
     "bad key script token \"X\"", true},
    {"MissingFile", "missing.keys", nullptr, true, "cannot read key script file", true},
    {"NoLevelInPlay", "level1.keys", "# Gemrush keys of level 1: running after 4 ticks\nR4\n", false,
     "There is no level in play to watch a replay on.", false},
};

void PrintTo(const RefusalRow& row, std::ostream* out) { *out << row.Name; }

class RefuseReplay : public WatchReplay, public testing::WithParamInterface<RefusalRow> {};

TEST_P(RefuseReplay, SaysWhyAndLeavesTheLevelInPlay) {
  ASSERT_TRUE(folder.isValid());
  const RefusalRow& row = GetParam();
  if (row.NewGameFirst) StartNewGame();
  const QString path = row.Text != nullptr ? Write(row.FileName, row.Text) : folder.filePath(row.FileName);
  const int level = World().CurrentLevel;
  const int playerX = World().PlayerX;
  ChooseWatchReplay(path);
  EXPECT_FALSE(Driver().Flow().IsWatching());
  EXPECT_EQ(World().CurrentLevel, level);
  EXPECT_EQ(World().PlayerX, playerX);
  EXPECT_EQ(Driver().Flow().IsGameRunning(), row.NewGameFirst) << "the game goes on as it was";
  const Texts& shown = row.AsError ? dialogs.Errors : dialogs.Informations;
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_TRUE(shown.front().contains(QString::fromUtf8(row.ReasonPart))) << shown.front().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Refusals, RefuseReplay, testing::ValuesIn(RefusalRows),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
