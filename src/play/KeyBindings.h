#pragma once

#include <array>
#include <cstdint>

#include "sim/ControlSet.h"

namespace gemrush {

// The keyboard as a whole: one byte a key, indexed by DirectInput keyboard code (the
// PC scan code, plus 0x80 for extended keys), KeyDownBit set while the key is down.
inline constexpr int KeyCodes = 256;
using KeySnapshot = std::array<std::uint8_t, KeyCodes>;
inline constexpr std::uint8_t KeyDownBit = 0x80;

inline constexpr std::uint8_t KeyEscape = 0x01;
inline constexpr std::uint8_t KeyZ = 0x2C;
inline constexpr std::uint8_t KeyX = 0x2D;
inline constexpr std::uint8_t KeySemicolon = 0x27;
inline constexpr std::uint8_t KeyFullStop = 0x34;
inline constexpr std::uint8_t KeyUpArrow = 0xC8;
inline constexpr std::uint8_t KeyLeftArrow = 0xCB;
inline constexpr std::uint8_t KeyRightArrow = 0xCD;
inline constexpr std::uint8_t KeyDownArrow = 0xD0;

// The one table of key bindings. Each control answers to two keys (Escape twice);
// the first is the one a keyboard reports for it.
struct KeyBinding {
  Control Action;
  std::array<std::uint8_t, 2> Codes;
};

inline constexpr std::array<KeyBinding, 5> KeyBindings = {{
    {Control::Left, {KeyLeftArrow, KeyZ}},
    {Control::Up, {KeyUpArrow, KeySemicolon}},
    {Control::Right, {KeyRightArrow, KeyX}},
    {Control::Down, {KeyDownArrow, KeyFullStop}},
    {Control::GiveUp, {KeyEscape, KeyEscape}},
}};

// A game pad's buttons by their place in the standard layout, in the order SDL
// numbers them, whatever a maker prints on them.
enum class PadButton : std::uint8_t {
  A,
  B,
  X,
  Y,
  Back,
  Guide,
  Start,
  LeftStick,
  RightStick,
  LeftShoulder,
  RightShoulder,
  DPadUp,
  DPadDown,
  DPadLeft,
  DPadRight,
};
inline constexpr int PadButtonCount = 15;

// The pad's side of the table: the d-pad walks, Back (Select) gives up a life.
struct PadBinding {
  Control Action;
  PadButton Button;
};

inline constexpr std::array<PadBinding, 5> PadBindings = {{
    {Control::Left, PadButton::DPadLeft},
    {Control::Up, PadButton::DPadUp},
    {Control::Right, PadButton::DPadRight},
    {Control::Down, PadButton::DPadDown},
    {Control::GiveUp, PadButton::Back},
}};

constexpr bool IsKeyDown(const KeySnapshot& keys, std::uint8_t code) { return (keys[code] & KeyDownBit) != 0; }

// The controls whose keys are down: the only thing of the keyboard the rules hear.
// These are the table's own keys, for a shell that lets no other be bound (the
// page); the window reads the bindings in force (KeyBindingSet).
constexpr ControlSet ControlsOf(const KeySnapshot& keys) {
  ControlSet held;
  for (const KeyBinding& binding : KeyBindings) {
    if (IsKeyDown(keys, binding.Codes[0]) || IsKeyDown(keys, binding.Codes[1])) held.Add(binding.Action);
  }
  return held;
}

}  // namespace gemrush
