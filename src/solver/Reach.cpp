#include "solver/Reach.h"

#include <array>
#include <queue>
#include <vector>

#include "world/CellCodes.h"

namespace gemrush {

namespace {

// The cells a resting rock at (0, 0) looks at to tell whether it can be made to
// move: below it (to fall), beside it (to be pushed from one side into the other),
// and below those (to roll).
constexpr std::array<CellPosition, 5> RockLooksAt = {{{0, 1}, {-1, 0}, {1, 0}, {-1, 1}, {1, 1}}};

std::vector<CellPosition> CellsHolding(const World& world, char code) {
  std::vector<CellPosition> cells;
  for (int y = LevelTop; y <= world.MapHeight - LevelBottomMargin; ++y) {
    for (int x = LevelLeft; x <= world.MapWidth; ++x) {
      if (world.Cell(x, y) == code) cells.push_back({x, y});
    }
  }
  return cells;
}

// Grows the reached cells once, in the order they come: every cell that is reached
// may free the rocks that look at it or, being the key, open the safes, and a freed
// rock or safe is reached at once if the way already led to it. The cells reached
// are those a walk over the cave repeated until nothing more gives way would reach.
class RockRelaxation {
 public:
  explicit RockRelaxation(const World& world) : world_(world), start_{world.PlayerX, world.PlayerY} {}

  CellGrid<bool> Run() {
    for (CellPosition rock : CellsHolding(world_, RockAtRest)) TryToFree(rock);
    for (const Arrival& arrival : ArrivalsAt(world_, start_)) Reach(arrival.Landing, arrival.InWall);
    while (!queue_.empty()) {
      const CellPosition cell = queue_.front();
      queue_.pop();
      if (IsTransporter(CodeAt(cell)) && cell != start_) {
        for (const Arrival& ride : RidesFrom(world_, cell)) Reach(ride.Landing, ride.InWall);
      }
      for (Direction step : SideSteps) Reach(Beside(cell, step), false);
    }
    return std::move(reached_);
  }

 private:
  char CodeAt(CellPosition cell) const { return world_.Cell(cell.X, cell.Y); }

  bool CanStand(CellPosition cell) const {
    switch (CodeAt(cell)) {
      case RockAtRest: return movable_[cell];
      case Safe: return keyInReach_;
      default: return CanEverStand(world_, cell);
    }
  }

  bool IsReached(CellPosition cell) const { return IsInPlayerArea(world_, cell) && reached_[cell]; }
  // The player leaves every cell it passes empty.
  bool IsClearable(CellPosition cell) const { return CodeAt(cell) == Space || IsReached(cell); }

  void Reach(CellPosition cell, bool standsAnywhere) {
    if (!IsInPlayerArea(world_, cell) || reached_[cell]) return;
    if (!standsAnywhere && !CanStand(cell)) {
      knocked_[cell] = true;  // the way leads here: once the cell gives way, it is reached
      return;
    }
    reached_[cell] = true;
    queue_.push(cell);
    if (CodeAt(cell) == Key && !keyInReach_) {
      keyInReach_ = true;
      for (CellPosition safe : CellsHolding(world_, Safe)) GiveWay(safe);
    }
    for (CellPosition look : RockLooksAt) TryToFree({cell.X - look.X, cell.Y - look.Y});
  }

  void TryToFree(CellPosition rock) {
    if (CodeAt(rock) != RockAtRest || movable_[rock]) return;
    const int x = rock.X;
    const int y = rock.Y;
    const char below = CodeAt({x, y + 1});
    const bool falls = IsClearable({x, y + 1});
    const bool pushed =
        (IsReached({x + 1, y}) && IsClearable({x - 1, y})) || (IsReached({x - 1, y}) && IsClearable({x + 1, y}));
    const bool rolls = (RollBaseLeft.Contains(below) && IsClearable({x - 1, y}) && IsClearable({x - 1, y + 1})) ||
                       (RollBaseRight.Contains(below) && IsClearable({x + 1, y}) && IsClearable({x + 1, y + 1}));
    if (!falls && !pushed && !rolls) return;
    movable_[rock] = true;
    GiveWay(rock);
  }

  void GiveWay(CellPosition cell) {
    if (IsInPlayerArea(world_, cell) && knocked_[cell]) Reach(cell, false);
  }

  const World& world_;
  const CellPosition start_;
  std::queue<CellPosition> queue_;
  CellGrid<bool> reached_{false};
  CellGrid<bool> knocked_{false};
  CellGrid<bool> movable_{false};
  bool keyInReach_ = false;
};

}  // namespace

CellGrid<bool> ReachedPastRocks(const World& world) { return RockRelaxation(world).Run(); }

}  // namespace gemrush
