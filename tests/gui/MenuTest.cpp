/*
 * These tests drive the main window's menus through WindowFixture. Each one chooses items or
 * triggers actions, queues canned answers for the fixture's dialogs, and then checks the world,
 * the game flow, the timers and the widgets. The jump tests read level 3's password from the world
 * itself, so they follow whatever password set the levels carry. Row tables with SCOPED_TRACE run
 * one check over several inputs, such as password forms, speed items and screen depths.
 */
#include <QAction>
#include <QLabel>
#include <QMenu>

#include "WindowFixture.h"
#include "play/GameTexts.h"
#include "ui/QtText.h"
#include "ui/ScreenColours.h"
#include "world/BuiltinLevels.h"

using namespace gemrush;

namespace {

using Menus = WindowFixture;

// JumpLevel and JumpItem must name the same level. The item's prompt says "Level 3", and the index
// picks that level's entry in LevelPasswords.
constexpr int JumpLevel = 3;
constexpr const char* JumpItem = "mnuLev3";

// Taken from the world rather than written out, so the rows hold whatever the level set's password
// is.
QString Password(const gemrush::World& world) { return QString::fromStdString(world.LevelPasswords[JumpLevel]); }

// Answer builds the text typed at the prompt. A null Answer queues no text at all, which the test
// treats as a cancelled prompt. Jumps means the current level becomes JumpLevel, and Refused means
// "Incorrect Password" is shown.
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
  // Each row first chooses New Game, which puts play back on level 1, so a row that does not jump
  // expects level 1 whatever the earlier rows did.
  for (const PasswordRow& row : rows) {
    SCOPED_TRACE(row.Name);
    Choose("mnuNewGame");
    dialogs.Informations.clear();
    // The empty row queues an empty string and the cancelled row queues nothing. Both expect no
    // jump and no message, so an empty answer counts as a cancel, not as a wrong password.
    if (row.Answer != nullptr) dialogs.TextAnswers.push_back(row.Answer(World()));
    Choose(JumpItem);
    EXPECT_EQ(dialogs.Prompts.back(), QStringLiteral("Enter Password (Level 3)"));
    // The trailing-blank row is refused while the lower- and upper-case rows jump. The comparison
    // ignores letter case but not an added blank.
    EXPECT_EQ(World().CurrentLevel, row.Jumps ? JumpLevel : 1);
    // A refused answer leaves play running behind the box; a right one restarts it.
    EXPECT_EQ(Driver().Flow().IsGameRunning(), !row.Jumps);
    EXPECT_EQ(dialogs.Informations, row.Refused ? Texts{"Incorrect Password"} : Texts{});
    Silence();
  }
}

// With no game started, the jump still sets two lives and arms the start timer, as New Game does,
// and titles the window after level 3.
TEST_F(Menus, JumpBeforeAnyGameStartsWithTwoLives) {
  dialogs.TextAnswers.push_back(QString::fromStdString(World().LevelPasswords[JumpLevel]));
  Choose(JumpItem);
  EXPECT_EQ(World().Lives, 2);
  EXPECT_TRUE(IsActive(StartTimer));
  EXPECT_EQ(window->windowTitle().toStdString(), LevelTitle(World(), JumpLevel));
  Silence();
}

// The submenu holds seven items, levels 2 to 8, and there is no item for level 1.
TEST_F(Menus, JumpSubmenuOffersLevelsTwoToEight) {
  QStringList captions;
  for (QAction* item : Find<QMenu>("mnuJump")->actions()) captions << item->text();
  EXPECT_EQ(captions,
            QStringList({"Level &2", "Level &3", "Level &4", "Level &5", "Level &6", "Level &7", "Level &8"}));
}

// Interval is the tick timer's interval in milliseconds, as QTimer measures it.
struct SpeedRow {
  const char* Item;
  int Interval;
};

TEST_F(Menus, SpeedTicksOneItemAndSetsTheTickInterval) {
  EXPECT_TRUE(Find<QAction>("mnuNormal")->isChecked());
  EXPECT_EQ(Timer(TickTimer)->interval(), 50);
  EXPECT_EQ(Timer(TickTimer)->timerType(), Qt::PreciseTimer);
  // mnuMax comes twice in a row, so choosing the item already ticked must leave it as the only
  // ticked item, with the interval still 1.
  const SpeedRow rows[] = {{"mnuFast", 25}, {"mnuNormal", 50}, {"mnuMax", 1}, {"mnuMax", 1}, {"mnuSlow", 75}};
  for (const SpeedRow& row : rows) {
    SCOPED_TRACE(row.Item);
    Choose(row.Item);
    const QAction* chosen = Find<QAction>(row.Item);
    // Every item in the speed menu is checked, so exactly one tick is allowed: the chosen item's.
    for (QAction* item : Find<QMenu>("mnuSpeed")->actions()) EXPECT_EQ(item->isChecked(), item == chosen);
    EXPECT_EQ(Timer(TickTimer)->interval(), row.Interval);
  }
}

// With sound off, a death by Escape starts no cue, so LastStarted stays empty. A second trigger
// turns both the mark and the cues back on.
TEST_F(Menus, SoundTogglesItsMarkAndTheCues) {
  QAction* sound = Find<QAction>("mnuSound");
  EXPECT_TRUE(sound->isChecked());
  sound->trigger();
  EXPECT_FALSE(sound->isChecked());
  EXPECT_FALSE(Driver().Cues().IsSoundOn());
  StartNewGame();
  DieByEscape();
  EXPECT_FALSE(Driver().Cues().LastStarted().has_value());
  sound->trigger();
  EXPECT_TRUE(sound->isChecked());
  EXPECT_TRUE(Driver().Cues().IsSoundOn());
  Silence();
}

// At startup the panel shows with both counts blank. After one death, the lives go from 2 to 1 and
// reopening the panel fills both labels.
TEST_F(Menus, AboutPanelGreetsAtTheTopAndCountsWhenShown) {
  EXPECT_TRUE(Shown("pnlAbout"));
  EXPECT_EQ(Find("pnlAbout")->geometry(), QRect(156, 10, 265, 257));
  EXPECT_EQ(Text("lblDiamonds"), "");
  EXPECT_EQ(Text("lblLives"), "");
  EXPECT_EQ(Find<QLabel>("pnlAbout", "Label2")->text(), "Version 1.2");
  EXPECT_EQ(Find<QLabel>("pnlAbout", "Label3")->text(), ToQString(texts::HomePageAddress));
  Click("pnlAbout", "cmdClose");
  EXPECT_FALSE(Shown("pnlAbout"));

  StartNewGame();
  DieByEscape();
  RunDeathAnimation();
  Choose("mnuAbout1");
  EXPECT_TRUE(Shown("pnlAbout"));
  EXPECT_EQ(Text("lblLives"), "Lives Left: 1");
  const QString diamonds = QStringLiteral("Diamonds Left: %1").arg(World().DiamondsLeft);
  EXPECT_EQ(Text("lblDiamonds"), diamonds);
  // Lowering DiamondsLeft after the panel is up leaves the label unchanged, so the text is set
  // when the panel is shown, not kept live.
  --World().DiamondsLeft;
  EXPECT_EQ(Text("lblDiamonds"), diamonds);
  Silence();
}

// About is chosen during the death animation, and the died panel that follows replaces it.
TEST_F(Menus, AboutPanelGoesWhenTheDiedPanelComes) {
  StartNewGame();
  DieByEscape();
  Choose("mnuAbout1");
  RunDeathAnimation();
  EXPECT_FALSE(Shown("pnlAbout"));
  EXPECT_TRUE(Shown("pnlDied"));
  Silence();
}

TEST_F(Menus, InstructionsShowWithoutHaltingAndOkHidesThem) {
  StartNewGame();
  Choose("mnuInstructions");
  const QWidget* instructions = Find("frmInstructions");
  EXPECT_TRUE(instructions->isVisible());
  EXPECT_FALSE(instructions->isModal());
  EXPECT_TRUE(Driver().Flow().IsGameRunning());
  EXPECT_EQ(instructions->windowTitle(), "Instructions");
  // A plain tool window: a close box, nothing to minimise or maximise.
  EXPECT_EQ(instructions->windowType(), Qt::Tool);
  EXPECT_TRUE(instructions->windowFlags().testFlag(Qt::WindowCloseButtonHint));
  EXPECT_FALSE(instructions->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
  EXPECT_EQ(instructions->size(), QSize(437, 393));
  EXPECT_EQ(instructions->findChildren<QLabel*>().size(), 23);
  const auto* upKey = instructions->findChild<QLabel*>("Label16");
  ASSERT_NE(upKey, nullptr);
  EXPECT_EQ(upKey->text(), ": or Up Arrow");
  EXPECT_EQ(upKey->pos(), QPoint(24, 312));
  EXPECT_GE(upKey->width(), 73);
  // The label must be at least as wide as its text's rendered advance, so the text is not clipped
  // under the test's font.
  EXPECT_GE(upKey->width(), upKey->fontMetrics().horizontalAdvance(upKey->text()));
  Click("frmInstructions", "cmdClose");
  EXPECT_FALSE(instructions->isVisible());
}

struct DepthRow {
  int BitsPerPixel;
  bool Warns;
};

TEST_F(Menus, ColourWarningForScreensBelowHighColour) {
  // The rows put the warning threshold between 15 bits per pixel, which warns, and 16 bits per
  // pixel, which does not.
  const DepthRow rows[] = {{8, true}, {15, true}, {16, false}, {24, false}, {32, false}};
  for (const DepthRow& row : rows) {
    EXPECT_EQ(ColoursOfDepth(row.BitsPerPixel) < MinimumScreenColours, row.Warns) << row.BitsPerPixel;
  }
  // 2 to the power 32 needs a 64-bit value, hence the shift of a std::uint64_t one.
  EXPECT_EQ(ColoursOfDepth(32), std::uint64_t{1} << 32);
  // The test screen has true colour, so the window opened without a warning.
  ASSERT_GE(ScreenColours(), MinimumScreenColours);
  EXPECT_TRUE(dialogs.Warnings.empty());
}

TEST_F(Menus, ClientAreaIsTheView) {
  // At normal size the central widget is exactly the 576 x 448 view, placed at the origin.
  EXPECT_EQ(window->centralWidget()->size(), QSize(576, 448));
  EXPECT_EQ(View()->geometry(), QRect(0, 0, 576, 448));
  EXPECT_EQ(window->windowTitle(), "Gemrush");
}

TEST_F(Menus, ExitClosesTheWindow) {
  Choose("mnuExit");
  EXPECT_FALSE(window->isVisible());
}

}  // namespace
