#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "world/Geometry.h"

namespace gemrush {

// A sprite covers one cell.
inline constexpr int SpritePixels = CellPixels;

// Pixels are 0xAARRGGBB with the alpha byte at 0xFF, so an OR of two pixels keeps
// them opaque and a buffer of them can be shown as it is.
using Pixel = std::uint32_t;
inline constexpr Pixel Black = 0xFF000000;

struct Sprite {
  Sprite() { Pixels.fill(Black); }
  std::array<Pixel, SpritePixels * SpritePixels> Pixels;
};

// The 45 sprites in load order; each is named after its picture resource.
// clang-format off: one row a family of pictures
enum class SpriteId : int {
  Wall,
  WallL,
  WallR,
  Wall2,
  Wall2L,
  Wall2R,
  Space,
  Rock,
  Diamond,
  Earth1,
  Earth2,
  Skull,
  Left1,
  Left2,
  Left3,
  Left4,
  Left5,
  Left6,
  Right1,
  Right2,
  Right3,
  Right4,
  Right5,
  Right6,
  Trans1,
  Trans2,
  Trans3,
  Trans4,
  Trans5,
  Trans6,
  Safe,
  Key,
  Cage,
  Spirit1,
  Spirit2,
  Spirit3,
  Spirit4,
  Spirit5,
  Spirit6,
  Die1,
  Die2,
  Die3,
  Die4,
  Die5,
  Die6,
};
// clang-format on

inline constexpr int SpriteCount = 45;

inline constexpr std::array<std::string_view, SpriteCount> SpriteNames = {
    "WALL",    "WALLL",   "WALLR",   "WALL2",  "WALL2L", "WALL2R", "SPACE",   "ROCK",    "DIAMOND",
    "EARTH1",  "EARTH2",  "SKULL",   "LEFT1",  "LEFT2",  "LEFT3",  "LEFT4",   "LEFT5",   "LEFT6",
    "RIGHT1",  "RIGHT2",  "RIGHT3",  "RIGHT4", "RIGHT5", "RIGHT6", "TRANS1",  "TRANS2",  "TRANS3",
    "TRANS4",  "TRANS5",  "TRANS6",  "SAFE",   "KEY",    "CAGE",   "SPIRIT1", "SPIRIT2", "SPIRIT3",
    "SPIRIT4", "SPIRIT5", "SPIRIT6", "DIE1",   "DIE2",   "DIE3",   "DIE4",    "DIE5",    "DIE6"};

// The id `frame - 1` places after `first`, for the six-frame animations; frame is 1..6.
constexpr SpriteId AnimationSprite(SpriteId first, int frame) {
  return static_cast<SpriteId>(static_cast<int>(first) + frame - 1);
}

// Every picture the game draws, decoded once and kept for the whole run.
struct SpriteSet {
  std::array<Sprite, SpriteCount> Sprites{};

  const Sprite& operator[](SpriteId id) const { return Sprites[static_cast<int>(id)]; }
  Sprite& operator[](SpriteId id) { return Sprites[static_cast<int>(id)]; }
};

}  // namespace gemrush
