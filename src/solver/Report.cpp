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
  std::string_view Heading;
};

constexpr Group Groups[] = {
    {Hindrance::WalledIn, "walled in, no way leads there:"},
    {Hindrance::ShutOffByRocks, "shut off by rocks that can no longer move:"},
    {Hindrance::None, "left, not reached in the search:"},
};

std::string ListLine(const Group& group, const std::vector<Leftover>& leftovers,
                     const std::vector<Hindrance>& hindrances) {
  std::string line(group.Heading);
  std::size_t total = 0;
  for (std::size_t index = 0; index < leftovers.size(); ++index) {
    if (hindrances[index] != group.Kind) continue;
    if (++total > ListedCells) continue;
    const Leftover& leftover = leftovers[index];
    line += total == 1 ? " " : ", ";
    line += std::string(leftover.Kind) + " (" + std::to_string(leftover.Cell.X) + ", " +
            std::to_string(leftover.Cell.Y) + ")";
  }
  if (total > ListedCells) line += " and " + std::to_string(total - ListedCells) + " more";
  return total == 0 ? std::string() : line;
}

}  // namespace

std::vector<std::string> DescribeLeftovers(const World& world) {
  const std::vector<Leftover> leftovers = LeftoversOf(world);
  const auto everReached = StepsFromPlayer(world, [&](CellPosition cell) { return CanEverStand(world, cell); });
  const auto reachedPastRocks = ReachedPastRocks(world);
  std::vector<Hindrance> hindrances;
  for (const Leftover& leftover : leftovers) {
    hindrances.push_back(everReached[leftover.Cell] == NoPath ? Hindrance::WalledIn
                         : !reachedPastRocks[leftover.Cell]   ? Hindrance::ShutOffByRocks
                                                              : Hindrance::None);
  }
  std::vector<std::string> lines;
  for (const Group& group : Groups) {
    if (std::string line = ListLine(group, leftovers, hindrances); !line.empty()) lines.push_back(std::move(line));
  }
  return lines;
}

}  // namespace gemrush
