#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "play/HeadlessGame.h"
#include "play/KeyScript.h"
#include "world/Geometry.h"

namespace gemrush {

// What the autoplayer does from a standing player: one step, or a pause.
enum class Move { Wait, Left, Up, Right, Down };

inline constexpr std::array<Move, 5> AllMoves = {Move::Wait, Move::Left, Move::Up, Move::Right, Move::Down};

// A move as played: the ticks it took (fewer than a step when the level ended in it).
struct PlayedMove {
  Move Kind = Move::Wait;
  int Ticks = TicksPerStep;
  // Whether the safes were opened or a spirit opened a cage on the way: nothing else
  // changes the safes and cages a level holds.
  bool OpenedSafesOrCage = false;
};

// The direction of a step, none for a pause.
Direction MoveDirection(Move move);

// Whether the cell the step heads for is a wall, which no step or rock ever opens;
// such a step would be a pause.
bool RunsIntoWall(const World& world, Move move);

// Plays a move on the game: the step's key held for its first tick only, so that
// the step completes by itself and nothing is queued after it; then no key until
// the step is over. Stops early when the level ends.
PlayedMove PlayMove(HeadlessGame& game, Move move);

// A death has happened or is pending and will be carried out by the next redraw.
bool IsDoomed(const HeadlessGame& game);

// The keys of the moves in the key-script format, equal neighbours merged.
KeyScript ScriptOf(const std::vector<PlayedMove>& moves);

}  // namespace gemrush
