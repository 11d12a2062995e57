#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QWidget>

#include "input/DIUtil.h"
#include "input/KeyCodes.h"
#include "sim/Controls.h"

using namespace gemrush;

namespace {

struct KeyCase {
  const char* Name;
  int QtKey;
  std::uint32_t NativeScanCode;
  bool Evdev;
  std::optional<std::uint8_t> Expected;
};

constexpr std::uint32_t X11(std::uint32_t evdev) { return evdev + EvdevScanCodeOffset; }

TEST(KeyCodes, PhysicalKeyWhereThePlatformNamesItElseTheQtKey) {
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
      {"a key the game has no use for", Qt::Key_A, 0, false, std::nullopt},
  };
  for (const KeyCase& row : cases) {
    EXPECT_EQ(DirectInputCodeOf(row.QtKey, row.NativeScanCode, row.Evdev), row.Expected) << row.Name;
  }
}

class KeyboardReader : public ::testing::Test {
 protected:
  void SetUp() override {
    button = new QPushButton(&window);
    button->setFocus();
  }

  void Send(QWidget* target, QEvent::Type type, Qt::Key key, bool autoRepeat = false) {
    QKeyEvent event(type, key, Qt::NoModifier, QString(), autoRepeat);
    QApplication::sendEvent(target, &event);
  }

  KeySnapshot Read() {
    KeySnapshot keys{};
    EXPECT_EQ(reader.ReadKeyboard(keys), 0);
    return keys;
  }

  QWidget window;
  QPushButton* button = nullptr;
  TDIUtil reader;
};

TEST_F(KeyboardReader, WithoutAWindowThereIsNoKeyboard) {
  KeySnapshot keys{};
  keys[KeyZ] = 0x55;
  EXPECT_EQ(reader.ReadKeyboard(keys), -1);
  EXPECT_EQ(keys[KeyZ], 0x55);
}

TEST_F(KeyboardReader, KeysOfAnyPartOfTheWindowGoDownAndUp) {
  reader.InitInput(&window);
  Send(button, QEvent::KeyPress, Qt::Key_Left);
  Send(&window, QEvent::KeyPress, Qt::Key_Z);
  KeySnapshot keys = Read();
  EXPECT_EQ(keys[KeyLeftArrow], KeyDownBit);
  EXPECT_EQ(keys[KeyZ], KeyDownBit);
  Send(button, QEvent::KeyRelease, Qt::Key_Left);
  keys = Read();
  EXPECT_EQ(keys[KeyLeftArrow], 0);
  EXPECT_EQ(keys[KeyZ], KeyDownBit);
}

TEST_F(KeyboardReader, RepeatsAndOtherWindowsChangeNothing) {
  reader.InitInput(&window);
  QWidget other;
  Send(&other, QEvent::KeyPress, Qt::Key_Right);
  Send(&window, QEvent::KeyPress, Qt::Key_Down);
  Send(&window, QEvent::KeyRelease, Qt::Key_Down, true);
  const KeySnapshot keys = Read();
  EXPECT_EQ(keys[KeyRightArrow], 0);
  EXPECT_EQ(keys[KeyDownArrow], KeyDownBit);
}

TEST_F(KeyboardReader, LosingActivationLetsEveryKeyUp) {
  reader.InitInput(&window);
  Send(&window, QEvent::KeyPress, Qt::Key_Up);
  Send(&window, QEvent::KeyPress, Qt::Key_Escape);
  QEvent deactivate(QEvent::WindowDeactivate);
  QApplication::sendEvent(&window, &deactivate);
  EXPECT_EQ(Read(), KeySnapshot{});
}

TEST_F(KeyboardReader, ReleasedReaderHearsNoMore) {
  reader.InitInput(&window);
  reader.ReleaseInput();
  Send(&window, QEvent::KeyPress, Qt::Key_Up);
  KeySnapshot keys{};
  EXPECT_EQ(reader.ReadKeyboard(keys), -1);
  reader.InitInput(&window);
  EXPECT_EQ(Read()[KeyUpArrow], 0);
}

}  // namespace
