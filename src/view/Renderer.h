#pragma once

#include "sim/GameHost.h"
#include "view/BackBuffer.h"
#include "view/SpriteSet.h"
#include "world/World.h"

namespace gemrush {

// Composes one frame of the 9 x 7 cell view around the player into the back buffer
// and has the host show it. Finds contact between spirits and the player in every
// frame; the draw that shows the player (hidePlayer false) is the one place that
// starts the death sequence once a death has been requested.
void DrawView(World& world, GameHost& host, const SpriteSet& sprites, BackBuffer& buffer, bool hidePlayer);

}  // namespace gemrush
