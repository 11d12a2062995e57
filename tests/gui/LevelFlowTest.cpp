/*
 * Drives the game window through WindowFixture helpers to test what follows a level's end and how
 * level files are loaded. It covers the completion panel's OK, Game Over, opening a user level
 * from the menu, and Restart after a death. Each test writes levels to temporary files, queues the
 * file dialog's answer and then chooses a menu item or clicks a panel button. It then checks
 * World(), the panels shown, the window title and which timers run.
 */
#include <fstream>

#include "WindowFixture.h"
#include "support/TempLevelFile.h"
#include "world/BuiltinLevels.h"

using namespace gemrush;

namespace {

// The player stands next to the only diamond.
constexpr std::string_view OneDiamond = "#####\r\n#Rd #\r\n#####\r\n";
// The same room with a second diamond, written over the loaded file to show that Restart reads it
// again.
constexpr std::string_view TwoDiamonds = "#####\r\n#Rdd#\r\n#####\r\n";
// The 'x' is no level character, so the scan refuses this file with an information message.
constexpr std::string_view IllegalCharacter = "#####\r\n#Rx #\r\n#####\r\n";

using LevelFlow = WindowFixture;

// Gives the temporary file's path in the form the fake dialogs answer with.
QString PathOf(const TempLevelFile& file) { return QString::fromStdString(file.Path()); }

TEST_F(LevelFlow, UserLevelCompletesAndItsOkOnlyHidesTheMessage) {
  TempLevelFile file(OneDiamond);
  LoadLevelFile(file.Path());
  // One step right takes the only diamond, which completes the level.
  StepRight();
  EXPECT_EQ(World().DiamondsLeft, 0);
  EXPECT_EQ(Text("labInfo"), "Level Complete");
  EXPECT_TRUE(Shown("pnlComplete"));
  // Under the message, the time of the run, the level's first record: the panel
  // grows for them, centred where it stands without them.
  const std::int64_t ticks = Driver().Flow().Recorder().Script().Length();
  EXPECT_EQ(Text("labRun"), QString::fromStdString(ThisRunText(ticks)));
  EXPECT_EQ(Text("labRecord"), QString::fromStdString(NewRecordText(ticks)));
  // The panel grows for the run and record labels but keeps the centre of its 185-wide box at x =
  // 196 + 92, to within a pixel.
  EXPECT_NEAR(Find("pnlComplete")->geometry().center().x(), QRect(196, 68, 185, 89).center().x(), 1);
  EXPECT_EQ(window->focusWidget(), Find("cmdOK2"));
  EXPECT_FALSE(IsActive(TickTimer));
  EXPECT_TRUE(IsActive(HaltedRedrawTimer));
  EXPECT_EQ(Driver().Cues().LastStarted(), Cue::End);

  Click("pnlComplete", "cmdOK2");
  EXPECT_FALSE(Shown("pnlComplete"));
  EXPECT_FALSE(IsActive(StartTimer));
  // OK after a user level only hides the panel: play stays on level 0 and the start timer is not
  // running.
  EXPECT_EQ(World().CurrentLevel, 0);
  Silence();
}

// A completed built-in level, the level current after OK, and whether play resumes with the start
// timer.
struct OkRow {
  const char* Message;
  int Level;
  int LevelAfter;
  bool Resumes;
};

TEST_F(LevelFlow, OkGoesOnOnlyFromACompletedBuiltInLevel) {
  // A middle level moves on by one, the level before the last moves on to the last, and the last
  // ends the game with no further level.
  const OkRow rows[] = {
      {"Level Complete", 3, 4, true},
      {"Level Complete", LastLevel - 1, LastLevel, true},
      {"Game Complete - Well Done!", LastLevel, LastLevel, false},
  };
  for (const OkRow& row : rows) {
    SCOPED_TRACE(row.Message);
    World().Lives = 1;
    CompleteLevel(row.Level);
    EXPECT_EQ(Text("labInfo"), row.Message);
    Click("pnlComplete", "cmdOK2");
    EXPECT_FALSE(Shown("pnlComplete"));
    EXPECT_EQ(World().CurrentLevel, row.LevelAfter);
    EXPECT_EQ(IsActive(StartTimer), row.Resumes);
    if (row.Resumes) {
      EXPECT_EQ(window->windowTitle().toStdString(), LevelTitle(World(), row.LevelAfter));
      // The lives carried into the next level are recorded as its starting lives.
      EXPECT_EQ(World().LivesAtLevelStart, 1);
    }
    Silence();
  }
}

TEST_F(LevelFlow, OkAfterGameOverHaltsPlay) {
  StartNewGame();
  World().Lives = 0;
  DieByEscape();
  RunDeathAnimation();
  Silence();
  EXPECT_EQ(Text("labInfo"), "Game Over");
  Click("pnlComplete", "cmdOK2");
  EXPECT_FALSE(Shown("pnlComplete"));
  // OK after Game Over returns to the first level without starting play.
  EXPECT_EQ(World().CurrentLevel, FirstLevel);
  EXPECT_FALSE(IsActive(StartTimer));
}

// The order here indexes the answers array in the test below, so the two must stay in step;
// Cancelled maps to an empty answer.
enum class FileKind { Good, Refused, Missing, TooLarge, Cancelled };

struct LoadRow {
  const char* Name;
  FileKind Kind;
  const char* Information;
  bool ReadError;
  bool Resumes;
  bool Ready;
};

TEST_F(LevelFlow, LoadUserLevelAcceptsRefusesOrReportsTheFile) {
  const LoadRow rows[] = {
      {"good", FileKind::Good, nullptr, false, true, true},
      {"refused by the scan", FileKind::Refused, "Error.  Illegal character x", false, true, false},
      {"unreadable", FileKind::Missing, nullptr, true, false, false},
      {"larger than any level", FileKind::TooLarge, nullptr, true, false, false},
      {"cancelled", FileKind::Cancelled, nullptr, false, false, false},
  };
  TempLevelFile good(OneDiamond);
  TempLevelFile refused(IllegalCharacter);
  const QString missing = PathOf(good) + QStringLiteral(".gone");
  TempLevelFile huge(std::string(1024 * 1024 + 1, '#'));
  for (const LoadRow& row : rows) {
    SCOPED_TRACE(row.Name);
    dialogs.Informations.clear();
    dialogs.Errors.clear();
    // Each row starts from a new game, so every open meets the same state.
    Choose("mnuNewGame");
    const QString answers[] = {PathOf(good), PathOf(refused), missing, PathOf(huge), QString()};
    dialogs.FileAnswers.push_back(answers[static_cast<int>(row.Kind)]);
    Choose("mnuOpen");
    EXPECT_EQ(dialogs.FileFilters.back(), "Gemrush Levels (*.glv)");
    EXPECT_FALSE(Driver().Flow().IsGameRunning());
    EXPECT_EQ(dialogs.Informations, row.Information != nullptr ? Texts{row.Information} : Texts{});
    ASSERT_EQ(dialogs.Errors.size(), row.ReadError ? 1U : 0U);
    if (row.ReadError) {
      EXPECT_TRUE(dialogs.Errors.front().contains(answers[static_cast<int>(row.Kind)]));
    }
    if (row.Kind == FileKind::TooLarge) {
      EXPECT_TRUE(dialogs.Errors.front().endsWith(QStringLiteral(": larger than 1 MiB, too large for a level file")));
    }
    EXPECT_EQ(IsActive(StartTimer), row.Resumes);
    // The title and LevelReady are checked only when the file was read, whether it was accepted or
    // refused by the scan.
    if (row.Ready || row.Information != nullptr) {
      EXPECT_EQ(World().LevelReady, row.Ready);
      EXPECT_EQ(window->windowTitle(), QStringLiteral("Gemrush - ") + answers[static_cast<int>(row.Kind)]);
    }
    Silence();
  }
}

TEST_F(LevelFlow, LoadStartsAFreshGameWithTwoLivesButKeepsAGameInProgress) {
  TempLevelFile file(OneDiamond);
  dialogs.FileAnswers.push_back(PathOf(file));
  Choose("mnuOpen");
  // Opening with no game in progress starts one with two lives.
  EXPECT_EQ(World().Lives, 2);
  Silence();
  World().Lives = 1;
  dialogs.FileAnswers.push_back(PathOf(file));
  Choose("mnuOpen");
  // With a game in progress, opening keeps the lives it already had.
  EXPECT_EQ(World().Lives, 1);
  Silence();
}

TEST_F(LevelFlow, RestartReadsTheUserLevelFileAgain) {
  TempLevelFile file(OneDiamond);
  dialogs.FileAnswers.push_back(PathOf(file));
  Choose("mnuOpen");
  Silence();
  DieByEscape();
  RunDeathAnimation();
  // The file is rewritten after loading, so two diamonds after Restart show that the file was read
  // again.
  std::ofstream(file.Path(), std::ios::binary | std::ios::trunc) << TwoDiamonds;
  Click("pnlDied", "cmdRestart");
  EXPECT_EQ(World().DiamondsLeft, 2);
  EXPECT_FALSE(Shown("pnlDied"));
  EXPECT_TRUE(IsActive(StartTimer));
  Silence();
}

TEST_F(LevelFlow, RestartOfAVanishedUserLevelKeepsTheDiedPanelUp) {
  auto file = std::make_unique<TempLevelFile>(OneDiamond);
  dialogs.FileAnswers.push_back(PathOf(*file));
  Choose("mnuOpen");
  Silence();
  DieByEscape();
  RunDeathAnimation();
  Silence();
  // Destroys the temporary file's owner, so Restart finds no level file to read.
  file.reset();
  Click("pnlDied", "cmdRestart");
  EXPECT_EQ(dialogs.Errors.size(), 1U);
  EXPECT_TRUE(Shown("pnlDied"));
  EXPECT_FALSE(IsActive(StartTimer));
}

TEST_F(LevelFlow, AFailedLoadKeepsTheBuiltInLevelAndRestartStillLaysIt) {
  StartNewGame();
  DieByEscape();
  RunDeathAnimation();
  Silence();
  const QString title = window->windowTitle();
  const gemrush::World before = World();

  // A path that cannot be read, so the open fails with one error.
  dialogs.FileAnswers.push_back(QStringLiteral("/nonexistent/level.glv"));
  Choose("mnuOpen");
  ASSERT_EQ(dialogs.Errors.size(), 1U);
  EXPECT_EQ(window->windowTitle(), title);
  EXPECT_EQ(World().Map, before.Map);
  // The failed load leaves the built-in level 1, its map and its title in place.
  EXPECT_EQ(World().CurrentLevel, 1);
  EXPECT_TRUE(Shown("pnlDied"));

  // Restart still lays built-in level 1, with the same diamond count as before the failed load.
  Click("pnlDied", "cmdRestart");
  Silence();
  EXPECT_EQ(World().CurrentLevel, 1);
  EXPECT_TRUE(World().LevelReady);
  EXPECT_EQ(World().DiamondsLeft, before.DiamondsLeft);
  EXPECT_EQ(window->windowTitle(), title);
  EXPECT_FALSE(Shown("pnlDied"));
}

}  // namespace
