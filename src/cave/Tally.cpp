/*
 * Counts what a level has left to do and compares two such counts: diamonds come from the world's
 * own counter, while safes and cages come from a scan of the rock band.
 */
#include "cave/Tally.h"

#include "cave/RockBand.h"
#include "world/CellCodes.h"

namespace gemrush {

Tally TallyOf(const World& world) {
  Tally tally{world.DiamondsLeft, 0, 0};
  for (int y = ActiveBandTop; y <= LastBandRow(world); ++y) {
    for (int x = FirstColumn; x <= LastBandColumn(world); ++x) {
      const char code = world.Map[y][x];
      tally.Safes += code == Safe;
      tally.Cages += code == Cage;
    }
  }
  return tally;
}

Tally TallyAfter(const Tally& before, const World& world, bool openedSafesOrCage) {
  // Only an opening can lower the safe and cage counts, so the band is scanned again only then.
  if (openedSafesOrCage) return TallyOf(world);
  return {world.DiamondsLeft, before.Safes, before.Cages};
}

bool IsProgress(const Tally& before, const Tally& after) {
  return after.DiamondsLeft < before.DiamondsLeft || after.Safes < before.Safes || after.Cages < before.Cages;
}

bool IsCollected(const Tally& before, const Tally& after) {
  return after.DiamondsLeft < before.DiamondsLeft || after.Safes < before.Safes;
}

}  // namespace gemrush
