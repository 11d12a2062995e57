#include "solver/Reach.h"

#include <vector>

#include "world/CellCodes.h"

namespace gemrush {

namespace {

std::vector<CellPosition> CellsHolding(const World& world, char code) {
  std::vector<CellPosition> cells;
  for (int y = LevelTop; y <= world.MapHeight - LevelBottomMargin; ++y) {
    for (int x = LevelLeft; x <= world.MapWidth; ++x) {
      if (world.Cell(x, y) == code) cells.push_back({x, y});
    }
  }
  return cells;
}

class RockRelaxation {
 public:
  explicit RockRelaxation(const World& world)
      : world_(world), rocks_(CellsHolding(world, RockAtRest)), keys_(CellsHolding(world, Key)) {}

  CellGrid<int> Run() {
    for (;;) {
      CellGrid<int> steps = StepsFromPlayer(world_, [this](CellPosition cell) { return CanStand(cell); });
      if (!GiveWay(steps)) return steps;
    }
  }

 private:
  char CodeAt(int x, int y) const { return world_.Cell(x, y); }

  bool CanStand(CellPosition cell) const {
    switch (CodeAt(cell.X, cell.Y)) {
      case RockAtRest: return movable_[cell];
      case Safe: return keyInReach_;
      default: return CanEverStand(world_, cell);
    }
  }

  // Lets go of whatever the reached cells free; false when nothing more gives way.
  bool GiveWay(const CellGrid<int>& steps) {
    bool changed = false;
    auto reached = [&](int x, int y) { return IsInPlayerArea(world_, {x, y}) && steps[{x, y}] != NoPath; };
    // The player leaves every cell it passes empty.
    auto clearable = [&](int x, int y) { return CodeAt(x, y) == Space || reached(x, y); };
    if (!keyInReach_) {
      for (CellPosition key : keys_) keyInReach_ = keyInReach_ || reached(key.X, key.Y);
      changed = keyInReach_;
    }
    for (CellPosition rock : rocks_) {
      if (movable_[rock]) continue;
      const int x = rock.X;
      const int y = rock.Y;
      const char below = CodeAt(x, y + 1);
      const bool falls = clearable(x, y + 1);
      const bool pushed = (reached(x + 1, y) && clearable(x - 1, y)) || (reached(x - 1, y) && clearable(x + 1, y));
      const bool rolls = (RollBaseLeft.Contains(below) && clearable(x - 1, y) && clearable(x - 1, y + 1)) ||
                         (RollBaseRight.Contains(below) && clearable(x + 1, y) && clearable(x + 1, y + 1));
      if (falls || pushed || rolls) {
        movable_[rock] = true;
        changed = true;
      }
    }
    return changed;
  }

  const World& world_;
  const std::vector<CellPosition> rocks_;
  const std::vector<CellPosition> keys_;
  CellGrid<bool> movable_{false};
  bool keyInReach_ = false;
};

}  // namespace

CellGrid<int> StepsPastRocks(const World& world) { return RockRelaxation(world).Run(); }

}  // namespace gemrush
