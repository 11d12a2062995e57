#pragma once

#include <cstdint>

#include "sim/ControlSet.h"
#include "world/World.h"

namespace gemrush {

// Reads the controls `count` times with `held` held and nothing else happening in
// between, as the window's polling loop does between two ticks, and leaves the world
// exactly as that many reads would. A replay may ask for a billion such reads; a few
// are made: the reads soon repeat themselves, and what is left over is decided by
// where in the repetition it ends.
void MakeReads(World& world, ControlSet held, std::int64_t count);

}  // namespace gemrush
