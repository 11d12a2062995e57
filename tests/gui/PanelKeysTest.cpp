/*
 * These tests check that Return and keypad Enter press the focused button of a panel, and that
 * neither key maps to a game control. The first test turns each key into a DirectInput code
 * through DirectInputCodeOf, marks it held in a KeySnapshot, and expects ControlsOf to find no
 * control. PanelKeys brings up the About, Died and Complete panels the way play does. Each table
 * row calls one of these through a member pointer, strokes the key at the focused widget, then
 * checks the panel is hidden and the lives, level and start timer are as expected.
 */
#include "WindowFixture.h"
#include "input/KeyCodes.h"
#include "play/KeyBindings.h"

using namespace gemrush;

namespace {

// The X11 native scan codes of the two keys: the key table hears them there.
constexpr std::uint32_t ReturnScanCode = 28 + EvdevScanCodeOffset;
constexpr std::uint32_t KeypadEnterScanCode = 96 + EvdevScanCodeOffset;

TEST(KeyCodes, ReturnAndEnterMoveNobody) {
  const struct {
    const char* Name;
    int QtKey;
    std::uint32_t NativeScanCode;
    bool Evdev;
  } keys[] = {
      {"Return by evdev", Qt::Key_Return, ReturnScanCode, true},
      {"keypad Enter by evdev", Qt::Key_Enter, KeypadEnterScanCode, true},
      {"Return, no scan code", Qt::Key_Return, 0, false},
      {"Enter, no scan code", Qt::Key_Enter, 0, false},
  };
  for (const auto& key : keys) {
    SCOPED_TRACE(key.Name);
    KeySnapshot snapshot{};
    // A row without a scan code may yield no code at all. The snapshot then stays empty and must
    // still give no controls.
    if (const auto code = DirectInputCodeOf(key.QtKey, key.NativeScanCode, key.Evdev)) snapshot[*code] = KeyDownBit;
    EXPECT_TRUE(ControlsOf(snapshot).IsEmpty());
  }
}

class PanelKeys : public WindowFixture {
 public:
  // Each brings up a panel as play does, which gives the panel's button the focus.
  void ShowAbout() {
    StartNewGame();
    Choose("mnuAbout1");
  }
  void ShowDied() {
    StartNewGame();
    DieByEscape();
    RunDeathAnimation();
    Silence();
  }
  void ShowDiedWithRestartFocused() {
    ShowDied();
    // ShowDied leaves the focus on cmdTryAgain, as the rows expect, so this moves it to Restart.
    Find("cmdRestart")->setFocus();
  }
  void ShowComplete() {
    StartNewGame();
    CompleteLevel(1);
  }

 protected:
  // Pressed and let go where the platform delivers keys: at the focused part.
  void Stroke(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    // A press and then a release go straight to the focused widget, never to the panel or the
    // window.
    for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
      QKeyEvent event(type, key, modifiers);
      QApplication::sendEvent(window->focusWidget(), &event);
    }
  }
};

struct PanelKeyRow {
  const char* Name;
  // BringUp is called on the fixture itself, so each row can choose which panel to show.
  void (PanelKeys::*BringUp)();
  const char* Panel;
  const char* Focused;
  Qt::Key Key;
  int LivesAfter;
  int LevelAfter;
  bool Resumes;
};

constexpr auto Return = Qt::Key_Return;
constexpr auto Enter = Qt::Key_Enter;

TEST_F(PanelKeys, ReturnAndEnterPressTheFocusedButton) {
  const PanelKeyRow rows[] = {
      {"about OK by Return", &PanelKeys::ShowAbout, "pnlAbout", "cmdClose", Return, 2, 1, false},
      {"about OK by Enter", &PanelKeys::ShowAbout, "pnlAbout", "cmdClose", Enter, 2, 1, false},
      {"Resume by Return", &PanelKeys::ShowDied, "pnlDied", "cmdTryAgain", Return, 1, 1, true},
      {"Resume by Enter", &PanelKeys::ShowDied, "pnlDied", "cmdTryAgain", Enter, 1, 1, true},
      {"Restart by Return", &PanelKeys::ShowDiedWithRestartFocused, "pnlDied", "cmdRestart", Return, 2, 1, true},
      {"complete OK by Return", &PanelKeys::ShowComplete, "pnlComplete", "cmdOK2", Return, 2, 2, true},
      {"complete OK by Enter", &PanelKeys::ShowComplete, "pnlComplete", "cmdOK2", Enter, 2, 2, true},
  };
  for (const PanelKeyRow& row : rows) {
    SCOPED_TRACE(row.Name);
    (this->*row.BringUp)();
    const QWidget* panel = Find(row.Panel);
    ASSERT_TRUE(Shown(panel));
    ASSERT_EQ(window->focusWidget(), Find(row.Panel, row.Focused));
    // Keypad Enter carries KeypadModifier, as the platform delivers it. Return carries none.
    Stroke(row.Key, row.Key == Enter ? Qt::KeypadModifier : Qt::NoModifier);
    EXPECT_FALSE(Shown(panel));
    // Try Again keeps the single life left after the death, while Restart goes back to two. OK on
    // the complete panel moves on to level 2.
    EXPECT_EQ(World().Lives, row.LivesAfter);
    EXPECT_EQ(World().CurrentLevel, row.LevelAfter);
    EXPECT_EQ(IsActive(StartTimer), row.Resumes);
    Silence();
  }
}

}  // namespace
