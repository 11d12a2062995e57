#include "cave/Reach.h"

#include <array>
#include <queue>
#include <vector>

#include "cave/Distances.h"
#include "world/CellCodes.h"

namespace gemrush {

namespace {

// The cells a resting rock at (0, 0) looks at to tell whether it can be made to
// move: below it (to fall, and on through the next), beside it (to be pushed from
// one side into the other), and below those (to roll).
constexpr std::array<CellPosition, 6> RockLooksAt = {{{0, 1}, {0, 2}, {-1, 0}, {1, 0}, {-1, 1}, {1, 1}}};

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
  RockRelaxation(const World& world, StepsUnderRocks downSteps)
      : world_(world), start_{world.PlayerX, world.PlayerY}, guarded_(downSteps == StepsUnderRocks::Guarded) {}

  CellGrid<bool> Run() {
    for (CellPosition rock : CellsHolding(world_, RockAtRest)) TryToFree(rock);
    for (const Arrival& arrival : ArrivalsAt(world_, start_)) Reach(arrival.Landing, arrival.InWall);
    while (!queue_.empty()) {
      const CellPosition cell = queue_.front();
      queue_.pop();
      if (IsTransporter(CodeAt(cell)) && cell != start_) {
        for (const Arrival& ride : RidesFrom(world_, cell)) Reach(ride.Landing, ride.InWall);
      }
      for (Direction step : SideSteps) {
        if (step == Direction::Down && IsUnderHeldRock(cell)) {
          stepDownWaits_[Above(cell)] = true;  // taken once the rock can leave
          continue;
        }
        Reach(Beside(cell, step), false, step == Direction::Up);
      }
    }
    return std::move(reached_);
  }

 private:
  static CellPosition Above(CellPosition cell) { return {cell.X, cell.Y - 1}; }
  static CellPosition Below(CellPosition cell) { return {cell.X, cell.Y + 1}; }

  char CodeAt(CellPosition cell) const { return world_.Cell(cell.X, cell.Y); }

  // A rock that gets away only by falling lands in the cell below it: the player can
  // then come up into its place only if it falls on through that cell.
  bool CanStand(CellPosition cell, bool fromBelow) const {
    switch (CodeAt(cell)) {
      case RockAtRest:
        return movable_[cell] &&
               (!fromBelow || !guarded_ || movesAside_[cell] || FallsThrough(cell) || IsPushedOnceFallen(cell));
      case Safe: return keyInReach_;
      default: return CanEverStand(world_, cell);
    }
  }

  bool IsReached(CellPosition cell) const { return IsInPlayerArea(world_, cell) && reached_[cell]; }
  // The player leaves every cell it passes empty.
  bool IsClearable(CellPosition cell) const { return CodeAt(cell) == Space || IsReached(cell); }

  void Reach(CellPosition cell, bool standsAnywhere, bool fromBelow = false) {
    if (!IsInPlayerArea(world_, cell) || reached_[cell]) return;
    if (!standsAnywhere && !CanStand(cell, fromBelow)) {
      // the way leads here: once the cell gives way, it is reached
      (fromBelow ? knockedFromBelow_ : knocked_)[cell] = true;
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

  bool IsPushed(CellPosition rock) const {
    const int x = rock.X;
    const int y = rock.Y;
    return (IsReached({x + 1, y}) && HasRoom({x - 1, y})) || (IsReached({x - 1, y}) && HasRoom({x + 1, y}));
  }

  // Whether a rock can be pushed or roll into the cell. Guarded, a cell under a
  // resting rock has no room: cleared, it takes that rock first.
  bool HasRoom(CellPosition cell) const { return guarded_ ? StaysClear(cell) : IsClearable(cell); }

  // Whether the rock, once the player has stepped aside from the cell below it, falls
  // into that cell and on through the next.
  bool FallsThrough(CellPosition rock) const {
    const CellPosition landing = Below(rock);
    return IsSteppedAside(landing) && IsClearable(Below(landing));
  }

  bool IsSteppedAside(CellPosition cell) const {
    return IsReached({cell.X - 1, cell.Y}) || IsReached({cell.X + 1, cell.Y});
  }

  // A cleared cell under a resting rock does not stay clear: the rock drops into it.
  bool StaysClear(CellPosition cell) const { return IsClearable(cell) && CodeAt(Above(cell)) != RockAtRest; }

  // Whether the rock, fallen into the cell below it, can be pushed on from there.
  bool IsPushedOnceFallen(CellPosition rock) const { return IsPushed(Below(rock)); }

  // Whether a rock at `rock` rolls off what lies below it to a side where the cell
  // beside it and the one below that pass `isClear`.
  template <typename IsClear>
  bool RollsOff(CellPosition rock, IsClear isClear) const {
    const char base = CodeAt(Below(rock));
    const auto clearSide = [&](int side) {
      return isClear(CellPosition{rock.X + side, rock.Y}) && isClear(CellPosition{rock.X + side, rock.Y + 1});
    };
    return (RollBaseLeft.Contains(base) && clearSide(-1)) || (RollBaseRight.Contains(base) && clearSide(+1));
  }

  // Whether the rock over a cell can get off the player's head other than by falling
  // into the cell and staying there: pushed or rolled aside, or fallen (once the
  // player has stepped aside) and then pushed on, or on through an empty cell below,
  // or off the cell below past empty cells. A cell the player could clear beside the
  // one below would lead there by a side, so only empty ones count.
  bool CanLeaveHead(CellPosition rock) const {
    if (movesAside_[rock] || IsPushedOnceFallen(rock)) return true;
    const CellPosition landing = Below(rock);
    // The rock falls only once the player has stepped aside.
    if (!IsSteppedAside(landing)) return false;
    if (CodeAt(Below(landing)) == Space) return true;
    return RollsOff(landing,
                    [&](CellPosition cell) { return cell.Y == landing.Y ? StaysClear(cell) : CodeAt(cell) == Space; });
  }

  bool IsUnderHeldRock(CellPosition cell) const {
    const CellPosition above = Above(cell);
    return guarded_ && CodeAt(above) == RockAtRest && !CanLeaveHead(above);
  }

  void TryToFree(CellPosition rock) {
    if (CodeAt(rock) != RockAtRest) return;
    const auto hasRoom = [&](CellPosition cell) { return HasRoom(cell); };
    if (!movesAside_[rock] && (IsPushed(rock) || RollsOff(rock, hasRoom))) movesAside_[rock] = true;
    if (!movable_[rock] && (movesAside_[rock] || IsClearable(Below(rock)))) movable_[rock] = true;
    if (stepDownWaits_[rock] && CanLeaveHead(rock)) {
      stepDownWaits_[rock] = false;
      Reach(Below(Below(rock)), false);
    }
    if (movable_[rock]) GiveWay(rock);
  }

  void GiveWay(CellPosition cell) {
    if (!IsInPlayerArea(world_, cell)) return;
    if (knocked_[cell]) Reach(cell, false);
    if (knockedFromBelow_[cell]) Reach(cell, false, true);
  }

  const World& world_;
  const CellPosition start_;
  const bool guarded_;
  std::queue<CellPosition> queue_;
  CellGrid<bool> reached_{false};
  CellGrid<bool> knocked_{false};
  CellGrid<bool> knockedFromBelow_{false};
  CellGrid<bool> movable_{false};
  // Rocks that can be pushed or rolled aside, not only dropped.
  CellGrid<bool> movesAside_{false};
  // Rocks over a reached cell whose step down waits for them to leave.
  CellGrid<bool> stepDownWaits_{false};
  bool keyInReach_ = false;
};

}  // namespace

CellGrid<bool> ReachedPastRocks(const World& world, StepsUnderRocks downSteps) {
  return RockRelaxation(world, downSteps).Run();
}

}  // namespace gemrush
