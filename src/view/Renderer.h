#pragma once

#include <optional>

#include "view/BackBuffer.h"
#include "view/SpriteSet.h"
#include "world/FrameKind.h"
#include "world/World.h"

namespace gemrush {

// Composes one frame of the 9 x 7 cell view around the player into the back buffer:
// the cells shifted by the scroll, the player (in a frame with the player), and the
// spirits gliding towards their next cell. It reads the world and decides nothing.
void DrawView(const World& world, const SpriteSet& sprites, BackBuffer& buffer, FrameKind kind);

// The picture of frame `frame` of the death animation: DIE1 to DIE6, then the empty
// cell; nothing for any other frame.
std::optional<SpriteId> DeathFrameSprite(int frame);

}  // namespace gemrush
