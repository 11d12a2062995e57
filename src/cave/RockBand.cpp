/*
 * Scans the rock band row by row and stops at the first cell where only one world holds a rock.
 */
#include "cave/RockBand.h"

#include "world/CellCodes.h"

namespace gemrush {

bool RocksMoved(const World& before, const World& after) {
  for (int y = ActiveBandTop; y <= LastBandRow(after); ++y) {
    for (int x = FirstColumn; x <= LastBandColumn(after); ++x) {
      if (Rocks.Contains(before.Map[y][x]) != Rocks.Contains(after.Map[y][x])) return true;
    }
  }
  return false;
}

}  // namespace gemrush
