#pragma once

#include "view/BackBuffer.h"
#include "view/SpriteSet.h"
#include "world/FrameKind.h"
#include "world/World.h"

namespace gemrush {

// Composes one frame of the 9 x 7 cell view around the player into the back buffer:
// the cells shifted by the scroll, the player (in a frame with the player), and the
// spirits gliding towards their next cell. It reads the world and decides nothing.
void DrawView(const World& world, const SpriteSet& sprites, BackBuffer& buffer, FrameKind kind);

}  // namespace gemrush
