#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>

#include "solver/Progress.h"

namespace gemrush {

// How far the autoplayer may go before it gives up.
struct SolverLimits {
  // Positions explored in all. This, not the clock, is what ends a search, so the
  // same level and budget give the same script however busy the machine is.
  std::int64_t MaxPositions = 500'000;
  // An outer bound on wall-clock time, for a caller that must not wait longer; when
  // it is what ends the search, the outcome depends on the machine.
  std::optional<double> TimeLimitSeconds;
  // Positions kept waiting to be explored in one search, each a copy of the game.
  std::size_t MaxStoredStates = 20'000;
  // Positions explored in search of the next progress before the autoplayer takes
  // back its last one instead.
  std::int64_t Patience = 4'000;
  // Set from another thread to stop the search, as the window's Cancel does.
  const std::atomic<bool>* StopRequested = nullptr;
  // Told the figures at every explored position, for a display of the caller's own.
  std::function<void(const ProgressFigures&)> Watch;
};

// The autoplayer's counters and clock, and what the progress display shows of them.
class SolverBudget {
 public:
  SolverBudget(const SolverLimits& limits, SolverProgress& progress, int diamondsAtStart);

  const SolverLimits& Limits() const { return limits_; }
  // What the progress display tells next.
  void Describe(int diamondsLeft, std::int64_t takenBack);
  // Counts one position about to be explored; false, counting nothing, once the
  // budget or the round is spent.
  bool Explore();
  bool IsSpent() const;
  // Whether the caller asked the search to stop.
  bool WasCancelled() const { return IsStopped(); }
  // Gives the next round of the search, named for the progress display, at most this
  // many positions.
  void StartRound(std::string_view name, std::int64_t positions);
  // Why the search stopped, once the budget is spent.
  std::string SpentReason() const;
  std::int64_t StatesExplored() const { return explored_; }
  double ElapsedSeconds() const;

 private:
  using Clock = std::chrono::steady_clock;
  bool PositionsSpent() const { return explored_ >= limits_.MaxPositions; }
  bool TimeIsUp() const;
  bool IsStopped() const { return limits_.StopRequested && limits_.StopRequested->load(); }

  SolverLimits limits_;
  SolverProgress& progress_;
  Clock::time_point started_ = Clock::now();
  std::int64_t explored_ = 0;
  std::int64_t roundEnd_ = std::numeric_limits<std::int64_t>::max();
  ProgressFigures figures_;
};

}  // namespace gemrush
