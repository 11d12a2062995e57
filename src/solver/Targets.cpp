/*
 * Chooses where a search's guide leads and how much each target's distance is padded. Takeable
 * diamonds and keys come first; only when there are none and some wanted cage is headed for by no
 * spirit are the cells beside spirit paths and the rocks found by Levers added.
 */
#include "solver/Targets.h"

#include <algorithm>

#include "cave/Tally.h"
#include "solver/RocksSettled.h"
#include "solver/SpiritForecast.h"
#include "world/CellCodes.h"

namespace gemrush {

namespace {

constexpr int StepsPerRowUp = 10;

bool Holds(const World& world, CellPosition cell, char code) { return world.Cell(cell.X, cell.Y) == code; }

bool IsBesideWantedCage(const World& world, CellPosition cell, const Wanted& wanted) {
  for (Direction step : SideSteps) {
    const CellPosition side = Beside(cell, step);
    if (Holds(world, side, Cage) && wanted(side)) return true;
  }
  return false;
}

// True when some wanted cage in the level area has no spirit forecast to walk into it.
bool WaitsForSpirits(const World& world, const Wanted& wanted) {
  const CageForecast forecast = ForecastCages(world);
  for (int y = LevelTop; y <= world.MapHeight - LevelBottomMargin; ++y) {
    for (int x = LevelLeft; x <= world.MapWidth; ++x) {
      if (Holds(world, {x, y}, Cage) && wanted({x, y}) && !forecast.contains({x, y})) return true;
    }
  }
  return false;
}

// Rocks that, pushed a cell aside, come to rest where they turn a spirit into a
// wanted cage: falling on, maybe out of the bottom and in at the top.
std::vector<CellPosition> Levers(const World& world, const Wanted& wanted) {
  const CageForecast now = ForecastCages(world);
  std::vector<CellPosition> levers;
  for (int y = LevelTop; y <= world.MapHeight - LevelBottomMargin; ++y) {
    for (int x = LevelLeft; x <= world.MapWidth; ++x) {
      // Each side is tried on its own copy, so a rock that works both ways is listed twice.
      if (!Holds(world, {x, y}, RockAtRest)) continue;
      for (const int side : {-1, +1}) {
        if (!Holds(world, {x + side, y}, Space)) continue;
        World pushed = world;
        pushed.SetCell(x, y, Space);
        pushed.SetCell(x + side, y, RockAtRest);
        // The pushed rock and any it sets loose settle first, so spirits are followed past where
        // it comes to rest.
        const CageForecast after = ForecastCages(WithRocksSettled(pushed));
        const bool turns = std::any_of(after.begin(), after.end(), [&](const auto& entry) {
          // Only a cage no spirit reached before counts; a quicker arrival at a cage already
          // reached does not.
          return wanted(entry.first) && !now.contains(entry.first);
        });
        if (turns) levers.push_back({x, y});
      }
    }
  }
  return levers;
}

}  // namespace

std::vector<CellPosition> GuideTargets(const World& world, const Wanted& wanted) {
  // The key is a target only while some safe is still shut.
  const bool safesShut = TallyOf(world).Safes > 0;
  std::vector<CellPosition> targets;
  for (int y = LevelTop; y <= world.MapHeight - LevelBottomMargin; ++y) {
    for (int x = LevelLeft; x <= world.MapWidth; ++x) {
      const char code = world.Cell(x, y);
      const bool takeable = code == Diamond || (code == Key && safesShut);
      if (takeable && (wanted({x, y}) || (code == Diamond && IsBesideWantedCage(world, {x, y}, wanted)))) {
        targets.push_back({x, y});
      }
    }
  }
  if (targets.empty() && WaitsForSpirits(world, wanted)) {
    for (CellPosition blocker : SpiritWayBlockers(world)) targets.push_back(blocker);
    for (CellPosition lever : Levers(world, wanted)) targets.push_back(lever);
  }
  return targets;
}

std::function<int(CellPosition)> LowestFirstHeadStart(std::span<const CellPosition> targets) {
  int lowest = 0;
  for (CellPosition target : targets) lowest = std::max(lowest, target.Y);
  // lowest is the largest row number; with targets in rows 5 and 8, row 8 gets 0 and row 5 gets
  // 30.
  return [lowest](CellPosition target) { return (lowest - target.Y) * StepsPerRowUp; };
}

}  // namespace gemrush
