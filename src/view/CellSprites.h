#pragma once

#include <optional>

#include "view/SpriteSet.h"
#include "world/Direction.h"

namespace gemrush {

// The sprite a cell code is drawn with; transporters follow the shared animation
// frame. Codes without a sprite ("R", the destination letters, ...) stay black.
std::optional<SpriteId> CellSprite(char code, int animFrame);

// The walking player for Facing and WalkFrame, if those name a picture.
std::optional<SpriteId> PlayerSprite(Direction facing, int walkFrame);

// A six-frame animation's picture for a frame of 1..6; none for any other frame.
std::optional<SpriteId> FrameSprite(SpriteId first, int frame);

}  // namespace gemrush
