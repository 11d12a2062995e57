#pragma once

#include <optional>
#include <ostream>
#include <string>

#include "cli/ArgumentReader.h"
#include "solver/Solver.h"

namespace gemrush {

// The autoplayer's limits on the command line, --positions N and --time-limit SECONDS:
// true when `option` was one of them and its value was good, false when it is another
// option, nothing (the mistake reported) for a bad value.
std::optional<bool> ReadSolverLimit(ArgumentReader& reader, const std::string& option, SolverLimits& limits);

// The progress display on a terminal redraws one line; anywhere else it writes lines.
ProgressStyle ProgressStyleFor(const std::ostream& err);

}  // namespace gemrush
