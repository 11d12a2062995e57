#pragma once

#include <optional>
#include <string_view>

#include "view/SpriteSet.h"

namespace gemrush {

// The picture resource of that name as a sprite; nothing when it is missing or is
// not 64 x 64.
std::optional<Sprite> LoadSprite(std::string_view name);

// Decodes all 45 sprites once, in load order. The pictures are part of the program,
// so a missing one is a broken build: it stays black rather than stopping the game.
void LoadSprites(SpriteSet& sprites);

}  // namespace gemrush
