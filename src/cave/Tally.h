#pragma once

#include "world/World.h"

namespace gemrush {

// What is left to do in a level; the autoplayer makes progress when one count drops.
struct Tally {
  int DiamondsLeft = 0;
  int Safes = 0;
  int Cages = 0;
};

Tally TallyOf(const World& world);

// The tally after a move from a position with tally `before`: the safes and cages
// are counted again only when the move opened some.
Tally TallyAfter(const Tally& before, const World& world, bool openedSafesOrCage);

// Whether `after` has collected a diamond, opened the safes or seen a cage opened
// since `before`.
bool IsProgress(const Tally& before, const Tally& after);

// Whether the player itself took something: a diamond, or the key that opened the
// safes. A cage is opened by a spirit.
bool IsCollected(const Tally& before, const Tally& after);

}  // namespace gemrush
