/*
 * Checks the laid-out level for starts, transporters and destinations that the game accepts but
 * that spoil play. LayoutOf gathers their file cells in one pass over the map. LayoutWarnings then
 * warns of a missing or repeated start and of a missing diamond, and WarnOfRank pairs each
 * transporter rank with its destinations.
 */
#include "checks/LayoutWarnings.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "world/CellCodes.h"

namespace gemrush {

namespace {

// Where the level holds each start, transporter and destination, in the scan's order.
struct Layout {
  std::vector<FileCell> Starts;
  // Sized TransporterCount + 1 so that a rank up to TransporterCount indexes its list directly.
  std::array<std::vector<FileCell>, TransporterCount + 1> Transporters;
  std::array<std::vector<FileCell>, TransporterCount + 1> Destinations;
};

Layout LayoutOf(const World& laid) {
  Layout layout;
  // Only cells within both the map and the grid's last row and column are read.
  for (int y = FirstRow; y <= std::min(laid.MapHeight, LastRow); ++y) {
    for (int x = FirstColumn; x <= std::min(laid.MapWidth, LastColumn); ++x) {
      const char code = laid.Map[y][x];
      if (code == PlayerCell) layout.Starts.push_back(FileCellOf(x, y));
      if (IsTransporter(code)) layout.Transporters[TransporterNumber(code)].push_back(FileCellOf(x, y));
      if (IsDestination(code)) layout.Destinations[DestinationNumber(code)].push_back(FileCellOf(x, y));
    }
  }
  return layout;
}

LevelProblem Warning(std::string text, std::optional<FileCell> cell = std::nullopt) {
  return {ProblemKind::Warning, std::move(text), cell};
}

// A transporter and its destination share a rank: "1" goes to "A", "2" to "B" ...
void WarnOfRank(const Layout& layout, int rank, std::vector<LevelProblem>& warnings) {
  // For rank 2 these give "2" and "B": the digit is '0' plus the rank, and the letter is 'A' plus
  // the rank less one.
  const std::string transporter(1, static_cast<char>('0' + rank));
  const std::string destination(1, static_cast<char>('A' + rank - 1));
  const auto& transporters = layout.Transporters[rank];
  const auto& destinations = layout.Destinations[rank];
  // With no destination, each transporter of the rank is warned of and the repeat check is
  // skipped; with neither, nothing is reported.
  if (destinations.empty()) {
    for (FileCell cell : transporters) {
      warnings.push_back(Warning("Transporter " + transporter + " has no destination " + destination, cell));
    }
    return;
  }
  if (transporters.empty()) {
    for (FileCell cell : destinations) {
      warnings.push_back(Warning("Destination " + destination + " has no transporter " + transporter, cell));
    }
    return;
  }
  // As with the start, the last one the scan finds is the one that counts.
  for (std::size_t earlier = 0; earlier + 1 < destinations.size(); ++earlier) {
    // Every destination but the last gets a warning, so two copies of a letter give one warning,
    // at the first.
    warnings.push_back(Warning(
        "Destination " + destination + " comes again later: transporter " + transporter + " goes to the last one",
        destinations[earlier]));
  }
}

}  // namespace

std::vector<LevelProblem> LayoutWarnings(const World& laid, int diamonds) {
  const Layout layout = LayoutOf(laid);
  std::vector<LevelProblem> warnings;
  if (layout.Starts.empty()) warnings.push_back(Warning("No start: the level has no R"));
  for (std::size_t earlier = 0; earlier + 1 < layout.Starts.size(); ++earlier) {
    warnings.push_back(Warning("Another start follows: the player starts at the last R", layout.Starts[earlier]));
  }
  if (diamonds == 0) warnings.push_back(Warning("No diamond: the level can never be completed"));
  for (int rank = 1; rank <= TransporterCount; ++rank) WarnOfRank(layout, rank, warnings);
  return warnings;
}

}  // namespace gemrush
