#include "solver/SpiritForecast.h"

#include <optional>
#include <vector>

#include "cave/CellGrid.h"
#include "play/RecordingHost.h"
#include "sim/Spirits.h"
#include "world/CellCodes.h"

namespace gemrush {

namespace {

// What stops a spirit but the player can take away: a rock is pushed or dropped, a
// diamond or the key taken, a transporter ridden.
constexpr CodeSet PlayerClears{"O-d123456789"};

// A place and heading seen before, one bit per heading.
class Footprints {
 public:
  // False when the spirit has stood here with this heading before.
  bool Leave(const World& world, int slot) {
    unsigned char& marks = marks_[{world.SpiritX[slot], world.SpiritY[slot]}];
    const auto bit = static_cast<unsigned char>(1U << Code(world.SpiritDir[slot]));
    if ((marks & bit) != 0) return false;
    marks |= bit;
    return true;
  }

 private:
  CellGrid<unsigned char> marks_{0};
};

// One spirit followed alone over the cave as it stands.
struct SpiritWalk {
  std::vector<CellPosition> Way;        // every cell it stands in, in order
  std::optional<int> MovesUntilCaught;  // nothing when it never will be
};

SpiritWalk FollowSpirit(const World& world, int slot) {
  World alone = world;
  for (int other = 1; other <= world.SpiritCount; ++other) alone.SpiritActive[other] = other == slot;
  RecordingHost host;
  Footprints footprints;
  SpiritWalk walk;
  for (int moves = 1; footprints.Leave(alone, slot); ++moves) {
    walk.Way.push_back({alone.SpiritX[slot], alone.SpiritY[slot]});
    MoveSpirits(alone, host);
    if (!alone.SpiritActive[slot]) {
      walk.Way.push_back({alone.SpiritX[slot], alone.SpiritY[slot]});
      walk.MovesUntilCaught = moves;
      break;
    }
  }
  return walk;
}

template <typename Visit>
void ForEachSpiritWalk(const World& world, Visit visit) {
  for (int slot = 1; slot <= world.SpiritCount; ++slot) {
    if (world.SpiritActive[slot]) visit(FollowSpirit(world, slot));
  }
}

}  // namespace

CageForecast ForecastCages(const World& world) {
  CageForecast forecast;
  ForEachSpiritWalk(world, [&](const SpiritWalk& walk) {
    if (!walk.MovesUntilCaught) return;
    const CellPosition cage = walk.Way.back();
    const auto known = forecast.find(cage);
    if (known == forecast.end() || known->second > *walk.MovesUntilCaught) forecast[cage] = *walk.MovesUntilCaught;
  });
  return forecast;
}

std::set<CellPosition> SpiritWayBlockers(const World& world) {
  std::set<CellPosition> blockers;
  ForEachSpiritWalk(world, [&](const SpiritWalk& walk) {
    for (CellPosition cell : walk.Way) {
      for (Direction step : SideSteps) {
        const CellPosition side = Beside(cell, step);
        if (PlayerClears.Contains(world.Cell(side.X, side.Y))) blockers.insert(side);
      }
    }
  });
  return blockers;
}

}  // namespace gemrush
