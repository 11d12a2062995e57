#pragma once

#include <vector>

#include "world/LevelProblem.h"
#include "world/World.h"

namespace gemrush {

// What the game lets pass in the way a level is laid out, but spoils it: no start
// or more than one, no diamond, transporters and destinations without each other.
// `laid` is the level as read from its file, before the scan; `diamonds` what the
// scan counted.
std::vector<LevelProblem> LayoutWarnings(const World& laid, int diamonds);

}  // namespace gemrush
