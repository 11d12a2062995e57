/*
 * Finds positions that lose something a level needs for good by replaying seeded walks in a
 * headless game. After each step the cave is settled and LostForGood is compared with the step
 * before; the first new loss ends the walk and is recorded, UnseenCulprits deciding whether rocks
 * landing out of view caused it, and Record merging repeats.
 */
#include "solver/TrapScan.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <random>
#include <utility>

#include "cave/Distances.h"
#include "cave/Leftovers.h"
#include "solver/Moves.h"
#include "world/CellCodes.h"
#include "world/Geometry.h"
#include "world/TileNames.h"

namespace gemrush {

namespace {

// Halves rounded down: a 9 x 7 view reaches 4 columns and 3 rows either side of the player.
constexpr int ViewReachX = ViewColumns / 2;
constexpr int ViewReachY = ViewRows / 2;
constexpr std::array<Move, 4> Steps = {Move::Left, Move::Up, Move::Right, Move::Down};

bool InView(const World& world, CellPosition cell) {
  return std::abs(cell.X - world.PlayerX) <= ViewReachX && std::abs(cell.Y - world.PlayerY) <= ViewReachY;
}

// The cave with every falling rock left out: a rock on its way down a shaft does
// not close it, and where it lands is judged once it has landed.
World Settled(const World& world) {
  World settled = world;
  for (int y = ActiveBandTop; y <= std::min(world.MapHeight + 1, LastRow); ++y) {
    for (int x = FirstColumn; x <= std::min(world.MapWidth + 1, LastColumn); ++x) {
      // Rocks starting or in free fall become space; rocks at rest stay.
      if (settled.Map[y][x] == RockStarting || settled.Map[y][x] == RockFreeFall) settled.Map[y][x] = Space;
    }
  }
  return settled;
}

class Walker {
 public:
  // Kept in thousandths: 0.8 becomes 800, so draws 0 to 799 out of 0..999 head for a leftover.
  Walker(std::uint64_t seed, double headingShare)
      : random_(seed), headingPermille_(static_cast<std::uint64_t>(headingShare * 1000)) {}

  // A step towards the nearest leftover, or now and then one at random.
  Move Choose(const World& world) {
    if (random_() % 1000 < headingPermille_) {
      if (const auto heading = TowardsLeftover(world)) return *heading;
    }
    return AnyStep(world);
  }

 private:
  std::optional<Move> TowardsLeftover(const World& world) {
    std::vector<CellPosition> targets;
    for (const Leftover& leftover : LeftoversOf(world)) targets.push_back(leftover.Cell);
    const CellGrid<int> steps = StepsToTargets(world, targets);
    std::vector<Move> best;
    int fewest = NoPath;
    for (const Move move : Steps) {
      const int value = steps[Beside({world.PlayerX, world.PlayerY}, MoveDirection(move))];
      // Every neighbour with the fewest steps is kept and one is drawn: values 5, 3, 3, NoPath for
      // Left, Up, Right, Down leave Up and Right; NoPath never enters, and with nothing left the
      // caller steps at random.
      if (value < fewest) best.clear();
      if (value <= fewest && value != NoPath) {
        fewest = value;
        best.push_back(move);
      }
    }
    if (best.empty()) return std::nullopt;
    return best[random_() % best.size()];
  }

  Move AnyStep(const World& world) {
    std::vector<Move> open;
    for (const Move move : Steps) {
      if (!RunsIntoWall(world, move)) open.push_back(move);
    }
    return open.empty() ? Move::Wait : open[random_() % open.size()];
  }

  std::mt19937_64 random_;
  std::uint64_t headingPermille_;
};

// Rocks that came to rest out of view since the last look, and whether without
// them the new losses would not have happened.
std::pair<std::set<CellPosition>, bool> UnseenCulprits(const World& before, const World& now,
                                                       const std::set<CellPosition>& newlyLost) {
  std::set<CellPosition> culprits;
  for (int y = ActiveBandTop; y <= std::min(now.MapHeight + 1, LastRow); ++y) {
    for (int x = FirstColumn; x <= std::min(now.MapWidth + 1, LastColumn); ++x) {
      // A culprit is a rock newly at rest outside the view box around the player's present cell.
      if (now.Map[y][x] == RockAtRest && before.Map[y][x] != RockAtRest && !InView(now, {x, y})) {
        culprits.insert({x, y});
      }
    }
  }
  if (culprits.empty()) return {culprits, false};
  World without = now;
  // Unseen only when removing every culprit gives back all newly lost cells; one cell still lost
  // without them makes the loss count as seen.
  for (const CellPosition cell : culprits) without.Map[cell.Y][cell.X] = Space;
  const std::set<CellPosition> lostWithout = LostForGood(without);
  const bool unseen =
      std::none_of(newlyLost.begin(), newlyLost.end(), [&](CellPosition cell) { return lostWithout.contains(cell); });
  return {culprits, unseen};
}

std::vector<std::string> CaveOf(const World& world) {
  std::vector<std::string> rows;
  for (int y = FirstRow + 1; y <= std::min(world.MapHeight, LastRow); ++y) {
    std::string row;
    for (int x = FirstColumn; x <= std::min(world.MapWidth, LastColumn); ++x) {
      row += world.IsPlayerAt(x, y) ? 'P' : world.Map[y][x];
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

void Record(TrapScanReport& report, Trap trap) {
  // Same lost cells and same visibility make one trap; the first keeps its walk, step, keys and
  // cave, and later ones only raise Times.
  const auto same = std::find_if(report.Traps.begin(), report.Traps.end(), [&](const Trap& known) {
    return known.Lost == trap.Lost && known.Visible == trap.Visible;
  });
  if (same == report.Traps.end()) {
    report.Traps.push_back(std::move(trap));
  } else {
    ++same->Times;
  }
}

// Plays out a death that the last step has set going, then resumes.
void ResumeAfterDeath(HeadlessGame& game) {
  // Ticks with no keys until the death is over or a step's worth of ticks has passed; Resume
  // follows either way.
  for (int tick = 0; tick < TicksPerStep && game.Outcome() == RunOutcome::Running; ++tick) game.Tick({});
  game.Resume();
}

}  // namespace

// The cave with the player standing at `cell`. A rock in the player's own cell (one
// that came to rest on the start while the player was away) goes with the first
// step out of it.
World StandingAt(const World& world, CellPosition cell) {
  World standing = world;
  if (standing.Cell(world.PlayerX, world.PlayerY) == PlayerCell) standing.SetCell(world.PlayerX, world.PlayerY, Space);
  standing.PlayerX = cell.X;
  standing.PlayerY = cell.Y;
  // A rock in the new cell is removed, so a rock that came to rest on the player is judged as
  // stepped out of.
  if (Rocks.Contains(standing.Cell(cell.X, cell.Y))) standing.SetCell(cell.X, cell.Y, Space);
  return standing;
}

std::set<CellPosition> LostForGood(const World& world) {
  std::set<CellPosition> lost = BlockedLeftovers(StandingAt(world, {world.PlayerX, world.PlayerY}));
  // Standing at the start, the second search would repeat the first, so it is skipped; otherwise
  // only what is lost from the start too is kept, as a leftover reachable from there costs a life
  // at most.
  if (lost.empty() || world.IsPlayerAt(world.StartX, world.StartY)) return lost;
  const std::set<CellPosition> fromStart = BlockedLeftovers(StandingAt(world, {world.StartX, world.StartY}));
  std::erase_if(lost, [&](CellPosition cell) { return !fromStart.contains(cell); });
  return lost;
}

bool HasUnseenTrap(const TrapScanReport& report) {
  return std::any_of(report.Traps.begin(), report.Traps.end(), [](const Trap& trap) { return !trap.Visible; });
}

TrapScanReport ScanForTraps(const LevelSource& source, const TrapScanSettings& settings) {
  TrapScanReport report;
  for (int walk = 1; walk <= settings.Walks; ++walk) {
    // Seeds depend only on the settings and the walk number, so reports repeat: Seed 1, walk 3
    // gives 1000006.
    Walker walker(settings.Seed * 1000003 + static_cast<std::uint64_t>(walk), settings.HeadingShare);
    HeadlessGame game;
    if (!game.Load(source)) return report;
    World before = Settled(game.State());
    std::set<CellPosition> lost = LostForGood(before);
    // Lost from the very first position: recorded as a seen trap at step 0, and the walk goes no
    // further.
    if (!lost.empty()) {
      Record(report, Trap{lost, true, {}, walk, 0, 0, {}, {}});
      continue;
    }
    std::vector<PlayedMove> moves;
    int deaths = 0;
    for (int step = 1; step <= settings.StepsPerWalk; ++step) {
      moves.push_back(PlayMove(game, walker.Choose(game.State())));
      ++report.Steps;
      if (game.Outcome() == RunOutcome::LevelComplete) {
        ++report.Completions;
        break;
      }
      if (IsDoomed(game)) {
        ++deaths;
        ++report.Deaths;
        ResumeAfterDeath(game);
      }
      World now = Settled(game.State());
      std::set<CellPosition> lostNow = LostForGood(now);
      std::set<CellPosition> newlyLost;
      // Both sets are ordered, as set_difference needs; only cells lost since the last step count.
      std::set_difference(lostNow.begin(), lostNow.end(), lost.begin(), lost.end(),
                          std::inserter(newlyLost, newlyLost.end()));
      if (!newlyLost.empty()) {
        auto [culprits, unseen] = UnseenCulprits(before, now, newlyLost);
        // The full lost set is kept, culprits only when unseen, and the cave as the game shows it,
        // falling rocks included.
        Record(report, Trap{std::move(lostNow), !unseen, unseen ? std::move(culprits) : std::set<CellPosition>{}, walk,
                            step, deaths, ScriptOf(moves), CaveOf(game.State())});
        break;
      }
      before = std::move(now);
      lost = std::move(lostNow);
    }
  }
  return report;
}

}  // namespace gemrush
