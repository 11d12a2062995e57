/*
 * Counts explored positions against the position budget, the optional time limit, the caller's
 * stop flag and a per-round cap. It passes the figures to the progress display and to Watch for
 * each position counted.
 */
#include "solver/Budget.h"

namespace gemrush {

SolverBudget::SolverBudget(const SolverLimits& limits, SolverProgress& progress, int diamondsAtStart)
    : limits_(limits), progress_(progress) {
  figures_.DiamondsInAll = diamondsAtStart;
}

void SolverBudget::Describe(int diamondsLeft, std::int64_t takenBack) {
  // For example, with 12 diamonds at the start and 5 left, 7 are collected.
  figures_.DiamondsCollected = figures_.DiamondsInAll - diamondsLeft;
  figures_.TakenBack = takenBack;
}

void SolverBudget::StartRound(std::string_view name, std::int64_t positions) {
  figures_.Round = name;
  // The round's end is an absolute count: with 1000 positions explored, a round of 300 ends at
  // 1300.
  roundEnd_ = explored_ + positions;
}

bool SolverBudget::Explore() {
  // A spent budget or round counts nothing and updates no display.
  if (IsSpent() || explored_ >= roundEnd_) return false;
  ++explored_;
  figures_.PositionsExplored = explored_;
  figures_.ElapsedSeconds = ElapsedSeconds();
  progress_.Update(figures_);
  if (limits_.Watch) limits_.Watch(figures_);
  return true;
}

bool SolverBudget::IsSpent() const { return PositionsSpent() || TimeIsUp() || IsStopped(); }

bool SolverBudget::TimeIsUp() const {
  // Without a time limit, time is never up.
  return limits_.TimeLimitSeconds && ElapsedSeconds() >= *limits_.TimeLimitSeconds;
}

std::string SolverBudget::SpentReason() const {
  // Cancellation is reported first, then the position budget, then the clock.
  if (IsStopped()) return "the search was cancelled";
  if (PositionsSpent()) return "the budget of " + std::to_string(limits_.MaxPositions) + " positions was spent";
  // The limit is shown in whole seconds, truncated.
  return "the time limit of " + std::to_string(static_cast<std::int64_t>(limits_.TimeLimitSeconds.value_or(0))) +
         " s ran out";
}

double SolverBudget::ElapsedSeconds() const { return std::chrono::duration<double>(Clock::now() - started_).count(); }

}  // namespace gemrush
