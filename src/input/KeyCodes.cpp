#include "input/KeyCodes.h"

#include <QGuiApplication>
#include <Qt>
#include <array>

#include "play/KeyBindings.h"

namespace gemrush {

namespace {

// Across the main block (Escape to F12 and the keypad) evdev numbers the keys as the
// PC scan code does; past it the numbering parts ways.
constexpr std::uint32_t LastMainBlockEvdev = 88;

struct CodePair {
  int From;
  std::uint8_t To;
};

// The extended keys, whose scan codes carry the 0x80 bit in DirectInput.
constexpr std::array<CodePair, 16> ExtendedEvdevKeys = {{
    {96, 0x9C},   // keypad Enter
    {97, 0x9D},   // right Ctrl
    {98, 0xB5},   // keypad divide
    {100, 0xB8},  // right Alt
    {102, 0xC7},  // Home
    {103, KeyUpArrow},
    {104, 0xC9},  // Page Up
    {105, KeyLeftArrow},
    {106, KeyRightArrow},
    {107, 0xCF},  // End
    {108, KeyDownArrow},
    {109, 0xD1},  // Page Down
    {110, 0xD2},  // Insert
    {111, 0xD3},  // Delete
    {125, 0xDB},  // left Windows key
    {126, 0xDC},  // right Windows key
}};

// Where no scan code names the place, the Qt key stands for the key that carries it
// on a US layout: the main block's printing keys, Escape and the arrows. A shifted
// key arrives as its shifted symbol: ":" and ">" share their keys with ";" and ".".
constexpr std::array<CodePair, 58> QtKeys = {{
    {Qt::Key_Escape, KeyEscape},
    {Qt::Key_1, 0x02},
    {Qt::Key_2, 0x03},
    {Qt::Key_3, 0x04},
    {Qt::Key_4, 0x05},
    {Qt::Key_5, 0x06},
    {Qt::Key_6, 0x07},
    {Qt::Key_7, 0x08},
    {Qt::Key_8, 0x09},
    {Qt::Key_9, 0x0A},
    {Qt::Key_0, 0x0B},
    {Qt::Key_Minus, 0x0C},
    {Qt::Key_Equal, 0x0D},
    {Qt::Key_Backspace, 0x0E},
    {Qt::Key_Tab, 0x0F},
    {Qt::Key_Q, 0x10},
    {Qt::Key_W, 0x11},
    {Qt::Key_E, 0x12},
    {Qt::Key_R, 0x13},
    {Qt::Key_T, 0x14},
    {Qt::Key_Y, 0x15},
    {Qt::Key_U, 0x16},
    {Qt::Key_I, 0x17},
    {Qt::Key_O, 0x18},
    {Qt::Key_P, 0x19},
    {Qt::Key_BracketLeft, 0x1A},
    {Qt::Key_BracketRight, 0x1B},
    {Qt::Key_Return, 0x1C},
    {Qt::Key_A, 0x1E},
    {Qt::Key_S, 0x1F},
    {Qt::Key_D, 0x20},
    {Qt::Key_F, 0x21},
    {Qt::Key_G, 0x22},
    {Qt::Key_H, 0x23},
    {Qt::Key_J, 0x24},
    {Qt::Key_K, 0x25},
    {Qt::Key_L, 0x26},
    {Qt::Key_Semicolon, KeySemicolon},
    {Qt::Key_Colon, KeySemicolon},
    {Qt::Key_Apostrophe, 0x28},
    {Qt::Key_QuoteLeft, 0x29},
    {Qt::Key_Backslash, 0x2B},
    {Qt::Key_Z, KeyZ},
    {Qt::Key_X, KeyX},
    {Qt::Key_C, 0x2E},
    {Qt::Key_V, 0x2F},
    {Qt::Key_B, 0x30},
    {Qt::Key_N, 0x31},
    {Qt::Key_M, 0x32},
    {Qt::Key_Comma, 0x33},
    {Qt::Key_Period, KeyFullStop},
    {Qt::Key_Greater, KeyFullStop},
    {Qt::Key_Slash, 0x35},
    {Qt::Key_Space, 0x39},
    {Qt::Key_Up, KeyUpArrow},
    {Qt::Key_Left, KeyLeftArrow},
    {Qt::Key_Right, KeyRightArrow},
    {Qt::Key_Down, KeyDownArrow},
}};

template <std::size_t Size>
std::optional<std::uint8_t> Look(const std::array<CodePair, Size>& table, int from) {
  for (const CodePair& pair : table) {
    if (pair.From == from) return pair.To;
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::uint8_t> DirectInputCodeOfEvdev(std::uint32_t evdevCode) {
  if (evdevCode >= 1 && evdevCode <= LastMainBlockEvdev) return static_cast<std::uint8_t>(evdevCode);
  return Look(ExtendedEvdevKeys, static_cast<int>(evdevCode));
}

std::optional<std::uint8_t> DirectInputCodeOfQtKey(int qtKey) { return Look(QtKeys, qtKey); }

bool PlatformGivesEvdevCodes() {
  const QString platform = QGuiApplication::platformName();
  return platform == QLatin1String("xcb") || platform.startsWith(QLatin1String("wayland"));
}

std::optional<std::uint8_t> DirectInputCodeOf(int qtKey, std::uint32_t nativeScanCode, bool scanCodesAreEvdev) {
  if (scanCodesAreEvdev && nativeScanCode > EvdevScanCodeOffset) {
    if (auto code = DirectInputCodeOfEvdev(nativeScanCode - EvdevScanCodeOffset)) return code;
  }
  return DirectInputCodeOfQtKey(qtKey);
}

}  // namespace gemrush
