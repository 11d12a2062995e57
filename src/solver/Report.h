#pragma once

#include <optional>
#include <string>
#include <vector>

#include "cave/DeadEnds.h"
#include "world/LevelProblem.h"
#include "world/World.h"

namespace gemrush {

// One line of the report of a failed search, with the place in the level's file it
// is about when it names one.
struct ReportLine {
  std::string Text;
  std::optional<FileCell> Cell;
  bool operator==(const ReportLine&) const = default;
};

// A line per leftover of `world` that no way leads to, the rocks shut off, or the
// search did not reach, at its place; a few of each kind, then how many more.
std::vector<ReportLine> DescribeLeftovers(const World& world);

// A line per dead end, at its place.
std::vector<ReportLine> DescribeDeadEnds(const std::vector<DeadEnd>& deadEnds);

}  // namespace gemrush
