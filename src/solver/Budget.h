#pragma once

#include <chrono>
#include <cstdint>
#include <ostream>

namespace gemrush {

// How far the autoplayer may go before it gives up.
struct SolverLimits {
  double TimeLimitSeconds = 60;
  // Positions kept waiting to be explored in one search, each a copy of the game.
  std::size_t MaxStoredStates = 20'000;
  // Positions explored in search of the next progress before the autoplayer takes
  // back its last one instead.
  std::int64_t Patience = 4'000;
};

// The autoplayer's clock and counters; a line of progress goes to the stream every
// few seconds so that a long search shows it is alive.
class SolverBudget {
 public:
  SolverBudget(const SolverLimits& limits, std::ostream& progress);

  const SolverLimits& Limits() const { return limits_; }
  // What the next progress line tells.
  void Describe(int diamondsLeft, std::size_t progressMade, std::int64_t backtracks);
  // Counts one explored position; false once the time is up.
  bool Explore();
  bool TimeIsUp() const;
  std::int64_t StatesExplored() const { return explored_; }
  double ElapsedSeconds() const;

 private:
  using Clock = std::chrono::steady_clock;
  void ReportProgress();

  SolverLimits limits_;
  std::ostream& progress_;
  Clock::time_point started_ = Clock::now();
  Clock::time_point lastReport_ = started_;
  std::int64_t explored_ = 0;
  int diamondsLeft_ = 0;
  std::size_t progressMade_ = 0;
  std::int64_t backtracks_ = 0;
};

}  // namespace gemrush
