#include "WindowFixture.h"
#include "input/KeyCodes.h"
#include "sim/Controls.h"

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
    if (const auto code = DirectInputCodeOf(key.QtKey, key.NativeScanCode, key.Evdev)) snapshot[*code] = KeyDownBit;
    for (const KeyBinding& binding : KeyBindings) EXPECT_FALSE(IsControlPressed(snapshot, binding.Action));
  }
}

class PanelKeys : public WindowFixture {
 public:
  // Each brings up a panel as play does, which gives the panel's button the focus.
  void ShowAbout() {
    StartNewGame();
    window->mnuAbout1Click();
  }
  void ShowDied() {
    StartNewGame();
    DieByEscape();
    RunDeathAnimation();
    Silence();
  }
  void ShowDiedWithRestartFocused() {
    ShowDied();
    window->cmdRestart->setFocus();
  }
  void ShowComplete() {
    StartNewGame();
    window->LevelCompleted();
    Silence();
  }

 protected:
  // Pressed and let go where the platform delivers keys: at the focused part.
  void Stroke(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
      QKeyEvent event(type, key, modifiers);
      QApplication::sendEvent(window->focusWidget(), &event);
    }
  }
};

struct PanelKeyRow {
  const char* Name;
  void (PanelKeys::*BringUp)();
  QWidget* TfrmMain::*Panel;
  QPushButton* TfrmMain::*Focused;
  Qt::Key Key;
  int LivesAfter;
  int LevelAfter;
  bool Resumes;
};

constexpr auto Return = Qt::Key_Return;
constexpr auto Enter = Qt::Key_Enter;

TEST_F(PanelKeys, ReturnAndEnterPressTheFocusedButton) {
  const PanelKeyRow rows[] = {
      {"about OK by Return", &PanelKeys::ShowAbout, &TfrmMain::pnlAbout, &TfrmMain::cmdClose, Return, 2, 1, false},
      {"about OK by Enter", &PanelKeys::ShowAbout, &TfrmMain::pnlAbout, &TfrmMain::cmdClose, Enter, 2, 1, false},
      {"Resume by Return", &PanelKeys::ShowDied, &TfrmMain::pnlDied, &TfrmMain::cmdTryAgain, Return, 1, 1, true},
      {"Resume by Enter", &PanelKeys::ShowDied, &TfrmMain::pnlDied, &TfrmMain::cmdTryAgain, Enter, 1, 1, true},
      {"Restart by Return", &PanelKeys::ShowDiedWithRestartFocused, &TfrmMain::pnlDied, &TfrmMain::cmdRestart, Return,
       2, 1, true},
      {"complete OK by Return", &PanelKeys::ShowComplete, &TfrmMain::pnlComplete, &TfrmMain::cmdOK2, Return, 2, 2,
       true},
      {"complete OK by Enter", &PanelKeys::ShowComplete, &TfrmMain::pnlComplete, &TfrmMain::cmdOK2, Enter, 2, 2, true},
  };
  for (const PanelKeyRow& row : rows) {
    SCOPED_TRACE(row.Name);
    (this->*row.BringUp)();
    QWidget* panel = window.get()->*row.Panel;
    ASSERT_TRUE(Shown(panel));
    ASSERT_EQ(window->focusWidget(), window.get()->*row.Focused);
    Stroke(row.Key, row.Key == Enter ? Qt::KeypadModifier : Qt::NoModifier);
    EXPECT_FALSE(Shown(panel));
    EXPECT_EQ(World().Lives, row.LivesAfter);
    EXPECT_EQ(World().CurrentLevel, row.LevelAfter);
    EXPECT_EQ(window->Timer1->isActive(), row.Resumes);
    Silence();
  }
}

}  // namespace
