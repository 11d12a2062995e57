#pragma once

#include <span>
#include <string_view>

#include "world/LevelHost.h"
#include "world/World.h"

namespace gemrush {

inline constexpr int FirstLevel = 1;
inline constexpr int LastLevel = 8;

// One built-in level: its row texts (the first is row 6), its bounds and password.
struct LevelEntry {
  std::string_view Password;
  int MapWidth;
  int MapHeight;
  std::span<const std::string_view> Rows;
};

// Level n of the table, n = 1..8.
const LevelEntry& BuiltinLevel(int level);

// Fills LevelPasswords[1..8]; slots 9 and 10 stay empty.
void FillLevelPasswords(World& world);

// Lays level n into a cleared grid and makes it current; PrepareLevel without a
// path must follow to scan it.
void BuildLevel(World& world, int level);

}  // namespace gemrush
