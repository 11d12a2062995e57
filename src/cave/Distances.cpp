#include "cave/Distances.h"

#include <algorithm>
#include <functional>
#include <queue>

#include "world/CellCodes.h"

namespace gemrush {

namespace {

constexpr int StepCost = 1;
// Going round a rock is usually better than waiting for it to move.
constexpr int RockStepCost = 3;

// The player can never stand here as the cave is now.
constexpr CodeSet BlocksGuide{"#=(){}$%@"};
// The player can never stand here, whatever happens.
constexpr CodeSet BlocksForGood{"#=(){}@"};
// Walls of every shape; a player set down on one from outside the area stands in it.
constexpr CodeSet PermanentWalls{"#=(){}"};

char CodeAt(const World& world, CellPosition cell) { return world.Cell(cell.X, cell.Y); }

CellPosition Destination(const World& world, char transporter) {
  const int number = TransporterNumber(transporter);
  return {world.TargetX[number], world.TargetY[number]};
}

std::vector<CellPosition> PlayerAreaCells(const World& world) {
  std::vector<CellPosition> cells;
  for (int y = LevelTop; y <= world.MapHeight - LevelBottomMargin; ++y) {
    for (int x = LevelLeft; x <= world.MapWidth; ++x) {
      if (IsInPlayerArea(world, {x, y})) cells.push_back({x, y});
    }
  }
  return cells;
}

struct Queued {
  int Steps;
  CellPosition Cell;
  bool operator>(const Queued& other) const { return Steps > other.Steps; }
};

}  // namespace

bool IsInPlayerArea(const World& world, CellPosition cell) {
  return cell.X >= LevelLeft && cell.X <= world.MapWidth && cell.Y >= LevelTop &&
         cell.Y <= world.MapHeight - LevelBottomMargin && World::IsInGrid(cell.X, cell.Y);
}

std::vector<CellPosition> LandingsFromOutside(const World& world, CellPosition from) {
  std::vector<CellPosition> landings;
  for (Direction step : SideSteps) {
    const CellPosition ahead = Beside(from, step);
    if (BlocksPlayer.Contains(CodeAt(world, ahead))) continue;
    // The same clamps, in the same order, as the game's ClampToLevelArea.
    const int x = std::min(std::max(ahead.X, LevelLeft), world.MapWidth);
    const int y = std::min(std::max(ahead.Y, LevelTop), world.MapHeight - LevelBottomMargin);
    landings.push_back({x, y});
  }
  return landings;
}

CellGrid<int> StepsToTargets(const World& world, std::span<const CellPosition> targets,
                             const std::function<int(CellPosition)>& headStart) {
  CellGrid<int> steps(NoPath);
  // Where each transporter sets the player down, and what that costs on top of the ride.
  std::vector<std::pair<CellPosition, Arrival>> rides;
  for (CellPosition cell : PlayerAreaCells(world)) {
    if (!IsTransporter(CodeAt(world, cell))) continue;
    for (const Arrival& ride : RidesFrom(world, cell)) rides.push_back({cell, ride});
  }
  std::priority_queue<Queued, std::vector<Queued>, std::greater<>> queue;
  auto relax = [&](CellPosition cell, int count) {
    if (count >= steps[cell]) return;
    steps[cell] = count;
    queue.push({count, cell});
  };
  for (CellPosition target : targets) {
    if (IsInPlayerArea(world, target)) relax(target, headStart ? headStart(target) : 0);
  }
  // Grown backwards from the targets: a cell's count is that of the cell it steps
  // into plus the cost of entering that cell. A transporter counts both as the ride
  // it gives and as the empty cell it leaves once ridden, whichever leads nearer: the
  // guide is a hopeful one.
  while (!queue.empty()) {
    const Queued here = queue.top();
    queue.pop();
    if (here.Steps > steps[here.Cell]) continue;
    for (const auto& [transporter, ride] : rides) {
      if (ride.Landing == here.Cell) relax(transporter, here.Steps + ride.ExtraSteps);
    }
    const int entryCost = Rocks.Contains(CodeAt(world, here.Cell)) ? RockStepCost : StepCost;
    for (Direction step : SideSteps) {
      const CellPosition from = Beside(here.Cell, step);
      if (!IsInPlayerArea(world, from) || BlocksGuide.Contains(CodeAt(world, from))) continue;
      relax(from, here.Steps + entryCost);
    }
  }
  return steps;
}

std::vector<Arrival> ArrivalsAt(const World& world, CellPosition cell) {
  if (IsInPlayerArea(world, cell)) return {Arrival{cell}};
  std::vector<Arrival> arrivals;
  for (CellPosition landing : LandingsFromOutside(world, cell)) {
    arrivals.push_back({landing, StepCost, PermanentWalls.Contains(CodeAt(world, landing))});
  }
  return arrivals;
}

std::vector<Arrival> RidesFrom(const World& world, CellPosition transporter) {
  return ArrivalsAt(world, Destination(world, CodeAt(world, transporter)));
}

bool CanEverStand(const World& world, CellPosition cell) { return !BlocksForGood.Contains(CodeAt(world, cell)); }

CellGrid<int> StepsFromPlayer(const World& world, const StandTest& canStand) {
  CellGrid<int> steps(NoPath);
  const CellPosition start{world.PlayerX, world.PlayerY};
  std::queue<CellPosition> queue;
  auto reach = [&](CellPosition cell, int count, bool standsAnywhere) {
    if (!IsInPlayerArea(world, cell) || steps[cell] != NoPath || !(standsAnywhere || canStand(cell))) return;
    steps[cell] = count;
    queue.push(cell);
  };
  auto visit = [&](CellPosition cell, int count) { reach(cell, count, false); };
  for (const Arrival& arrival : ArrivalsAt(world, start)) reach(arrival.Landing, arrival.ExtraSteps, arrival.InWall);
  while (!queue.empty()) {
    const CellPosition cell = queue.front();
    queue.pop();
    const char code = CodeAt(world, cell);
    if (IsTransporter(code) && cell != start) {
      for (const Arrival& ride : RidesFrom(world, cell)) {
        reach(ride.Landing, steps[cell] + ride.ExtraSteps, ride.InWall);
      }
    }
    // A ridden transporter is an empty cell: from the destination the player may come
    // back and walk on through it. Whether it can come back is not asked, so the
    // answer leans to the hopeful side.
    for (Direction step : SideSteps) visit(Beside(cell, step), steps[cell] + StepCost);
  }
  return steps;
}

}  // namespace gemrush
