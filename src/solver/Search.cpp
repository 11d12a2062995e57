#include "solver/Search.h"

#include <algorithm>
#include <array>
#include <optional>
#include <queue>

#include "cave/Distances.h"
#include "cave/Leftovers.h"
#include "cave/Reach.h"
#include "cave/RockBand.h"
#include "cave/Tally.h"
#include "solver/RocksSettled.h"
#include "solver/SpiritForecast.h"
#include "solver/StateFingerprint.h"
#include "solver/Targets.h"
#include "world/CellCodes.h"

namespace gemrush {

namespace {

// Costs in ticks. A pause is cheap so that waiting is tried before a detour.
constexpr std::int64_t StepCost = TicksPerStep;
constexpr std::int64_t WaitCost = 1;
// The spirit pass runs every fourth tick.
// Greedier than plain A*: a found way need not be the shortest.
constexpr std::int64_t GuideWeight = 2;
// A cell with no known way to a target is as good as one this many steps away.
constexpr std::int64_t NoPathSteps = 1000;
// Progress only counts when the player can make this many further moves alive.
constexpr int SurvivalMoves = 2;
// A move that lets rocks come to rest across the way to something left is put off by
// this many ticks, once no move that leaves the ways open made progress: a pushed
// rock or a later fall may open the way again.
constexpr std::int64_t SealCost = 100 * StepCost;

constexpr std::size_t NoParent = static_cast<std::size_t>(-1);

// What a position promises: what is left, and which cages the spirits will open.
struct Outlook {
  Tally Counts;
  CageForecast Cages;
};

Outlook OutlookOf(const World& world) { return {TallyOf(world), ForecastCages(world)}; }

struct Node {
  std::optional<HeadlessGame> Game;  // dropped once its moves have been tried
  std::size_t Parent = NoParent;
  PlayedMove Via;
  std::int64_t Cost = 0;
  Outlook Prospect;
  // Diamonds and keys within walking reach once the rocks have come to rest.
  int Open = 0;
  // A progress that was put off; taken when its turn comes.
  bool Gain = false;
  bool Collected = false;
};

struct Entry {
  std::int64_t Priority;
  std::int64_t Cost;
  std::size_t Node;
  // Lowest priority first; among equals the one further on, then the older.
  bool operator<(const Entry& other) const {
    if (Priority != other.Priority) return Priority > other.Priority;
    if (Cost != other.Cost) return Cost < other.Cost;
    return Node > other.Node;
  }
};

CellPosition PlayerPosition(const World& world) { return {world.PlayerX, world.PlayerY}; }

bool Holds(const World& world, CellPosition cell, char code) { return world.Cell(cell.X, cell.Y) == code; }

bool IsUnderRock(const World& world) { return Rocks.Contains(world.Cell(world.PlayerX, world.PlayerY - 1)); }

// Whether a rock stands where the cell the player just left was holding it up: above
// it, or beside it or above that, from where it may roll into the emptied cell.
bool LeftRocksUnheld(const World& parent, const World& world) {
  const CellPosition left = PlayerPosition(parent);
  if (left == PlayerPosition(world)) return false;
  for (const CellPosition offset :
       {CellPosition{0, -1}, CellPosition{-1, -1}, CellPosition{1, -1}, CellPosition{-1, 0}, CellPosition{1, 0}}) {
    if (Rocks.Contains(world.Cell(left.X + offset.X, left.Y + offset.Y))) return true;
  }
  return false;
}

// What the rocks shut off, indexed by the rule of steps under rocks.
std::array<std::set<CellPosition>, 2> BlockedBy(const World& world) {
  return {BlockedLeftovers(world, StepsUnderRocks::Allowed), BlockedLeftovers(world, StepsUnderRocks::Guarded)};
}

bool Survives(const HeadlessGame& game, int moves) {
  for (Move move : AllMoves) {
    if (RunsIntoWall(game.State(), move)) continue;
    HeadlessGame next = game;
    PlayMove(next, move);
    if (IsDoomed(next)) continue;
    if (moves == 1 || Survives(next, moves - 1)) return true;
  }
  return false;
}

// A cave just after a move, and the same cave once its rocks under way have come to
// rest: settling takes up to two falls through the level's height, so it is done at
// most once a move, and only when asked for.
struct AtRest {
  const World& Moving;
  std::optional<World> Settled;

  const World& Cave() {
    if (!Settled) Settled = WithRocksSettled(Moving);
    return *Settled;
  }
};

// What becomes of a move that lets rocks come to rest across the way to something
// left: nothing (nearest first), or it is refused or put off (lowest first).
enum class Seals { Ignored, Refused, PutOff };

class Search {
 public:
  Search(const SearchStart& start, SolverBudget& budget, Seals seals)
      : start_(start),
        budget_(budget),
        seals_(seals),
        wanted_{start.Excluded, start.Focus},
        blockedBefore_(BlockedBy(WithRocksSettled(start.Game.State()))),
        steps_(StepsToGuideTargets()) {}

  SearchResult Run() {
    visited_.insert(StateFingerprint(start_.Game.State()));
    const World& world = start_.Game.State();
    const int open = seals_ == Seals::Ignored ? 0 : OpenLeftovers(WithRocksSettled(world));
    Store(Node{start_.Game, NoParent, {}, 0, OutlookOf(world), open});
    std::int64_t explored = 0;
    while (!frontier_.empty()) {
      if (!budget_.Explore()) return Stopped(SearchStop::BudgetSpent);
      if (++explored > start_.Patience) return Stopped(SearchStop::OutOfPatience);
      const std::size_t index = frontier_.top().Node;
      frontier_.pop();
      HeadlessGame game = std::move(*nodes_[index].Game);
      nodes_[index].Game.reset();
      --stored_;
      auto progress = nodes_[index].Gain ? TakeIfLivable(std::move(game), index) : TryMoves(game, index);
      if (progress) return {SearchStop::Found, std::move(progress), {}};
    }
    return Stopped(SearchStop::Exhausted);
  }

 private:
  bool IsWanted(CellPosition cell) const { return wanted_(cell); }

  CellGrid<int> StepsToGuideTargets() const {
    const World& world = start_.Game.State();
    const std::vector<CellPosition> targets = GuideTargets(world, wanted_);
    if (start_.Order == DigOrder::LowestFirst) return StepsToTargets(world, targets, LowestFirstHeadStart(targets));
    return StepsToTargets(world, targets);
  }

  SearchResult Stopped(SearchStop stop) { return {stop, std::nullopt, std::move(troubled_)}; }

  std::optional<Progress> TryMoves(const HeadlessGame& game, std::size_t index) {
    // Copies: storing a node may move the others.
    const Outlook before = nodes_[index].Prospect;
    const int openBefore = nodes_[index].Open;
    for (Move move : AllMoves) {
      if (RunsIntoWall(game.State(), move)) continue;
      HeadlessGame next = game;
      const PlayedMove played = PlayMove(next, move);
      const World& world = next.State();
      const Tally counts = TallyAfter(before.Counts, world, played.OpenedSafesOrCage);
      const bool collected = IsCollected(before.Counts, counts);
      if (IsDoomed(next)) {
        if (collected) troubled_.insert(PlayerPosition(world));
        continue;
      }
      const std::uint64_t fingerprint = StateFingerprint(world);
      if (!visited_.insert(fingerprint).second || start_.DeadEnds.contains(fingerprint)) continue;
      if (next.Outcome() == RunOutcome::LevelComplete) return Reached(std::move(next), Leaf(index, played, collected));
      // A rock under way changes the spirits' ways only once it lands, maybe after
      // dropping out of the bottom and back in at the top: forecast from there.
      AtRest atRest{world, std::nullopt};
      Outlook after{counts, ForecastCages(RocksMoved(game.State(), world) ? atRest.Cave() : world)};
      if (ShutsOffMore(game.State(), atRest, collected) || LosesCage(world, before, after)) continue;
      const bool gain = Counts(world, before, after, collected);
      const int open = StillOpen(game.State(), atRest, openBefore, collected || played.OpenedSafesOrCage);
      const bool seals = seals_ != Seals::Ignored && open < openBefore - (collected ? 1 : 0);
      if (seals && seals_ == Seals::Refused) continue;
      if (gain && !seals) {
        if (auto progress = TakeIfLivable(std::move(next), Leaf(index, played, collected))) return progress;
        continue;
      }
      const std::int64_t cost =
          nodes_[index].Cost + (move == Move::Wait ? WaitCost : StepCost) + (seals ? SealCost : 0);
      Store(Node{std::move(next), index, played, cost, std::move(after), open, gain, collected});
    }
    return std::nullopt;
  }

  // The diamonds and keys within walking reach after a move: counted again only when
  // rocks moved or something was taken or opened, and only where seals matter.
  int StillOpen(const World& parent, AtRest& atRest, int openBefore, bool changed) const {
    const World& world = atRest.Moving;
    if (seals_ == Seals::Ignored) return openBefore;
    if (!changed && !RocksMoved(parent, world) && !LeftRocksUnheld(parent, world)) return openBefore;
    return OpenLeftovers(atRest.Cave());
  }

  // Rocks that shut off more than they did at the start are not undone by going on.
  // Only a rock that moved or is about to (a cell dug out under it), a step under a
  // rock or a ride on a transporter (which carries the player once) can shut anything
  // off: the cave is looked at once its rocks have come to rest. A player held under
  // rocks, whose every way on is a step down that brings a rock onto its head, is
  // shut off too; what it is shut off from is not lost for the level: only what it
  // took on the way in is named, as a gain it could not live through.
  bool ShutsOffMore(const World& parent, AtRest& atRest, bool collected) {
    const World& world = atRest.Moving;
    const bool rode = parent.StartX != world.StartX || parent.StartY != world.StartY;
    // Rocks that did not move in the whole move are at rest, unless the cell the
    // player left held one up: then there is nothing to settle.
    if (!rode && !IsUnderRock(world) && !RocksMoved(parent, world) && !LeftRocksUnheld(parent, world)) return false;
    const World& settled = atRest.Cave();
    if (!rode && !IsUnderRock(settled) && !RocksMoved(parent, settled)) return false;
    // The guarded reach never gets further than the hopeful one: when both saw the
    // same at the start and the guarded one sees nothing new, neither does the other.
    const bool held = !NewlyBlocked(settled, StepsUnderRocks::Guarded).empty();
    if (!held && BlockedBefore(StepsUnderRocks::Allowed) == BlockedBefore(StepsUnderRocks::Guarded)) return false;
    const std::vector<CellPosition> lost = NewlyBlocked(settled, StepsUnderRocks::Allowed);
    troubled_.insert(lost.begin(), lost.end());
    if (!lost.empty()) return true;
    if (held && collected) troubled_.insert(PlayerPosition(world));
    return held;
  }

  const std::set<CellPosition>& BlockedBefore(StepsUnderRocks downSteps) const {
    return blockedBefore_[static_cast<std::size_t>(downSteps)];
  }

  std::vector<CellPosition> NewlyBlocked(const World& world, StepsUnderRocks downSteps) const {
    const std::set<CellPosition> blocked = BlockedLeftovers(world, downSteps);
    const std::set<CellPosition>& before = BlockedBefore(downSteps);
    std::vector<CellPosition> newly;
    std::set_difference(blocked.begin(), blocked.end(), before.begin(), before.end(), std::back_inserter(newly));
    return newly;
  }

  // A cage that a spirit was headed for, still shut, that no spirit will reach now.
  bool LosesCage(const World& world, const Outlook& before, const Outlook& after) {
    for (const auto& [cage, moves] : before.Cages) {
      if (Holds(world, cage, Cage) && !after.Cages.contains(cage)) {
        troubled_.insert(cage);
        return true;
      }
    }
    return false;
  }

  // Whether this move made the progress the search is after: a wanted diamond or key
  // taken, a wanted cage opened, or a spirit set on its way into a wanted cage.
  bool Counts(const World& world, const Outlook& before, const Outlook& after, bool collected) const {
    if (collected && IsWanted(PlayerPosition(world))) return true;
    for (const auto& [cage, moves] : before.Cages) {
      if (!Holds(world, cage, Cage) && IsWanted(cage)) return true;
    }
    for (const auto& [cage, moves] : after.Cages) {
      if (!before.Cages.contains(cage) && IsWanted(cage)) return true;
    }
    return start_.Focus.empty() && !collected && after.Counts.Cages < before.Counts.Cages;
  }

  // The progress made by the move into node `index`, and the moves that led there.
  Progress Reached(HeadlessGame game, std::size_t index) const {
    std::vector<PlayedMove> moves;
    for (std::size_t node = index; nodes_[node].Parent != NoParent; node = nodes_[node].Parent) {
      moves.push_back(nodes_[node].Via);
    }
    std::reverse(moves.begin(), moves.end());
    const CellPosition where = nodes_[index].Collected ? PlayerPosition(game.State()) : CellPosition{};
    return Progress{std::move(game), std::move(moves), where};
  }

  // Ticks to the nearest wanted target or to the next cage a spirit will open.
  std::int64_t Guide(const Node& node) const {
    const int steps = steps_[PlayerPosition(node.Game->State())];
    std::int64_t guide = (steps == NoPath ? NoPathSteps : steps) * StepCost;
    for (const auto& [cage, moves] : node.Prospect.Cages) {
      if (IsWanted(cage)) guide = std::min<std::int64_t>(guide, moves * TicksPerSpiritMove);
    }
    return guide;
  }

  // Keeps a node and queues it to be explored.
  void Store(Node node) {
    if (stored_ >= budget_.Limits().MaxStoredStates) return;
    frontier_.push(Entry{node.Cost + GuideWeight * Guide(node), node.Cost, nodes_.size()});
    nodes_.push_back(std::move(node));
    ++stored_;
  }

  // Keeps the last move of a way, never to be explored, so that the way can be read
  // back from it; returns its index.
  std::size_t Leaf(std::size_t parent, PlayedMove played, bool collected) {
    nodes_.push_back(Node{std::nullopt, parent, played, 0, {}, 0, false, collected});
    return nodes_.size() - 1;
  }

  // The progress made by the move into node `index`, if the player lives on after it;
  // a diamond or key it took that cannot be lived through is troubled.
  std::optional<Progress> TakeIfLivable(HeadlessGame game, std::size_t index) {
    if (Survives(game, SurvivalMoves)) return Reached(std::move(game), index);
    if (nodes_[index].Collected) troubled_.insert(PlayerPosition(game.State()));
    return std::nullopt;
  }

  const SearchStart& start_;
  SolverBudget& budget_;
  const Seals seals_;
  const Wanted wanted_;
  // What the rocks shut off at the start, as each rule of steps under rocks sees it.
  const std::array<std::set<CellPosition>, 2> blockedBefore_;
  const CellGrid<int> steps_;
  std::vector<Node> nodes_;
  std::priority_queue<Entry> frontier_;
  std::unordered_set<std::uint64_t> visited_;
  std::set<CellPosition> troubled_;
  std::size_t stored_ = 0;
};

}  // namespace

SearchResult FindProgress(const SearchStart& start, SolverBudget& budget) {
  if (start.Order == DigOrder::NearestFirst) return Search(start, budget, Seals::Ignored).Run();
  SearchResult careful = Search(start, budget, Seals::Refused).Run();
  if (careful.Reached || careful.Stop == SearchStop::BudgetSpent) return careful;
  return Search(start, budget, Seals::PutOff).Run();
}

}  // namespace gemrush
