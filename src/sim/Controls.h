#pragma once

#include <array>
#include <cstdint>

#include "sim/GameHost.h"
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

// Each direction answers to an arrow and a letter or punctuation key.
struct KeyBinding {
  int Direction;
  std::array<std::uint8_t, 2> Codes;
};

inline constexpr std::array<KeyBinding, 4> KeyBindings = {{
    {DirLeft, {KeyLeftArrow, KeyZ}},
    {DirUp, {KeyUpArrow, KeySemicolon}},
    {DirRight, {KeyRightArrow, KeyX}},
    {DirDown, {KeyDownArrow, KeyFullStop}},
}};

inline bool IsKeyDown(const KeySnapshot& keys, std::uint8_t code) { return (keys[code] & KeyDownBit) != 0; }

bool IsDirectionPressed(const KeySnapshot& keys, int direction);

inline constexpr int Opposite(int direction) {
  return direction == DirNone ? DirNone : (direction + 1) % 4 + 1;
}

// Whether the player may step that way now; notes in PushRock a step that pushes.
bool CanMove(World& world, int direction);

// Takes a fresh key snapshot and begins a step or queues the next one.
void ReadControls(World& world, GameHost& host);

}  // namespace gemrush
