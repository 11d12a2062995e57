#pragma once

#include <cstdint>

#include "world/World.h"

namespace gemrush {

// A 64-bit fingerprint of everything the rules read between two moves: the cells of
// the level, the player, the spirits and the counters. Two positions with the same
// fingerprint play on alike, so the search keeps only the first it meets.
std::uint64_t StateFingerprint(const World& world);

}  // namespace gemrush
