#include "input/KeyCodes.h"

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

// A shifted key arrives as its shifted symbol: ":" and ">" share their keys with
// ";" and ".".
constexpr std::array<CodePair, 11> QtKeys = {{
    {Qt::Key_Escape, KeyEscape},
    {Qt::Key_Z, KeyZ},
    {Qt::Key_X, KeyX},
    {Qt::Key_Semicolon, KeySemicolon},
    {Qt::Key_Colon, KeySemicolon},
    {Qt::Key_Period, KeyFullStop},
    {Qt::Key_Greater, KeyFullStop},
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

std::optional<std::uint8_t> DirectInputCodeOf(int qtKey, std::uint32_t nativeScanCode, bool scanCodesAreEvdev) {
  if (scanCodesAreEvdev && nativeScanCode > EvdevScanCodeOffset) {
    if (auto code = DirectInputCodeOfEvdev(nativeScanCode - EvdevScanCodeOffset)) return code;
  }
  return DirectInputCodeOfQtKey(qtKey);
}

}  // namespace gemrush
