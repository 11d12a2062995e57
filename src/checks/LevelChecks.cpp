#include "checks/LevelChecks.h"

#include <algorithm>
#include <iterator>

#include "checks/LayoutWarnings.h"
#include "checks/WalledIn.h"
#include "world/LevelText.h"
#include "world/PrepareLevel.h"

namespace gemrush {

namespace {

void Append(std::vector<LevelProblem>& problems, std::vector<LevelProblem> more) {
  problems.insert(problems.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
}

// The game's scan on a copy of the level as read, then what the game does not say.
LevelReport CheckLaidLevel(const World& laid, const LevelTextSize& size) {
  World scanned = laid;
  LevelReport report{ScanLevelErrors(scanned, size), LineEndHint(size)};
  Append(report.Problems, LayoutWarnings(laid, scanned.DiamondsLeft));
  Append(report.Problems, WalledInWarnings(scanned));
  // Stable, so that an error comes before a warning on the same cell.
  std::stable_sort(report.Problems.begin(), report.Problems.end(),
                   [](const LevelProblem& a, const LevelProblem& b) { return a.Cell < b.Cell; });
  return report;
}

}  // namespace

bool LevelReport::Accepted() const {
  return std::none_of(Problems.begin(), Problems.end(),
                      [](const LevelProblem& problem) { return problem.Kind == ProblemKind::Error; });
}

LevelReport CheckLevelText(std::string_view text) {
  World laid;
  const LevelTextSize size = LayLevelText(laid, text);
  SetFileLevelBounds(laid, size);
  return CheckLaidLevel(laid, size);
}

std::optional<LevelReport> CheckLevelFile(const std::string& path, std::string& failure) {
  World laid;
  const auto size = ReadLevelFile(laid, path, failure);
  if (!size) return std::nullopt;
  return CheckLaidLevel(laid, *size);
}

}  // namespace gemrush
