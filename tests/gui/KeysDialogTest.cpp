// Options > Keys...: a place clicked takes the next key or pad button, a key that
// another control holds is refused with the control's name, Restore Defaults brings
// back the game's keys, and what OK leaves is played with and kept for the next run.
#include <QHeaderView>
#include <QTableWidget>
#include <QtTest/QTest>
#include <functional>

#include "VirtualPad.h"
#include "WindowFixture.h"
#include "input/RememberedBindings.h"
#include "play/KeyBindingSet.h"
#include "ui/InstructionsWindow.h"
#include "ui/KeysDialog.h"

using namespace gemrush;

namespace {

// The dialog's rows and columns.
constexpr int LeftRow = 0;
// Rows follow the order of the controls in the table: Left, Right, Up, Down, then Give Up, the
// last.
constexpr int RightRow = 1;
constexpr int GiveUpRow = 4;
// The first two columns are a control's two key places; the third is its pad button.
constexpr int FirstKey = 0;
constexpr int OtherKey = 1;
constexpr int PadButtonColumn = 2;

// The code at the A key's place; Qt::Key_A typed into the dialog binds this code.
constexpr std::uint8_t KeyA = 0x1E;
// Long enough for the dialog to read the pads a few times over.
constexpr int SeveralPadReads = 150;
// The code at the Q key's place, bound to Give Up's other place below.
constexpr std::uint8_t KeyQ = 0x10;

QTableWidget* TableOf(const KeysDialog& dialog) { return FindPart<QTableWidget>(dialog, "tblKeys"); }
QString StatusOf(const KeysDialog& dialog) { return FindPart<QLabel>(dialog, "lblKeysStatus")->text(); }
// item() is dereferenced without a check, so every cell of the table must hold an item.
QString PlaceText(const KeysDialog& dialog, int row, int column) { return TableOf(dialog)->item(row, column)->text(); }

// Clicked as the user clicks it, then the key typed where the keyboard then is.
void ClickPlace(KeysDialog& dialog, int row, int column) {
  // A real mouse click at the centre of the cell's rectangle in the viewport, so the dialog's own
  // click handling runs.
  QTableWidget* table = TableOf(dialog);
  QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                    table->visualRect(table->model()->index(row, column)).center());
}
// Typed into the table, which has focus after a click; an Escape reaches the dialog the same way.
void Type(KeysDialog& dialog, Qt::Key key) { QTest::keyClick(TableOf(dialog), key); }

struct DialogRow {
  const char* Name;
  int Row;
  int Column;
  // Typed in order, so a refused key can be followed by one that is taken.
  std::vector<Qt::Key> Typed;
  // The keys of the control clicked afterwards, and the place's text.
  ControlKeys Keys;
  const char* PlaceShows;
  // The status line expected after the last key typed.
  const char* Status;
};

class KeysDialogTest : public ::testing::Test {
 protected:
  // Shown so that clicks and typed keys reach the table.
  void SetUp() override { dialog.show(); }
  // Starts from the game's keys with no pad reader given.
  KeysDialog dialog{KeyBindingSet(), nullptr, nullptr, nullptr};
};

TEST_F(KeysDialogTest, APlaceClickedTakesTheNextKeyThatNoOtherControlHolds) {
  const char* const Waiting = "Press a key or a pad button for Move Left.";
  const char* const Done = "Click a key or a pad button to change it.";
  // A Row of -1 means nothing is clicked, so the typed key must bind nothing. Clicking the pad
  // column and typing a key fills Left's first place, while the cell checked shows the pad button,
  // which is unchanged. A refusal keeps Z and names the control that holds the key, even when that
  // control is Left itself.
  const DialogRow rows[] = {
      {"a free key in the other place", LeftRow, OtherKey, {Qt::Key_A}, {KeyLeftArrow, KeyA}, "A", Done},
      {"a free key in the first place", LeftRow, FirstKey, {Qt::Key_A}, {KeyA, KeyZ}, "A", Done},
      {"from the pad's column, the first place",
       LeftRow,
       PadButtonColumn,
       {Qt::Key_A},
       {KeyA, KeyZ},
       "D-pad Left",
       Done},
      {"Right's key, refused",
       LeftRow,
       OtherKey,
       {Qt::Key_X},
       {KeyLeftArrow, KeyZ},
       "Z",
       "X is already bound to Move Right."},
      {"Escape, give up's key, refused and the dialog stays",
       LeftRow,
       OtherKey,
       {Qt::Key_Escape},
       {KeyLeftArrow, KeyZ},
       "Z",
       "ESCAPE is already bound to Give Up a Life."},
      {"refused, then a free key", LeftRow, OtherKey, {Qt::Key_X, Qt::Key_A}, {KeyLeftArrow, KeyA}, "A", Done},
      {"the arrow in the other place, refused as Left's own",
       LeftRow,
       OtherKey,
       {Qt::Key_Left},
       {KeyLeftArrow, KeyZ},
       "Z",
       "Left Arrow is already bound to Move Left."},
      {"a key past the game's keys",
       LeftRow,
       OtherKey,
       {Qt::Key_Home},
       {KeyLeftArrow, KeyZ},
       "Z",
       "The game cannot read that key: press another."},
      {"no click, no binding", -1, -1, {Qt::Key_A}, {KeyLeftArrow, KeyZ}, "Z", Done},
  };
  for (const DialogRow& row : rows) {
    SCOPED_TRACE(row.Name);
    // Every row starts from the game's keys, so no row sees the bindings of the one before it.
    FindPart<QPushButton>(dialog, "cmdRestoreDefaults")->click();
    if (row.Row >= 0) {
      ClickPlace(dialog, row.Row, row.Column);
      EXPECT_EQ(StatusOf(dialog), QString::fromLatin1(Waiting));
    }
    for (const Qt::Key key : row.Typed) Type(dialog, key);
    EXPECT_EQ(dialog.Bindings().KeysOf(Control::Left), row.Keys);
    // With no click there is no column, so Left's other place is checked to be still Z.
    EXPECT_EQ(PlaceText(dialog, LeftRow, row.Column < 0 ? OtherKey : row.Column), QString::fromLatin1(row.PlaceShows));
    EXPECT_EQ(StatusOf(dialog), QString::fromLatin1(row.Status));
    // Escape is a key that can be bound, so the dialog must never close on it while waiting.
    EXPECT_TRUE(dialog.isVisible()) << "Escape is bound or refused while waiting, never a Cancel";
  }
}

TEST_F(KeysDialogTest, RestoreDefaultsBringsBackTheGamesKeys) {
  ClickPlace(dialog, LeftRow, OtherKey);
  Type(dialog, Qt::Key_A);
  ClickPlace(dialog, GiveUpRow, OtherKey);
  Type(dialog, Qt::Key_Q);
  ASSERT_EQ(dialog.Bindings().KeysOf(Control::GiveUp), (ControlKeys{KeyEscape, KeyQ}));
  // Begins a wait, so that Restore Defaults is seen to end it.
  ClickPlace(dialog, RightRow, FirstKey);
  FindPart<QPushButton>(dialog, "cmdRestoreDefaults")->click();
  EXPECT_EQ(dialog.Bindings(), KeyBindingSet());
  EXPECT_EQ(PlaceText(dialog, LeftRow, OtherKey), QStringLiteral("Z"));
  // Under the game's keys Give Up has nothing in its other place.
  EXPECT_EQ(PlaceText(dialog, GiveUpRow, OtherKey), QString());
  // Restoring ends the wait: a key typed now binds nothing.
  Type(dialog, Qt::Key_A);
  EXPECT_EQ(dialog.Bindings(), KeyBindingSet());
}

TEST_F(KeysDialogTest, EachControlIsListedWithItsKeysAndPadButton) {
  const QStringList controls = {QStringLiteral("Move Left"), QStringLiteral("Move Right"), QStringLiteral("Move Up"),
                                QStringLiteral("Move Down"), QStringLiteral("Give Up a Life")};
  const QStringList places[] = {
      {QStringLiteral("Left Arrow"), QStringLiteral("Z"), QStringLiteral("D-pad Left")},
      {QStringLiteral("Right Arrow"), QStringLiteral("X"), QStringLiteral("D-pad Right")},
      {QStringLiteral("Up Arrow"), QStringLiteral(":"), QStringLiteral("D-pad Up")},
      {QStringLiteral("Down Arrow"), QStringLiteral(">"), QStringLiteral("D-pad Down")},
      {QStringLiteral("ESCAPE"), QString(), QStringLiteral("Back")},
  };
  QTableWidget* table = TableOf(dialog);
  // One row per control, each headed with its name, and every cell is compared, pad column
  // included.
  ASSERT_EQ(table->rowCount(), controls.size());
  for (int row = 0; row < table->rowCount(); ++row) {
    EXPECT_EQ(table->verticalHeaderItem(row)->text(), controls[row]);
    for (int column = 0; column < table->columnCount(); ++column) {
      EXPECT_EQ(PlaceText(dialog, row, column), places[row][column]) << row << ", " << column;
    }
  }
}

// Only a button pressed while the dialog waits binds: one held from before is not
// taken for the player's choice.
TEST(KeysDialogPad, AButtonPressedWhileWaitingIsTheRowsAndOneTakenIsRefused) {
  // Needs a working pad reader and a virtual pad: both are asserted rather than skipped.
  GamepadReader reader;
  ASSERT_TRUE(reader.IsAvailable());
  VirtualPad pad;
  ASSERT_TRUE(pad.IsPluggedIn()) << SDL_GetError();
  KeysDialog dialog(KeyBindingSet(), nullptr, &reader, nullptr);
  dialog.show();
  const auto buttonOfGiveUp = [&dialog] { return dialog.Bindings().ButtonOf(Control::GiveUp); };

  // Held before the click, so the wait starts with Start already down; even after several reads it
  // must not bind.
  pad.Hold(SDL_CONTROLLER_BUTTON_START);
  ClickPlace(dialog, GiveUpRow, PadButtonColumn);
  QTest::qWait(SeveralPadReads);
  // Back is Give Up's button under the game's own bindings.
  EXPECT_EQ(buttonOfGiveUp(), PadButton::Back) << "a button held as the wait began";
  pad.Hold(SDL_CONTROLLER_BUTTON_START, false);
  pad.Hold(SDL_CONTROLLER_BUTTON_DPAD_UP);
  // D-pad Up is Move Up's button, so it is refused and the status names the holder; qWaitFor polls
  // until the dialog has read the pad.
  EXPECT_TRUE(
      QTest::qWaitFor([&] { return StatusOf(dialog) == QStringLiteral("D-pad Up is already bound to Move Up."); }));
  EXPECT_EQ(buttonOfGiveUp(), PadButton::Back);
  pad.Hold(SDL_CONTROLLER_BUTTON_DPAD_UP, false);
  // Start was let go and pressed again during the wait, so this time it is taken.
  pad.Hold(SDL_CONTROLLER_BUTTON_START);
  EXPECT_TRUE(QTest::qWaitFor([&] { return buttonOfGiveUp() == PadButton::Start; }));
  EXPECT_EQ(PlaceText(dialog, GiveUpRow, PadButtonColumn), QStringLiteral("Start"));
  // Binding a pad button leaves the control's keys alone; the other place is NoKey.
  EXPECT_EQ(dialog.Bindings().KeysOf(Control::GiveUp), (ControlKeys{KeyEscape, NoKey})) << "its keys unchanged";
}

// A level with room to walk either way.
constexpr const char* Corridor =
    "#######\r\n"
    "#  R d#\r\n"
    "#######\r\n";

class KeyBindingInPlay : public WindowFixture {
 protected:
  // Options > Keys..., `act` done in the dialog, then OK (or Cancel).
  void ChangeKeys(const std::function<void(KeysDialog&)>& act, bool ok = true) {
    // Queued first because Choose opens the dialog; the action runs from the event loop once
    // frmKeys exists. It captures `act` and `ok` by reference, so it must run before ChangeKeys
    // returns.
    QTimer::singleShot(0, window.get(), [&] {
      auto* dialog = window->findChild<KeysDialog*>(QStringLiteral("frmKeys"));
      // ADD_FAILURE records the missing dialog and the return leaves the lambda without pressing a
      // button.
      if (dialog == nullptr) return ADD_FAILURE() << "no keys dialog";
      act(*dialog);
      // OK keeps what `act` did, and Cancel drops it.
      FindPart<QPushButton>(*dialog, ok ? "cmdOK" : "cmdCancel")->click();
    });
    Choose("mnuKeys");
  }
  void BindLeftsOtherKeyToA() {
    ChangeKeys([](KeysDialog& dialog) {
      ClickPlace(dialog, LeftRow, OtherKey);
      Type(dialog, Qt::Key_A);
    });
  }

  // How far the player walks with `key` held for one step, on a corridor laid afresh.
  int Walked(Qt::Key key) {
    // The corridor is loaded again for each walk, so the player starts in the same square each
    // time and walks do not add up.
    LoadLevelFile(corridor.Path());
    const int startX = World().PlayerX;
    Press(key);
    // Four ticks with the key held, then released; Silence comes before the position is read.
    Tick(4);
    Release(key);
    Silence();
    // Gives -1 for one step left, 1 for one step right and 0 for a key bound to nothing.
    return World().PlayerX - startX;
  }

  QString Legend(const char* label) const { return Find<QLabel>("frmInstructions", label)->text(); }

  // The level file lives as long as the fixture, so every walk can load it again.
  const TempLevelFile corridor{Corridor};
};

TEST_F(KeyBindingInPlay, TheKeyBoundWalksAndTheOneItReplacedNoLonger) {
  ASSERT_EQ(Walked(Qt::Key_Z), -1);
  // A is bound to nothing under the game's keys.
  ASSERT_EQ(Walked(Qt::Key_A), 0);
  BindLeftsOtherKeyToA();
  EXPECT_EQ(Walked(Qt::Key_A), -1);
  EXPECT_EQ(Walked(Qt::Key_Z), 0);
  // Only Z's place was changed, so the arrow in Left's first place still walks.
  EXPECT_EQ(Walked(Qt::Key_Left), -1) << "the place left alone keeps its key";
}

TEST_F(KeyBindingInPlay, CancelLeavesTheKeysAsTheyWere) {
  ChangeKeys(
      [](KeysDialog& dialog) {
        ClickPlace(dialog, LeftRow, OtherKey);
        Type(dialog, Qt::Key_A);
      },
      false);
  // Cancel leaves both the bindings in play and those kept in the settings as the game's own.
  EXPECT_EQ(Driver().Bindings(), KeyBindingSet());
  EXPECT_EQ(Walked(Qt::Key_Z), -1);
  EXPECT_EQ(RememberedBindings(), KeyBindingSet());
}

TEST_F(KeyBindingInPlay, RestoreDefaultsInTheDialogPutsTheGamesKeysInForce) {
  BindLeftsOtherKeyToA();
  // Z, replaced by A, walks no more.
  ASSERT_EQ(Walked(Qt::Key_Z), 0);
  ChangeKeys([](KeysDialog& dialog) { FindPart<QPushButton>(dialog, "cmdRestoreDefaults")->click(); });
  EXPECT_EQ(Walked(Qt::Key_Z), -1);
  EXPECT_EQ(Walked(Qt::Key_A), 0);
  // Restoring through OK also overwrites the bindings kept for the next run.
  EXPECT_EQ(RememberedBindings(), KeyBindingSet());
}

TEST_F(KeyBindingInPlay, TheBindingsOutliveTheWindowAndTheInstructionsNameThem) {
  BindLeftsOtherKeyToA();
  ChangeKeys([](KeysDialog& dialog) {
    ClickPlace(dialog, GiveUpRow, OtherKey);
    Type(dialog, Qt::Key_Q);
  });
  // The next run: a new window, reading the same settings.
  window.reset();
  window = std::make_unique<MainWindow>(dialogs);
  window->show();
  EXPECT_EQ(Walked(Qt::Key_A), -1);
  EXPECT_EQ(Walked(Qt::Key_Z), 0);
  EXPECT_EQ(Driver().Bindings().KeysOf(Control::GiveUp), (ControlKeys{KeyEscape, KeyQ}));
  QString shown;
  // Opened only to read the cell, then cancelled so nothing changes.
  ChangeKeys([&shown](KeysDialog& dialog) { shown = PlaceText(dialog, LeftRow, OtherKey); }, false);
  EXPECT_EQ(shown, QStringLiteral("A"));
  Choose("mnuInstructions");
  // The instructions name the bound key before the arrow; Right's legend keeps the game's X.
  EXPECT_EQ(Legend("Label14"), QStringLiteral("A or Left Arrow"));
  EXPECT_EQ(Legend("Label15"), QStringLiteral("X or Right Arrow"));
  EXPECT_EQ(Legend("Label18"), QStringLiteral("Q or ESCAPE"));
}

TEST_F(KeyBindingInPlay, KeysKeptDamagedGiveTheGamesOwn) {
  // A kept value that does not give a set of bindings; the new window must fall back to the game's
  // keys.
  QSettings().setValue(QStringLiteral("keys/bindings"), QStringLiteral("left cb; left 2c"));
  window.reset();
  window = std::make_unique<MainWindow>(dialogs);
  window->show();
  EXPECT_EQ(Driver().Bindings(), KeyBindingSet());
  EXPECT_EQ(Walked(Qt::Key_Z), -1);
}

}  // namespace
