#pragma once

#include <array>

namespace gemrush {

// The direction codes shared by the player and the spirits. The numbers are the
// game's own and show in run reports.
enum class Direction : int { None = 0, Left = 1, Up = 2, Right = 3, Down = 4 };

inline constexpr int DirectionCount = 4;

constexpr int Code(Direction direction) { return static_cast<int>(direction); }

// One cell's step in a direction; up is towards row 0.
struct Step {
  int X;
  int Y;
};

inline constexpr std::array<Step, DirectionCount + 1> Steps = {{{0, 0}, {-1, 0}, {0, -1}, {1, 0}, {0, 1}}};

constexpr Step StepOf(Direction direction) { return Steps[Code(direction)]; }

constexpr bool IsSideways(Direction direction) { return direction == Direction::Left || direction == Direction::Right; }

//        Up
//  Left      Right     the codes run clockwise from Left, so a quarter turn is
//       Down           one code on or back, and the opposite is two on.
constexpr Direction Turned(Direction direction, int quarters) {
  if (direction == Direction::None) return Direction::None;
  return static_cast<Direction>((Code(direction) - 1 + quarters + DirectionCount) % DirectionCount + 1);
}

constexpr Direction LeftTurn(Direction direction) { return Turned(direction, -1); }
constexpr Direction RightTurn(Direction direction) { return Turned(direction, 1); }
constexpr Direction Opposite(Direction direction) { return Turned(direction, 2); }

static_assert(LeftTurn(Direction::Left) == Direction::Down && RightTurn(Direction::Down) == Direction::Left);
static_assert(Opposite(Direction::Up) == Direction::Down && Opposite(Direction::None) == Direction::None);

}  // namespace gemrush
