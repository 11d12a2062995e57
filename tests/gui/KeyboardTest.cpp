/*
 * Checks the input layer below play. DirectInputCodeOf turns a Qt key, a native scan code and an
 * evdev flag into the game's key code. ControlsOf turns a KeySnapshot into the controls held. A
 * KeyboardReader, once it watches a widget, keeps a snapshot from the key events sent to it. The
 * KeyboardReading fixture sends synthetic events to a window, its button, other windows and menus,
 * and reads a snapshot after each one. HeldKey drives a whole game window to show that a key let
 * go inside a menu stops the player.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QWidget>
#include <memory>
#include <vector>

#include "WindowFixture.h"

#include "input/KeyCodes.h"
#include "input/KeyboardReader.h"
#include "play/KeyBindings.h"

using namespace gemrush;

namespace {

// One row: the Qt key, the native scan code as the platform reports it, whether that code is
// evdev's, and the code expected, or nullopt when the game has no code for the key.
struct KeyCase {
  const char* Name;
  int QtKey;
  std::uint32_t NativeScanCode;
  bool Evdev;
  std::optional<std::uint8_t> Expected;
};

// Lets rows be written with evdev numbers: the native scan code is the evdev code plus
// EvdevScanCodeOffset.
constexpr std::uint32_t X11(std::uint32_t evdev) { return evdev + EvdevScanCodeOffset; }

TEST(KeyCodes, PhysicalKeyWhereThePlatformNamesItElseTheQtKey) {
  // With Evdev true the scan code decides, so the French W at Z's place gives KeyZ and keypad 4
  // sent as Key_Left gives 0x4B. With no scan code, with Evdev false, or with a code past the
  // tables, the Qt key decides. Colon and semicolon share one place, and so do greater-than and
  // full stop.
  const KeyCase cases[] = {
      {"left arrow by evdev", Qt::Key_Left, X11(105), true, KeyLeftArrow},
      {"up arrow by evdev", Qt::Key_Up, X11(103), true, KeyUpArrow},
      {"right arrow by evdev", Qt::Key_Right, X11(106), true, KeyRightArrow},
      {"down arrow by evdev", Qt::Key_Down, X11(108), true, KeyDownArrow},
      {"Z on a French layout is still the Z key's place", Qt::Key_W, X11(44), true, KeyZ},
      {"Escape by evdev", Qt::Key_Escape, X11(1), true, KeyEscape},
      {"shifted colon key by evdev", Qt::Key_Colon, X11(39), true, KeySemicolon},
      {"keypad 4 is not an arrow", Qt::Key_Left, X11(75), true, 0x4B},
      {"left arrow, no scan code", Qt::Key_Left, 0, false, KeyLeftArrow},
      {"X, no scan code", Qt::Key_X, 0, false, KeyX},
      {"colon, no scan code", Qt::Key_Colon, 0, false, KeySemicolon},
      {"semicolon, no scan code", Qt::Key_Semicolon, 0, false, KeySemicolon},
      {"greater-than, no scan code", Qt::Key_Greater, 0, false, KeyFullStop},
      {"full stop, no scan code", Qt::Key_Period, 0, false, KeyFullStop},
      {"scan code ignored off X11 and Wayland", Qt::Key_Down, X11(44), false, KeyDownArrow},
      {"evdev code past the tables falls back", Qt::Key_Up, X11(240), true, KeyUpArrow},
      {"A, no scan code, at its US place", Qt::Key_A, 0, false, 0x1E},
      {"a key past the main block, no scan code", Qt::Key_Home, 0, false, std::nullopt},
  };
  for (const KeyCase& row : cases) {
    // The row's name is streamed so that a failure says which case broke.
    EXPECT_EQ(DirectInputCodeOf(row.QtKey, row.NativeScanCode, row.Evdev), row.Expected) << row.Name;
  }
}

// Each control answers to either of its two keys; other keys hold nothing.
TEST(KeyBindings, EachControlAnswersToEitherOfItsKeys) {
  const struct {
    const char* Name;
    // The codes held down in this row; every other code stays zero.
    std::vector<std::uint8_t> Down;
    ControlSet Held;
  } rows[] = {
      {"nothing", {}, {}},
      {"left arrow", {KeyLeftArrow}, {Control::Left}},
      {"Z, left's other key", {KeyZ}, {Control::Left}},
      {"both of left's keys", {KeyLeftArrow, KeyZ}, {Control::Left}},
      {"X and the up arrow", {KeyX, KeyUpArrow}, {Control::Right, Control::Up}},
      {"the colon key", {KeySemicolon}, {Control::Up}},
      {"the full stop key and the down arrow", {KeyFullStop, KeyDownArrow}, {Control::Down}},
      {"Escape", {KeyEscape}, {Control::GiveUp}},
      {"keypad 4 and A, bound to nothing", {0x4B, 0x1E}, {}},
  };
  for (const auto& row : rows) {
    // Value-initialised, so only the codes in Down carry KeyDownBit; both of Left's keys at once
    // still give only Left.
    KeySnapshot keys{};
    for (std::uint8_t code : row.Down) keys[code] = KeyDownBit;
    EXPECT_TRUE(ControlsOf(keys) == row.Held) << row.Name;
  }
}

// A window with one focused child button, so events can be aimed at a part of the window or at the
// window itself. The reader hears nothing until a test calls Watch.
class KeyboardReading : public ::testing::Test {
 protected:
  void SetUp() override {
    // Parented to the window, which deletes it; the raw pointer is only borrowed.
    button = new QPushButton(&window);
    button->setFocus();
  }

  // sendEvent delivers at once, so a Read straight after sees its effect. The event has no
  // modifiers and no text.
  void Send(QWidget* target, QEvent::Type type, Qt::Key key, bool autoRepeat = false) {
    QKeyEvent event(type, key, Qt::NoModifier, QString(), autoRepeat);
    QApplication::sendEvent(target, &event);
  }

  KeySnapshot Read() { return reader.ReadKeyboard(); }

  QWidget window;
  QPushButton* button = nullptr;
  gemrush::KeyboardReader reader;
};

// Watch was never called, so the press reaches the window but not the reader.
TEST_F(KeyboardReading, WithoutAWindowEveryKeyIsUp) {
  Send(&window, QEvent::KeyPress, Qt::Key_Z);
  EXPECT_EQ(Read(), KeySnapshot{});
}

TEST_F(KeyboardReading, KeysOfAnyPartOfTheWindowGoDownAndUp) {
  reader.Watch(&window);
  Send(button, QEvent::KeyPress, Qt::Key_Left);
  Send(&window, QEvent::KeyPress, Qt::Key_Z);
  KeySnapshot keys = Read();
  EXPECT_EQ(keys[KeyLeftArrow], KeyDownBit);
  EXPECT_EQ(keys[KeyZ], KeyDownBit);
  // Only Left comes up; Z, pressed on the window itself, stays down.
  Send(button, QEvent::KeyRelease, Qt::Key_Left);
  keys = Read();
  EXPECT_EQ(keys[KeyLeftArrow], 0);
  EXPECT_EQ(keys[KeyZ], KeyDownBit);
}

// The enumerators index the targets array in its order, so adding one means adding a target in the
// same place.
enum class Where { Window, OtherWindow, Menu };

struct KeyStep {
  const char* Name;
  Where Target;
  QEvent::Type Type;
  Qt::Key Key;
  bool AutoRepeat;
  std::uint8_t Code;
  std::uint8_t After;
};

// The steps share one reader and run in order. A press counts only inside the watched window. An
// auto-repeat release is ignored, so Right stays down. A real release comes up wherever it is let
// go, even in another window or a menu.
TEST_F(KeyboardReading, OnlyTheWindowPressesButAKeyComesUpWhereverItIsLetGo) {
  constexpr auto Press = QEvent::KeyPress;
  constexpr auto Release = QEvent::KeyRelease;
  const KeyStep steps[] = {
      {"pressed in the window", Where::Window, Press, Qt::Key_Right, false, KeyRightArrow, KeyDownBit},
      {"pressed in another window", Where::OtherWindow, Press, Qt::Key_Left, false, KeyLeftArrow, 0},
      {"pressed in a menu", Where::Menu, Press, Qt::Key_Z, false, KeyZ, 0},
      {"a repeat let go in the window", Where::Window, Release, Qt::Key_Right, true, KeyRightArrow, KeyDownBit},
      {"let go in another window", Where::OtherWindow, Release, Qt::Key_Right, false, KeyRightArrow, 0},
      {"pressed again in the window", Where::Window, Press, Qt::Key_Down, false, KeyDownArrow, KeyDownBit},
      {"let go in a menu", Where::Menu, Release, Qt::Key_Down, false, KeyDownArrow, 0},
  };
  reader.Watch(&window);
  QWidget other;
  QMenu menu(&window);
  // Window maps to the button, a part of the watched window, not to the window itself.
  QWidget* const targets[] = {button, &other, &menu};
  for (const KeyStep& step : steps) {
    Send(targets[static_cast<int>(step.Target)], step.Type, step.Key, step.AutoRepeat);
    EXPECT_EQ(Read()[step.Code], step.After) << step.Name;
  }
}

struct OpeningRow {
  const char* Name;
  QWidget* (*Open)(QWidget* window);
  bool KeysUp;
};

// Each row presses Up and Escape, opens something, then reads at once. A menu or a modal box lets
// every key up, while a plain child widget leaves them down.
TEST_F(KeyboardReading, OpeningAMenuOrAModalBoxLetsEveryKeyUp) {
  const OpeningRow rows[] = {
      {"menu",
       [](QWidget* window) -> QWidget* {
         auto* menu = new QMenu(window);
         menu->addAction(QStringLiteral("Item"));
         menu->popup(window->mapToGlobal(QPoint(0, 0)));
         return menu;
       },
       true},
      {"modal box",
       [](QWidget* window) -> QWidget* {
         auto* box = new QDialog(window);
         box->setModal(true);
         box->show();
         return box;
       },
       true},
      {"a part of the window",
       [](QWidget* window) -> QWidget* {
         auto* part = new QLabel(window);
         part->show();
         return part;
       },
       false},
  };
  // Shown so that mapToGlobal, the popup and the modal box act as they would on screen.
  window.show();
  reader.Watch(&window);
  for (const OpeningRow& row : rows) {
    SCOPED_TRACE(row.Name);
    Send(button, QEvent::KeyPress, Qt::Key_Up);
    Send(button, QEvent::KeyPress, Qt::Key_Escape);
    // Read before any event is dispatched: the keys are up from the moment the menu
    // or box opens, not from when the platform gets round to activating it.
    std::unique_ptr<QWidget> opened(row.Open(&window));
    const KeySnapshot keys = Read();
    EXPECT_EQ(keys[KeyUpArrow] == 0 && keys[KeyEscape] == 0, row.KeysUp);
    // Closed and then deleted by the unique_ptr; the keys are let go so that the next row starts
    // with none held.
    opened->close();
    Send(button, QEvent::KeyRelease, Qt::Key_Up);
    Send(button, QEvent::KeyRelease, Qt::Key_Escape);
  }
}

// Sent by hand because the offscreen platform does not deactivate windows on its own.
TEST_F(KeyboardReading, LosingActivationLetsEveryKeyUp) {
  reader.Watch(&window);
  Send(&window, QEvent::KeyPress, Qt::Key_Up);
  Send(&window, QEvent::KeyPress, Qt::Key_Escape);
  QEvent deactivate(QEvent::WindowDeactivate);
  QApplication::sendEvent(&window, &deactivate);
  EXPECT_EQ(Read(), KeySnapshot{});
}

// After StopWatching a press is lost; watching again does not bring it back, so Up reads as up.
TEST_F(KeyboardReading, ReleasedReaderHearsNoMore) {
  reader.Watch(&window);
  reader.StopWatching();
  Send(&window, QEvent::KeyPress, Qt::Key_Up);
  EXPECT_EQ(Read(), KeySnapshot{});
  reader.Watch(&window);
  EXPECT_EQ(Read()[KeyUpArrow], 0);
}

using HeldKey = WindowFixture;

// Right held as the File menu opens and let go while it is open: once the menu has
// gone the player finishes the step under way and stands, as after any release.
TEST_F(HeldKey, LetGoWhileAMenuIsOpenStopsThePlayer) {
  StartNewGame();
  const int startX = World().PlayerX;
  Press(Qt::Key_Right);
  // Two ticks into the step, so Right is held while a step is under way.
  Tick(2);
  // The first action of the menu bar is File's.
  QAction* fileMenu = window->menuBar()->actions().front();
  // Making the action active opens its menu as the active popup, as a click would.
  window->menuBar()->setActiveAction(fileMenu);
  QWidget* popup = QApplication::activePopupWidget();
  ASSERT_NE(popup, nullptr);
  ASSERT_EQ(popup, fileMenu->menu());
  // The player keeps walking with the menu open, since Right is still held.
  Tick(2);
  // The platform gives the keys to the open menu.
  QKeyEvent release(QEvent::KeyRelease, Qt::Key_Right, Qt::NoModifier);
  QApplication::sendEvent(popup, &release);
  // The popup must be closed before ticking, or the game would still see a menu open.
  popup->close();
  ASSERT_EQ(QApplication::activePopupWidget(), nullptr);

  // Sixteen ticks leave room for several more steps; only one square is walked, so the release
  // seen by the menu was taken.
  constexpr int StepsOfTicks = 4 * 4;
  Tick(StepsOfTicks);
  EXPECT_EQ(World().PlayerX, startX + 1);
  EXPECT_EQ(World().MoveDir, Direction::None);
  // The reader holds nothing afterwards, not only the player's movement.
  EXPECT_EQ(Driver().Keyboard().ReadKeyboard(), KeySnapshot{});
}

}  // namespace
