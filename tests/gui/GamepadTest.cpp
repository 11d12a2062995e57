/*
 * Tests reading a game controller through SDL virtual pads. The reader tests feed GamepadReader
 * held buttons and tilted sticks row by row, and the window tests have a pad steer the player as
 * the keyboard does. Each PadRow starts by letting go of everything, then holds its buttons and
 * tilts its axes, then compares what ReadGamepad returns with the row's expected controls,
 * keyboard controls included. Other tests cover the player's own button bindings and pads plugged
 * in or pulled out between reads. Window tests wait until the driver has finished starting and
 * bring the window in front before reading a pad.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "VirtualPad.h"
#include "WindowFixture.h"

#include "input/GamepadReader.h"
#include "play/ScriptLetters.h"

using namespace gemrush;

namespace {

// The controls held, as a key script's letters: readable when a row fails.
std::string Held(ControlSet held) { return LettersOf(held); }

// A little either side of a third of the stick's travel.
constexpr Sint16 InsideDeadZone = 10000;
// The two values bracket the dead zone on the stick's signed 16-bit range: the reader must ignore
// 10000 and act on 12000.
constexpr Sint16 PastDeadZone = 12000;

struct PadRow {
  const char* Name;
  std::vector<SDL_GameControllerButton> Buttons;
  std::vector<std::pair<SDL_GameControllerAxis, Sint16>> Axes;
  // Controls already held on the keyboard, passed to ReadGamepad and expected to stay in its
  // result.
  ControlSet Keyboard;
  ControlSet Down;
};

// Each row's buttons held and sticks tilted on a virtual pad, alone, hold its controls.
void ExpectEachRowHeld(GamepadReader& reader, std::span<const PadRow> rows) {
  VirtualPad pad;
  // Without a virtual pad none of the rows can be read; SDL_GetError says why it failed.
  ASSERT_TRUE(pad.IsPluggedIn()) << SDL_GetError();
  for (const PadRow& row : rows) {
    // Each row starts from a pad with nothing held, so one row's input cannot carry into the next.
    pad.LetGo();
    for (SDL_GameControllerButton button : row.Buttons) pad.Hold(button);
    for (const auto& [axis, value] : row.Axes) pad.Tilt(axis, value);
    // Both sides go through Held, so a failing row prints key-script letters.
    EXPECT_EQ(Held(reader.ReadGamepad(row.Keyboard)), Held(row.Down)) << row.Name;
  }
}

TEST(GamepadReading, DPadAndLeftStickWalkAndBackGivesUp) {
  constexpr auto X = SDL_CONTROLLER_AXIS_LEFTX;
  constexpr auto Y = SDL_CONTROLLER_AXIS_LEFTY;
  // Rows cover each d-pad direction, Back for giving up, buttons that hold nothing, the left stick
  // on either side of the dead zone, inputs that are ignored, and keyboard controls merged with
  // the pad's.
  const PadRow rows[] = {
      {"nothing held", {}, {}, {}, {}},
      {"d-pad left", {SDL_CONTROLLER_BUTTON_DPAD_LEFT}, {}, {}, {Control::Left}},
      {"d-pad up", {SDL_CONTROLLER_BUTTON_DPAD_UP}, {}, {}, {Control::Up}},
      {"d-pad right", {SDL_CONTROLLER_BUTTON_DPAD_RIGHT}, {}, {}, {Control::Right}},
      {"d-pad down", {SDL_CONTROLLER_BUTTON_DPAD_DOWN}, {}, {}, {Control::Down}},
      {"Back", {SDL_CONTROLLER_BUTTON_BACK}, {}, {}, {Control::GiveUp}},
      {"d-pad down and Back",
       {SDL_CONTROLLER_BUTTON_DPAD_DOWN, SDL_CONTROLLER_BUTTON_BACK},
       {},
       {},
       {Control::GiveUp, Control::Down}},
      {"face buttons and Start do nothing",
       {SDL_CONTROLLER_BUTTON_A, SDL_CONTROLLER_BUTTON_B, SDL_CONTROLLER_BUTTON_START},
       {},
       {},
       {}},
      {"stick right inside the dead zone", {}, {{X, InsideDeadZone}}, {}, {}},
      {"stick left inside the dead zone", {}, {{X, -InsideDeadZone}}, {}, {}},
      {"stick up inside the dead zone", {}, {{Y, -InsideDeadZone}}, {}, {}},
      {"stick down inside the dead zone", {}, {{Y, InsideDeadZone}}, {}, {}},
      {"stick right past the dead zone", {}, {{X, PastDeadZone}}, {}, {Control::Right}},
      {"stick fully left", {}, {{X, SDL_JOYSTICK_AXIS_MIN}}, {}, {Control::Left}},
      {"stick up past the dead zone", {}, {{Y, -PastDeadZone}}, {}, {Control::Up}},
      {"stick fully down", {}, {{Y, SDL_JOYSTICK_AXIS_MAX}}, {}, {Control::Down}},
      {"stick up and left", {}, {{X, -PastDeadZone}, {Y, -PastDeadZone}}, {}, {Control::Up, Control::Left}},
      {"right stick and triggers do nothing",
       {},
       {{SDL_CONTROLLER_AXIS_RIGHTX, SDL_JOYSTICK_AXIS_MAX},
        {SDL_CONTROLLER_AXIS_RIGHTY, SDL_JOYSTICK_AXIS_MIN},
        {SDL_CONTROLLER_AXIS_TRIGGERLEFT, SDL_JOYSTICK_AXIS_MAX}},
       {},
       {}},
      {"keyboard keys stay down",
       {SDL_CONTROLLER_BUTTON_DPAD_LEFT},
       {},
       {Control::Right, Control::GiveUp},
       {Control::GiveUp, Control::Right, Control::Left}},
      {"pad and keyboard on the same key", {SDL_CONTROLLER_BUTTON_DPAD_UP}, {}, {Control::Up}, {Control::Up}},
  };
  GamepadReader reader;
  ASSERT_TRUE(reader.IsAvailable());
  ExpectEachRowHeld(reader, rows);
}

// The player's buttons hold their controls, the ones they replaced nothing; the left
// stick walks whatever the buttons.
TEST(GamepadReading, TheButtonsBoundHoldTheirControls) {
  KeyBindingSet bindings;
  ASSERT_FALSE(bindings.BindButton(Control::GiveUp, PadButton::Start));
  ASSERT_FALSE(bindings.BindButton(Control::Left, PadButton::A));
  const PadRow rows[] = {
      {"Start, bound to giving up", {SDL_CONTROLLER_BUTTON_START}, {}, {}, {Control::GiveUp}},
      {"Back, let go", {SDL_CONTROLLER_BUTTON_BACK}, {}, {}, {}},
      {"A, bound to left", {SDL_CONTROLLER_BUTTON_A}, {}, {}, {Control::Left}},
      {"d-pad left, let go", {SDL_CONTROLLER_BUTTON_DPAD_LEFT}, {}, {}, {}},
      {"d-pad right, as it was", {SDL_CONTROLLER_BUTTON_DPAD_RIGHT}, {}, {}, {Control::Right}},
      {"stick left", {}, {{SDL_CONTROLLER_AXIS_LEFTX, SDL_JOYSTICK_AXIS_MIN}}, {}, {Control::Left}},
  };
  GamepadReader reader;
  ASSERT_TRUE(reader.IsAvailable());
  // The bindings are handed to the reader before any row is read.
  reader.SetBindings(bindings);
  ExpectEachRowHeld(reader, rows);
}

TEST(GamepadReading, PadsPluggedInLaterAreReadAndOnePulledOutLetsGo) {
  GamepadReader reader;
  ASSERT_TRUE(reader.IsAvailable());
  // Counts are taken relative to pads already open, so the test holds with a real pad attached.
  const int padsBefore = reader.PadsOpen();
  EXPECT_EQ(Held(reader.ReadGamepad({})), Held({}));

  VirtualPad first;
  ASSERT_TRUE(first.IsPluggedIn()) << SDL_GetError();
  first.Hold(SDL_CONTROLLER_BUTTON_BACK);
  EXPECT_EQ(Held(reader.ReadGamepad({})), Held({Control::GiveUp}));
  EXPECT_EQ(reader.PadsOpen(), padsBefore + 1);

  VirtualPad second;
  ASSERT_TRUE(second.IsPluggedIn()) << SDL_GetError();
  second.Tilt(SDL_CONTROLLER_AXIS_LEFTX, SDL_JOYSTICK_AXIS_MAX);
  // With two pads, the reader merges both: the first pad's Back and the second pad's stick.
  EXPECT_EQ(Held(reader.ReadGamepad({})), Held({Control::GiveUp, Control::Right}));
  EXPECT_EQ(reader.PadsOpen(), padsBefore + 2);

  // Pulled out with Back still held: the reader must not keep the last state it saw.
  first.Unplug();
  EXPECT_EQ(Held(reader.ReadGamepad({})), Held({Control::Right}));
  EXPECT_EQ(reader.PadsOpen(), padsBefore + 1);

  // The second pad has moved to the first one's device index; it is still the one read.
  second.Tilt(SDL_CONTROLLER_AXIS_LEFTX, 0);
  second.Hold(SDL_CONTROLLER_BUTTON_DPAD_UP);
  // Only Up is held: the stick is centred, and the first pad's Back went with that pad.
  EXPECT_EQ(Held(reader.ReadGamepad({})), Held({Control::Up}));

  second.Unplug();
  EXPECT_EQ(Held(reader.ReadGamepad({})), Held({}));
  EXPECT_EQ(reader.PadsOpen(), padsBefore);
}

// A pad steers only the window in front, as the keyboard does.
class GamepadPlay : public WindowFixture {
 protected:
  void SetUp() override {
    WindowFixture::SetUp();
    // The window is brought in front first, since the tests expect a pad to steer only the window
    // in front.
    Bring(window.get());
    // The window starts its pads once its first frame is painted.
    ASSERT_TRUE(WaitUntil([this] { return Driver().HasFinishedStarting(); }));
  }

  static void Bring(QWidget* front) {
    front->activateWindow();
    QApplication::setActiveWindow(front);
    ASSERT_TRUE(WaitUntil([front] { return front->isActiveWindow(); }));
  }
};

// The window's reader is started after its first frame; the pad is plugged in afterwards.
TEST_F(GamepadPlay, DPadWalksOneStepRightAndBackGivesUpALife) {
  StartNewGame();
  const int startX = World().PlayerX;
  VirtualPad pad;
  ASSERT_TRUE(pad.IsPluggedIn()) << SDL_GetError();

  pad.Hold(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
  Tick();
  pad.Hold(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, false);
  constexpr int StepsOfTicks = 4 * 4;
  // Sixteen ticks let the step begun under one tick of right finish, so the player ends one square
  // right with MoveDir back to None.
  Tick(StepsOfTicks);
  EXPECT_EQ(World().PlayerX, startX + 1);
  EXPECT_EQ(World().MoveDir, Direction::None);
  EXPECT_TRUE(Driver().Flow().IsGameRunning());

  // Back held for one tick gives up a life: play stops, the death animation starts, and Die is the
  // last cue started.
  pad.Hold(SDL_CONTROLLER_BUTTON_BACK);
  Tick();
  EXPECT_FALSE(Driver().Flow().IsGameRunning());
  EXPECT_TRUE(IsActive(DeathAnimationTimer));
  EXPECT_EQ(Driver().Cues().LastStarted(), Cue::Die);
  Silence();
}

TEST_F(GamepadPlay, APadIsIgnoredWhileAnotherWindowIsInFront) {
  StartNewGame();
  const int startX = World().PlayerX;
  VirtualPad pad;
  ASSERT_TRUE(pad.IsPluggedIn()) << SDL_GetError();
  QWidget other;
  other.show();
  Bring(&other);
  // While another widget is in front, sixteen ticks with right held leave the player where it was.
  pad.Hold(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
  Tick(4 * 4);
  EXPECT_EQ(World().PlayerX, startX);
  // Back in front, the same held button moves the player within four ticks.
  Bring(window.get());
  Tick(4);
  EXPECT_EQ(World().PlayerX, startX + 1);
  Silence();
}

TEST_F(GamepadPlay, PollingLoopReadsThePadToo) {
  StartNewGame();
  VirtualPad pad;
  ASSERT_TRUE(pad.IsPluggedIn()) << SDL_GetError();
  // The stick is tilted before play starts; the callback reads MoveDir inside the polling loop
  // that RunStartTimer enters, then stops the game.
  pad.Tilt(SDL_CONTROLLER_AXIS_LEFTX, SDL_JOYSTICK_AXIS_MAX);
  Direction direction = Direction::None;
  RunStartTimer([&] {
    direction = World().MoveDir;
    Driver().StopGame();
  });
  EXPECT_EQ(direction, Direction::Right);
}

}  // namespace
