#pragma once

#include "sim/ControlSet.h"
#include "world/World.h"

namespace gemrush {

// Whether the player may step that way now; notes in PushRock a step that pushes.
bool CanMove(World& world, Direction direction);

// Reads the controls held now: begins a step or queues the next one; giving up
// requests the player's death. It writes MoveDir, NextDir, MoveProgress, PushRock,
// Facing and PlayerKilled, nothing else.
void ReadControls(World& world, ControlSet held);

}  // namespace gemrush
