#pragma once

#include <string_view>

#include "sim/GameHost.h"
#include "world/World.h"

namespace gemrush {

// The death animation shows DIE1 to DIE6, then the empty cell, one frame each.
inline constexpr int DeathFrames = AnimationFrames + 1;

// Asks for the player's death; the next redraw that shows the player carries it
// out. The first request of an attempt names its cause.
void RequestDeath(World& world, DeathCause cause);

// The death sequence begins: any step under way ends where it stands, the player's
// cell is repaired (the skull or the rock that killed comes back), the death cue
// plays and the host halts the tick.
void KillPlayer(World& world, GameHost& host);

// The last diamond is collected: the end cue plays and the host shows the outcome.
void LevelComplete(World& world, GameHost& host);

// The world's part of resuming play: the player back at the start cell, no step
// under way, no death pending.
void ResumeLevelState(World& world);

}  // namespace gemrush
