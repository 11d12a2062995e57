#pragma once

#include <cstdint>

#include "play/HeadlessGame.h"
#include "play/KeyScript.h"

namespace gemrush {

// Plays `ticks` ticks of `script`, with its reads between ticks where they fall,
// until a completion or a death that no resume answers. Reads after the last tick
// are made when the whole script is played.
void PlayKeyScript(HeadlessGame& game, const KeyScript& script, std::int64_t ticks);

}  // namespace gemrush
