#include "cli/SolverOptions.h"

#include <unistd.h>

#include <iostream>

namespace gemrush {

std::optional<bool> ReadSolverLimit(ArgumentReader& reader, const std::string& option, SolverLimits& limits) {
  if (option == "--time-limit") {
    const auto seconds = reader.Count(option);
    if (!seconds) return std::nullopt;
    if (*seconds == 0) return reader.Fail("--time-limit needs at least one second");
    limits.TimeLimitSeconds = static_cast<double>(*seconds);
    return true;
  }
  if (option == "--positions") {
    const auto positions = reader.Count(option);
    if (!positions) return std::nullopt;
    if (*positions == 0) return reader.Fail("--positions needs at least one position");
    limits.MaxPositions = *positions;
    return true;
  }
  return false;
}

// Only the process's own standard error can be a terminal; any other stream (a test's,
// say) gets plain lines, as a log or a pipe does.
ProgressStyle ProgressStyleFor(const std::ostream& err) {
  return &err == &std::cerr && ::isatty(STDERR_FILENO) == 1 ? ProgressStyle::InPlace : ProgressStyle::Lines;
}

}  // namespace gemrush
