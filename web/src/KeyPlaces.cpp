/*
 * Maps a browser's KeyboardEvent.code names to the DirectInput codes the game reads, by searching
 * a fixed table of 62 places. The first entry whose name equals the given one gives its code. A
 * name the table lacks, including any key not listed, gives nothing.
 */
#include "web/src/KeyPlaces.h"

#include <array>

#include "play/KeyBindings.h"

namespace gemrush {

namespace {

// One row of the table: a name as KeyboardEvent.code spells it, and the code the game reads for
// that key. Both are literals, so the whole table can be constexpr.
struct KeyPlace {
  std::string_view Place;
  std::uint8_t Code;
};

// The main block by rows, as the PC numbers it, then the arrows.
constexpr std::array<KeyPlace, 62> KeyPlaces = {{
    {"Escape", KeyEscape},
    {"Digit1", 0x02},
    {"Digit2", 0x03},
    {"Digit3", 0x04},
    {"Digit4", 0x05},
    {"Digit5", 0x06},
    {"Digit6", 0x07},
    {"Digit7", 0x08},
    {"Digit8", 0x09},
    {"Digit9", 0x0A},
    {"Digit0", 0x0B},
    {"Minus", 0x0C},
    {"Equal", 0x0D},
    {"Backspace", 0x0E},
    {"Tab", 0x0F},
    {"KeyQ", 0x10},
    {"KeyW", 0x11},
    {"KeyE", 0x12},
    {"KeyR", 0x13},
    {"KeyT", 0x14},
    {"KeyY", 0x15},
    {"KeyU", 0x16},
    {"KeyI", 0x17},
    {"KeyO", 0x18},
    {"KeyP", 0x19},
    {"BracketLeft", 0x1A},
    {"BracketRight", 0x1B},
    {"Enter", 0x1C},
    {"ControlLeft", 0x1D},
    {"KeyA", 0x1E},
    {"KeyS", 0x1F},
    {"KeyD", 0x20},
    {"KeyF", 0x21},
    {"KeyG", 0x22},
    {"KeyH", 0x23},
    {"KeyJ", 0x24},
    {"KeyK", 0x25},
    {"KeyL", 0x26},
    {"Semicolon", KeySemicolon},
    {"Quote", 0x28},
    {"Backquote", 0x29},
    {"ShiftLeft", 0x2A},
    {"Backslash", 0x2B},
    {"KeyZ", KeyZ},
    {"KeyX", KeyX},
    {"KeyC", 0x2E},
    {"KeyV", 0x2F},
    {"KeyB", 0x30},
    {"KeyN", 0x31},
    {"KeyM", 0x32},
    {"Comma", 0x33},
    {"Period", KeyFullStop},
    {"Slash", 0x35},
    {"ShiftRight", 0x36},
    {"AltLeft", 0x38},
    {"Space", 0x39},
    {"IntlBackslash", 0x56},
    {"ArrowUp", KeyUpArrow},
    {"ArrowLeft", KeyLeftArrow},
    {"ArrowRight", KeyRightArrow},
    {"ArrowDown", KeyDownArrow},
    {"CapsLock", 0x3A},
}};

}  // namespace

// A linear scan over all 62 rows, comparing whole names. The match is exact and case-sensitive:
// "KeyQ" gives 0x10, while "keyq" or "Q" give nothing.
std::optional<std::uint8_t> DirectInputCodeOfPlace(std::string_view place) {
  for (const KeyPlace& key : KeyPlaces) {
    if (key.Place == place) return key.Code;
  }
  return std::nullopt;
}

}  // namespace gemrush
