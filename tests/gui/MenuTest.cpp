#include <QAction>
#include <QLabel>
#include <QMenu>

#include "WindowFixture.h"
#include "ui/About.h"
#include "ui/ClickableLabel.h"
#include "ui/Instructions.h"
#include "ui/ScreenColours.h"
#include "ui/ViewBox.h"
#include "world/BuiltinLevels.h"

using namespace gemrush;

namespace {

using Menus = WindowFixture;

constexpr int JumpLevel = 3;

QString Password(const gemrush::World& world) { return QString::fromStdString(world.LevelPasswords[JumpLevel]); }

struct PasswordRow {
  const char* Name;
  QString (*Answer)(const gemrush::World&);
  bool Jumps;
  bool Refused;
};

TEST_F(Menus, JumpToLevelTakesItsPasswordInAnyLetterCaseAndNothingElse) {
  const PasswordRow rows[] = {
      {"as given", [](const gemrush::World& world) { return Password(world); }, true, false},
      {"lower case", [](const gemrush::World& world) { return Password(world).toLower(); }, true, false},
      {"upper case", [](const gemrush::World& world) { return Password(world).toUpper(); }, true, false},
      {"with a trailing blank", [](const gemrush::World& world) { return Password(world) + ' '; }, false, true},
      {"wrong", [](const gemrush::World&) { return QStringLiteral("Wrong"); }, false, true},
      {"empty", [](const gemrush::World&) { return QString(); }, false, false},
      {"cancelled", nullptr, false, false},
  };
  for (const PasswordRow& row : rows) {
    SCOPED_TRACE(row.Name);
    window->mnuNewGameClick();
    dialogs.Informations.clear();
    if (row.Answer != nullptr) dialogs.TextAnswers.push_back(row.Answer(World()));
    window->JumpToLevel(JumpLevel);
    EXPECT_EQ(dialogs.Prompts.back(), QStringLiteral("Enter Password (Level 3)"));
    EXPECT_EQ(World().CurrentLevel, row.Jumps ? JumpLevel : 1);
    // A refused answer leaves play running behind the box; a right one restarts it.
    EXPECT_EQ(window->IsGameRunning(), !row.Jumps);
    EXPECT_EQ(dialogs.Informations, row.Refused ? Texts{"Incorrect Password"} : Texts{});
    Silence();
  }
}

TEST_F(Menus, JumpBeforeAnyGameStartsWithTwoLives) {
  dialogs.TextAnswers.push_back(QString::fromStdString(World().LevelPasswords[JumpLevel]));
  window->JumpToLevel(JumpLevel);
  EXPECT_EQ(World().Lives, 2);
  EXPECT_TRUE(window->Timer1->isActive());
  EXPECT_EQ(window->windowTitle().toStdString(), LevelTitle(World(), JumpLevel));
  Silence();
}

TEST_F(Menus, JumpSubmenuOffersLevelsTwoToEight) {
  QStringList captions;
  for (QAction* item : window->mnuJump->actions()) captions << item->text();
  EXPECT_EQ(captions,
            QStringList({"Level &2", "Level &3", "Level &4", "Level &5", "Level &6", "Level &7", "Level &8"}));
}

struct SpeedRow {
  QAction* TfrmMain::*Item;
  int Interval;
};

TEST_F(Menus, SpeedTicksOneItemAndSetsTheTickInterval) {
  EXPECT_TRUE(window->mnuNormal->isChecked());
  EXPECT_EQ(window->Timer3->interval(), 50);
  EXPECT_EQ(window->Timer3->timerType(), Qt::PreciseTimer);
  const SpeedRow rows[] = {{&TfrmMain::mnuFast, 25},
                           {&TfrmMain::mnuNormal, 50},
                           {&TfrmMain::mnuMax, 1},
                           {&TfrmMain::mnuMax, 1},
                           {&TfrmMain::mnuSlow, 75}};
  for (const SpeedRow& row : rows) {
    SCOPED_TRACE(row.Interval);
    QAction* chosen = window.get()->*row.Item;
    chosen->trigger();
    for (QAction* item : window->mnuSpeed->actions()) EXPECT_EQ(item->isChecked(), item == chosen);
    EXPECT_EQ(window->Timer3->interval(), row.Interval);
  }
}

TEST_F(Menus, SoundTogglesItsMarkAndTheCues) {
  EXPECT_TRUE(window->mnuSound->isChecked());
  window->mnuSound->trigger();
  EXPECT_FALSE(window->mnuSound->isChecked());
  EXPECT_FALSE(window->Cues().IsSoundOn());
  StartNewGame();
  DieByEscape();
  EXPECT_FALSE(window->Cues().LastStarted().has_value());
  window->mnuSound->trigger();
  EXPECT_TRUE(window->mnuSound->isChecked());
  EXPECT_TRUE(window->Cues().IsSoundOn());
  Silence();
}

TEST_F(Menus, AboutPanelGreetsAtTheTopAndCountsWhenShown) {
  EXPECT_TRUE(Shown(window->pnlAbout));
  EXPECT_EQ(window->pnlAbout->geometry(), QRect(156, 10, 265, 257));
  EXPECT_EQ(window->lblDiamonds->text(), "");
  EXPECT_EQ(window->lblLives->text(), "");
  EXPECT_EQ(window->Label3->text(), HomePageAddress);
  window->cmdCloseClick();
  EXPECT_FALSE(Shown(window->pnlAbout));

  StartNewGame();
  DieByEscape();
  RunDeathAnimation();
  window->mnuAbout1->trigger();
  EXPECT_TRUE(Shown(window->pnlAbout));
  EXPECT_EQ(window->lblLives->text(), "Lives Left: 1");
  const QString diamonds = QStringLiteral("Diamonds Left: %1").arg(World().DiamondsLeft);
  EXPECT_EQ(window->lblDiamonds->text(), diamonds);
  --World().DiamondsLeft;
  EXPECT_EQ(window->lblDiamonds->text(), diamonds);
  Silence();
}

TEST_F(Menus, AboutPanelGoesWhenTheDiedPanelComes) {
  StartNewGame();
  DieByEscape();
  window->mnuAbout1Click();
  RunDeathAnimation();
  EXPECT_FALSE(Shown(window->pnlAbout));
  EXPECT_TRUE(Shown(window->pnlDied));
  Silence();
}

TEST_F(Menus, InstructionsShowWithoutHaltingAndOkHidesThem) {
  StartNewGame();
  window->mnuInstructions->trigger();
  TfrmInstructions* instructions = window->frmInstructions;
  EXPECT_TRUE(instructions->isVisible());
  EXPECT_FALSE(instructions->isModal());
  EXPECT_TRUE(window->IsGameRunning());
  EXPECT_EQ(instructions->windowTitle(), "Instructions");
  EXPECT_EQ(instructions->size(), QSize(437, 393));
  EXPECT_EQ(instructions->findChildren<QLabel*>().size(), 23);
  const auto* upKey = instructions->findChild<QLabel*>("Label16");
  ASSERT_NE(upKey, nullptr);
  EXPECT_EQ(upKey->text(), ": or Up Arrow");
  EXPECT_EQ(upKey->pos(), QPoint(24, 312));
  EXPECT_GE(upKey->width(), 73);
  EXPECT_GE(upKey->width(), upKey->fontMetrics().horizontalAdvance(upKey->text()));
  instructions->cmdCloseClick();
  EXPECT_FALSE(instructions->isVisible());
}

struct DepthRow {
  int BitsPerPixel;
  bool Warns;
};

TEST_F(Menus, ColourWarningForScreensBelowHighColour) {
  const DepthRow rows[] = {{8, true}, {15, true}, {16, false}, {24, false}, {32, false}};
  for (const DepthRow& row : rows) {
    EXPECT_EQ(ColoursOfDepth(row.BitsPerPixel) < MinimumScreenColours, row.Warns) << row.BitsPerPixel;
  }
  EXPECT_EQ(ColoursOfDepth(32), std::uint64_t{1} << 32);
  EXPECT_EQ(dialogs.Warnings.empty(), ScreenColours() >= MinimumScreenColours);
}

TEST_F(Menus, ClientAreaIsTheView) {
  EXPECT_EQ(window->Client()->size(), QSize(576, 448));
  EXPECT_EQ(window->picView->geometry(), QRect(0, 0, 576, 448));
  EXPECT_EQ(window->windowTitle(), "Gemrush");
}

TEST_F(Menus, ExitClosesTheWindow) {
  window->mnuExit->trigger();
  EXPECT_FALSE(window->isVisible());
}

}  // namespace
