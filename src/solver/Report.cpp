/*
 * Turns what a failed search left behind into report lines. Each leftover gets one hindrance:
 * walled in when no path from the player can ever reach it, shut off when it is reachable in
 * general but not past the rocks as they lie, and otherwise merely not reached. Lines follow the
 * order of the Groups table, with each group capped and ended by a tally line. Dead ends pass
 * through as one line each.
 */
#include "solver/Report.h"

#include "cave/Distances.h"
#include "cave/Leftovers.h"
#include "cave/Reach.h"

namespace gemrush {

namespace {

// A report names this many cells of one kind at most; a big level may leave hundreds.
constexpr std::size_t ListedCells = 12;

enum class Hindrance { WalledIn, ShutOffByRocks, None };

struct Group {
  Hindrance Kind;
  std::string_view Why;
};

// This order is the order of the groups in the report; Why follows each leftover's Kind text.
constexpr Group Groups[] = {
    {Hindrance::WalledIn, "walled in, no way leads there"},
    {Hindrance::ShutOffByRocks, "shut off by rocks that can no longer move"},
    {Hindrance::None, "not reached within the search's budget"},
};

ReportLine LineAt(std::string text, CellPosition cell) { return {std::move(text), FileCellOf(cell.X, cell.Y)}; }

void ListGroup(const Group& group, const std::vector<Leftover>& leftovers, const std::vector<Hindrance>& hindrances,
               std::vector<ReportLine>& lines) {
  std::size_t total = 0;
  for (std::size_t index = 0; index < leftovers.size(); ++index) {
    // hindrances runs parallel to leftovers, index for index.
    if (hindrances[index] != group.Kind) continue;
    // Counting goes on past the cap so that the tally is exact: 15 matches give 12 lines and then
    // "and 3 more".
    if (++total > ListedCells) continue;
    lines.push_back(LineAt(std::string(leftovers[index].Kind) + ", " + std::string(group.Why), leftovers[index].Cell));
  }
  if (total > ListedCells) {
    lines.push_back({"and " + std::to_string(total - ListedCells) + " more " + std::string(group.Why), std::nullopt});
  }
}

}  // namespace

std::vector<ReportLine> DescribeLeftovers(const World& world) {
  const std::vector<Leftover> leftovers = LeftoversOf(world);
  const auto everReached = StepsFromPlayer(world, [&](CellPosition cell) { return CanEverStand(world, cell); });
  const auto reachedPastRocks = ReachedPastRocks(world);
  std::vector<Hindrance> hindrances;
  for (const Leftover& leftover : leftovers) {
    // The walled-in test comes first, so a cell that fails both tests is reported only as walled
    // in.
    hindrances.push_back(everReached[leftover.Cell] == NoPath ? Hindrance::WalledIn
                         : !reachedPastRocks[leftover.Cell]   ? Hindrance::ShutOffByRocks
                                                              : Hindrance::None);
  }
  std::vector<ReportLine> lines;
  for (const Group& group : Groups) ListGroup(group, leftovers, hindrances, lines);
  return lines;
}

std::vector<ReportLine> DescribeDeadEnds(const std::vector<DeadEnd>& deadEnds) {
  std::vector<ReportLine> lines;
  for (const DeadEnd& deadEnd : deadEnds) lines.push_back(LineAt(deadEnd.Text, deadEnd.Cell));
  return lines;
}

}  // namespace gemrush
