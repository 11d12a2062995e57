#include "solver/Solver.h"

#include <array>
#include <optional>

#include "cave/DeadEnds.h"
#include "cave/Leftovers.h"
#include "solver/Report.h"
#include "solver/Search.h"
#include "solver/StateFingerprint.h"

namespace gemrush {

namespace {

// A search for one leftover that got stuck is given this share of the patience of
// an ordinary one: most of them fail, and they fail by running out of it.
constexpr std::int64_t RepairPatienceShare = 4;

// The dig orders tried in turn, a round each. Nearest first wins most caves within a
// few ten thousand positions and may spend this many; lowest first, which caves of
// loose rock need, has what is left of the budget.
constexpr std::array<DigOrder, 2> RoundOrders = {DigOrder::NearestFirst, DigOrder::LowestFirst};
constexpr std::int64_t NearestFirstPositions = 150'000;

std::string_view RoundName(DigOrder order) {
  return order == DigOrder::NearestFirst ? "nearest first" : "lowest first";
}

// One kept progress: the position after it and how it was reached from the one before.
struct Stage {
  HeadlessGame Game;
  std::vector<PlayedMove> Moves;
  CellPosition Where;
  // Progress tried from here that led nowhere.
  std::set<CellPosition> Excluded;
};

std::string AttemptLine(const HeadlessGame& best, const HeadlessGame& start, std::int64_t explored) {
  return "best attempt: " + std::to_string(best.State().DiamondsLeft) + " of " +
         std::to_string(start.State().DiamondsLeft) + " diamonds left after " + std::to_string(best.TicksRun()) +
         " ticks (" + std::to_string(explored) + " positions explored)";
}

// How one round of the search ended: the moves that win, or why it stopped.
struct RoundEnd {
  std::optional<std::vector<PlayedMove>> Moves;
  std::string Reason;
};

// One round: progress after progress in one dig order, with the position it got
// furthest in kept for the report.
class Attempt {
 public:
  Attempt(const HeadlessGame& start, DigOrder order, SolverBudget& budget, HeadlessGame& best)
      : start_(start), order_(order), budget_(budget), best_(best) {}

  RoundEnd Run() {
    stages_.push_back(Stage{start_, {}, {}, {}});
    for (;;) {
      Stage& top = stages_.back();
      budget_.Describe(top.Game.State().DiamondsLeft, backtracks_);
      SearchResult search = FindProgress(Start(top.Game, top.Excluded, NoFocus, budget_.Limits().Patience), budget_);
      if (search.Reached) {
        if (search.Reached->Game.Outcome() == RunOutcome::LevelComplete) return {AllMoves(search.Reached->Moves), {}};
        Keep(std::move(*search.Reached));
        continue;
      }
      if (search.Stop == SearchStop::BudgetSpent) return {std::nullopt, budget_.SpentReason()};
      deadEnds_.insert(StateFingerprint(top.Game.State()));
      if (stages_.size() == 1) return {std::nullopt, "every way on was tried"};
      ++backtracks_;
      if (!Repair(search.Troubled)) TakeBack();
    }
  }

 private:
  void Keep(Progress reached) {
    if (reached.Game.State().DiamondsLeft < best_.State().DiamondsLeft) best_ = reached.Game;
    stages_.push_back(Stage{std::move(reached.Game), std::move(reached.Moves), reached.Where, {}});
  }

  // Goes back one progress and forbids it there.
  void TakeBack() {
    const CellPosition where = stages_.back().Where;
    stages_.pop_back();
    stages_.back().Excluded.insert(where);
  }

  // The last progress may not be to blame: a leftover can be lost long before the
  // search runs dry. Looks for the latest kept position from which one of the lost
  // leftovers can still be taken, halving the range each time, and goes on from there
  // having taken it. False when none is found.
  bool Repair(std::set<CellPosition> lost) {
    if (lost.empty()) {
      for (const Leftover& leftover : LeftoversOf(stages_.back().Game.State())) lost.insert(leftover.Cell);
    }
    std::size_t low = 0;
    std::size_t high = stages_.size() - 1;  // the stage that failed; those above are unknown
    std::optional<std::pair<std::size_t, Progress>> latest;
    while (low < high) {
      const std::size_t middle = (low + high) / 2;
      const Stage& stage = stages_[middle];
      SearchResult search = FindProgress(
          Start(stage.Game, stage.Excluded, lost, budget_.Limits().Patience / RepairPatienceShare), budget_);
      if (search.Stop == SearchStop::BudgetSpent) return false;
      if (search.Reached) {
        latest.emplace(middle, std::move(*search.Reached));
        low = middle + 1;
      } else {
        high = middle;
      }
    }
    if (!latest) return false;
    stages_.resize(latest->first + 1);
    Keep(std::move(latest->second));
    return true;
  }

  SearchStart Start(const HeadlessGame& game, const std::set<CellPosition>& excluded,
                    const std::set<CellPosition>& focus, std::int64_t patience) const {
    return SearchStart{game, order_, excluded, focus, deadEnds_, patience};
  }

  std::vector<PlayedMove> AllMoves(const std::vector<PlayedMove>& lastMoves) const {
    std::vector<PlayedMove> moves;
    for (const Stage& stage : stages_) moves.insert(moves.end(), stage.Moves.begin(), stage.Moves.end());
    moves.insert(moves.end(), lastMoves.begin(), lastMoves.end());
    return moves;
  }

  const std::set<CellPosition> NoFocus;
  const HeadlessGame& start_;
  const DigOrder order_;
  SolverBudget& budget_;
  HeadlessGame& best_;
  std::vector<Stage> stages_;
  std::unordered_set<std::uint64_t> deadEnds_;
  std::int64_t backtracks_ = 0;
};

class Solver {
 public:
  Solver(const HeadlessGame& start, const SolverLimits& limits, std::ostream& progress, ProgressStyle style)
      : start_(start),
        progress_(progress, style),
        budget_(limits, progress_, start.State().DiamondsLeft),
        best_(start) {}

  SolverResult Run() {
    if (!start_.State().LevelReady) return Failure("the level was refused by its scan");
    // Nothing to search for: no way of playing gets these.
    if (const auto deadEnds = DeadEndsOf(start_.State()); !deadEnds.empty()) return NeverWon(deadEnds);
    if (AnyWalledIn(start_.State())) return Failure("part of what the level asks for is walled in");
    std::string reason;
    for (const DigOrder order : RoundOrders) {
      budget_.StartRound(RoundName(order),
                         order == DigOrder::NearestFirst ? NearestFirstPositions : budget_.Limits().MaxPositions);
      RoundEnd end = Attempt(start_, order, budget_, best_).Run();
      if (end.Moves) return Success(*end.Moves);
      reason = std::move(end.Reason);
      if (budget_.IsSpent()) break;
    }
    return Failure(reason);
  }

 private:
  SolverResult Success(const std::vector<PlayedMove>& moves) {
    SolverResult result = Finished();
    result.Script = ScriptOf(moves);
    result.Ticks = result.Script.Length();
    result.Found = PlayBack(start_, result.Script) == RunOutcome::LevelComplete;
    if (!result.Found) result.Report = {{"the script found did not complete the level when replayed", {}}};
    return result;
  }

  SolverResult Failure(const std::string& reason) {
    SolverResult result = Finished();
    result.Cancelled = budget_.WasCancelled();
    result.Report = {{"no winning key script found: " + reason, {}},
                     {AttemptLine(best_, start_, budget_.StatesExplored()), {}}};
    for (ReportLine& line : DescribeLeftovers(best_.State())) result.Report.push_back(std::move(line));
    return result;
  }

  SolverResult NeverWon(const std::vector<DeadEnd>& deadEnds) {
    SolverResult result = Finished();
    result.Report = {{"the level can never be won: it asks for what nothing in it can give", {}}};
    for (ReportLine& line : DescribeDeadEnds(deadEnds)) result.Report.push_back(std::move(line));
    return result;
  }

  SolverResult Finished() {
    // The caller's messages follow on the line the display took.
    progress_.Clear();
    SolverResult result;
    result.StatesExplored = budget_.StatesExplored();
    result.Seconds = budget_.ElapsedSeconds();
    return result;
  }

  const HeadlessGame& start_;
  SolverProgress progress_;
  SolverBudget budget_;
  HeadlessGame best_;
};

}  // namespace

SolverResult Solve(const HeadlessGame& start, const SolverLimits& limits, std::ostream& progress, ProgressStyle style) {
  return Solver(start, limits, progress, style).Run();
}

RunOutcome PlayBack(const HeadlessGame& start, const KeyScript& script) {
  HeadlessGame game = start;
  KeyScriptCursor cursor(script);
  const std::int64_t ticks = script.Length();
  for (std::int64_t tick = 0; tick < ticks; ++tick) {
    if (game.Tick(cursor.Next()) != RunOutcome::Running) break;
  }
  return game.Outcome();
}

}  // namespace gemrush
