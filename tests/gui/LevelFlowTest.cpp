#include <fstream>

#include "support/TempLevelFile.h"
#include "WindowFixture.h"
#include "world/BuiltinLevels.h"

using namespace gemrush;

namespace {

// The player stands next to the only diamond.
constexpr std::string_view OneDiamond = "#####\r\n#Rd #\r\n#####\r\n";
constexpr std::string_view TwoDiamonds = "#####\r\n#Rdd#\r\n#####\r\n";
constexpr std::string_view IllegalCharacter = "#####\r\n#Rx #\r\n#####\r\n";

using LevelFlow = WindowFixture;

QString PathOf(const TempLevelFile& file) { return QString::fromStdString(file.Path()); }

TEST_F(LevelFlow, UserLevelCompletesAndItsOkOnlyHidesTheMessage) {
  TempLevelFile file(OneDiamond);
  dialogs.FileAnswers.push_back(PathOf(file));
  window->mnuOpenClick();
  Silence();
  Press(Qt::Key_Right);
  Tick(4);
  Release(Qt::Key_Right);
  EXPECT_EQ(World().DiamondsLeft, 0);
  EXPECT_EQ(window->labInfo->text(), "Level Complete");
  EXPECT_TRUE(Shown(window->pnlComplete));
  EXPECT_EQ(window->pnlComplete->pos(), QPoint(196, 68));
  EXPECT_EQ(window->focusWidget(), window->cmdOK2);
  EXPECT_FALSE(window->Timer3->isActive());
  EXPECT_TRUE(window->diedTimer->isActive());
  EXPECT_EQ(window->Cues().LastStarted(), Cue::End);

  window->cmdOK2Click();
  EXPECT_FALSE(Shown(window->pnlComplete));
  EXPECT_FALSE(window->Timer1->isActive());
  EXPECT_EQ(World().CurrentLevel, 0);
  Silence();
}

struct OkRow {
  const char* Message;
  int Level;
  int LevelAfter;
  bool Resumes;
};

TEST_F(LevelFlow, OkGoesOnOnlyFromACompletedBuiltInLevel) {
  const OkRow rows[] = {
      {"Level Complete", 3, 4, true},
      {"Level Complete", LastLevel - 1, LastLevel, true},
      {"Game Complete - Well Done!", LastLevel, LastLevel, false},
  };
  for (const OkRow& row : rows) {
    SCOPED_TRACE(row.Message);
    World().CurrentLevel = row.Level;
    World().Lives = 1;
    window->LevelCompleted();
    Silence();
    EXPECT_EQ(window->labInfo->text(), row.Message);
    window->cmdOK2Click();
    EXPECT_FALSE(Shown(window->pnlComplete));
    EXPECT_EQ(World().CurrentLevel, row.LevelAfter);
    EXPECT_EQ(window->Timer1->isActive(), row.Resumes);
    if (row.Resumes) {
      EXPECT_EQ(window->windowTitle().toStdString(), LevelTitle(World(), row.LevelAfter));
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
  EXPECT_EQ(window->labInfo->text(), "Game Over");
  window->cmdOK2Click();
  EXPECT_FALSE(Shown(window->pnlComplete));
  EXPECT_EQ(World().CurrentLevel, FirstLevel);
  EXPECT_FALSE(window->Timer1->isActive());
}

enum class FileKind { Good, Refused, Missing, Cancelled };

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
      {"cancelled", FileKind::Cancelled, nullptr, false, false, false},
  };
  TempLevelFile good(OneDiamond);
  TempLevelFile refused(IllegalCharacter);
  const QString missing = PathOf(good) + QStringLiteral(".gone");
  for (const LoadRow& row : rows) {
    SCOPED_TRACE(row.Name);
    dialogs.Informations.clear();
    dialogs.Errors.clear();
    window->mnuNewGameClick();
    const QString answers[] = {PathOf(good), PathOf(refused), missing, QString()};
    dialogs.FileAnswers.push_back(answers[static_cast<int>(row.Kind)]);
    window->mnuOpenClick();
    EXPECT_EQ(dialogs.FileFilters.back(), "Gemrush Levels (*.glv)");
    EXPECT_FALSE(window->IsGameRunning());
    EXPECT_EQ(dialogs.Informations, row.Information != nullptr ? Texts{row.Information} : Texts{});
    ASSERT_EQ(dialogs.Errors.size(), row.ReadError ? 1U : 0U);
    if (row.ReadError) {
      EXPECT_TRUE(dialogs.Errors.front().contains(missing));
    }
    EXPECT_EQ(window->Timer1->isActive(), row.Resumes);
    if (row.Kind != FileKind::Cancelled && row.Kind != FileKind::Missing) {
      EXPECT_EQ(World().LevelReady, row.Ready);
      EXPECT_EQ(window->windowTitle(), QStringLiteral("Gemrush - ") + answers[static_cast<int>(row.Kind)]);
    }
    Silence();
  }
}

TEST_F(LevelFlow, LoadStartsAFreshGameWithTwoLivesButKeepsAGameInProgress) {
  TempLevelFile file(OneDiamond);
  dialogs.FileAnswers.push_back(PathOf(file));
  window->mnuOpenClick();
  EXPECT_EQ(World().Lives, 2);
  Silence();
  World().Lives = 1;
  dialogs.FileAnswers.push_back(PathOf(file));
  window->mnuOpenClick();
  EXPECT_EQ(World().Lives, 1);
  Silence();
}

TEST_F(LevelFlow, RestartReadsTheUserLevelFileAgain) {
  TempLevelFile file(OneDiamond);
  dialogs.FileAnswers.push_back(PathOf(file));
  window->mnuOpenClick();
  Silence();
  DieByEscape();
  RunDeathAnimation();
  std::ofstream(file.Path(), std::ios::binary | std::ios::trunc) << TwoDiamonds;
  window->cmdRestartClick();
  EXPECT_EQ(World().DiamondsLeft, 2);
  EXPECT_FALSE(Shown(window->pnlDied));
  EXPECT_TRUE(window->Timer1->isActive());
  Silence();
}

TEST_F(LevelFlow, RestartOfAVanishedUserLevelKeepsTheDiedPanelUp) {
  auto file = std::make_unique<TempLevelFile>(OneDiamond);
  dialogs.FileAnswers.push_back(PathOf(*file));
  window->mnuOpenClick();
  Silence();
  DieByEscape();
  RunDeathAnimation();
  Silence();
  file.reset();
  window->cmdRestartClick();
  EXPECT_EQ(dialogs.Errors.size(), 1U);
  EXPECT_TRUE(Shown(window->pnlDied));
  EXPECT_FALSE(window->Timer1->isActive());
}

TEST_F(LevelFlow, AFailedLoadKeepsTheBuiltInLevelAndRestartStillLaysIt) {
  StartNewGame();
  DieByEscape();
  RunDeathAnimation();
  Silence();
  const QString title = window->windowTitle();
  const gemrush::World before = World();

  dialogs.FileAnswers.push_back(QStringLiteral("/nonexistent/level.glv"));
  window->mnuOpenClick();
  ASSERT_EQ(dialogs.Errors.size(), 1U);
  EXPECT_EQ(window->windowTitle(), title);
  EXPECT_EQ(World().Map, before.Map);
  EXPECT_EQ(World().CurrentLevel, 1);
  EXPECT_TRUE(Shown(window->pnlDied));

  window->cmdRestartClick();
  Silence();
  EXPECT_EQ(World().CurrentLevel, 1);
  EXPECT_TRUE(World().LevelReady);
  EXPECT_EQ(World().DiamondsLeft, before.DiamondsLeft);
  EXPECT_EQ(window->windowTitle(), title);
  EXPECT_FALSE(Shown(window->pnlDied));
}

}  // namespace
