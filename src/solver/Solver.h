#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "play/HeadlessGame.h"
#include "play/KeyScript.h"
#include "solver/Budget.h"
#include "solver/Progress.h"
#include "solver/Report.h"

namespace gemrush {

struct SolverResult {
  bool Found = false;
  KeyScript Script;        // when found: keys that complete the level
  std::int64_t Ticks = 0;  // when found: ticks up to and including the completing one
  std::int64_t StatesExplored = 0;
  double Seconds = 0;
  // When not found: why, then how far the best attempt got and what it left, or
  // what the level can never give up, at their places.
  std::vector<ReportLine> Report;
  // Whether the search was asked to stop before it ended.
  bool Cancelled = false;
};

// The autoplayer. Plays copies of `start` (a level just laid, no tick run) with the
// real tick: searches for the nearest progress it can survive, keeps it, and goes
// on from there; when no way on is found it takes the last progress back and tries
// another. A script it returns has been replayed from `start` to the level's end.
// Nothing but the limits' time bound depends on the clock: within the position
// budget, the same start and limits give the same result.
SolverResult Solve(const HeadlessGame& start, const SolverLimits& limits, std::ostream& progress,
                   ProgressStyle style = ProgressStyle::Lines);

// Plays the script back on a copy of `start` until the level ends or the script
// does; how the run ended.
RunOutcome PlayBack(const HeadlessGame& start, const KeyScript& script);

}  // namespace gemrush
