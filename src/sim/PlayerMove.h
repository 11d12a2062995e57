#pragma once

#include "sim/GameHost.h"
#include "world/World.h"

namespace gemrush {

// One stage of the player's step: a 16-pixel sub-step, or the completion that moves
// the player's cell and applies the cell entered. Nothing while standing still.
void MovePlayer(World& world, GameHost& host);

// Carries the player from a transporter to its destination; codes other than the
// digits 1..9 do nothing.
void Transport(World& world, GameHost& host, char code);

// The key: every safe of the level becomes a diamond.
void OpenSafes(World& world, GameHost& host);

}  // namespace gemrush
