#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "world/World.h"

namespace gemrush {

// DirectInput keyboard codes: the PC scan code, plus 0x80 for extended keys.
inline constexpr std::uint8_t KeyEscape = 0x01;
inline constexpr std::uint8_t KeyZ = 0x2C;
inline constexpr std::uint8_t KeyX = 0x2D;
inline constexpr std::uint8_t KeySemicolon = 0x27;
inline constexpr std::uint8_t KeyFullStop = 0x34;
inline constexpr std::uint8_t KeyUpArrow = 0xC8;
inline constexpr std::uint8_t KeyLeftArrow = 0xCB;
inline constexpr std::uint8_t KeyRightArrow = 0xCD;
inline constexpr std::uint8_t KeyDownArrow = 0xD0;
inline constexpr std::uint8_t KeyDownBit = 0x80;

// What a bound key does: a direction, or giving up a life.
enum class Control { Left, Up, Right, Down, GiveUp };

// The one table of key bindings. Each control answers to two keys (Escape twice);
// the letter names it in key scripts.
struct KeyBinding {
  Control Action;
  std::array<std::uint8_t, 2> Codes;
  char ScriptLetter;
};

inline constexpr std::array<KeyBinding, 5> KeyBindings = {{
    {Control::Left, {KeyLeftArrow, KeyZ}, 'L'},
    {Control::Up, {KeyUpArrow, KeySemicolon}, 'U'},
    {Control::Right, {KeyRightArrow, KeyX}, 'R'},
    {Control::Down, {KeyDownArrow, KeyFullStop}, 'D'},
    {Control::GiveUp, {KeyEscape, KeyEscape}, 'E'},
}};

// The binding a key-script letter names, if any.
std::optional<KeyBinding> BindingOfLetter(char letter);

inline bool IsKeyDown(const KeySnapshot& keys, std::uint8_t code) { return (keys[code] & KeyDownBit) != 0; }

bool IsControlPressed(const KeySnapshot& keys, Control control);
bool IsDirectionPressed(const KeySnapshot& keys, Direction direction);

// Whether the player may step that way now; notes in PushRock a step that pushes.
bool CanMove(World& world, Direction direction);

// Reads the keys held now: begins a step or queues the next one; Escape requests
// the player's death.
void ReadControls(World& world, const KeySnapshot& keys);

}  // namespace gemrush
