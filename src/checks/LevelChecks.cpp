#include "checks/LevelChecks.h"

#include <algorithm>
#include <iterator>

#include "checks/DeadEndWarnings.h"
#include "checks/DraftErrors.h"
#include "checks/LayoutWarnings.h"
#include "checks/WalledIn.h"
#include "world/LevelDraft.h"
#include "world/LevelFile.h"
#include "world/LevelText.h"
#include "world/PrepareLevel.h"

namespace gemrush {

namespace {

void Append(std::vector<LevelProblem>& problems, std::vector<LevelProblem> more) {
  problems.insert(problems.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
}

// The warnings come from the level as the game lays it, scanned on a copy.
std::vector<LevelProblem> Warnings(const World& laid, const LevelTextSize& size) {
  World scanned = laid;
  ScanLevelErrors(scanned, size);
  std::vector<LevelProblem> warnings = LayoutWarnings(laid, scanned.DiamondsLeft);
  Append(warnings, WalledInWarnings(scanned));
  Append(warnings, DeadEndWarnings(scanned));
  return warnings;
}

}  // namespace

LevelReport CheckLevelText(std::string_view bytes) {
  LevelReport report;
  std::size_t unlistedErrors = 0;
  report.Problems = DraftErrors(LevelDraft::FromFileBytes(bytes), ListedProblems, unlistedErrors);
  report.Errors = report.Problems.size() + unlistedErrors;

  World laid;
  const LevelTextSize size = LayLevelText(laid, bytes);
  SetFileLevelBounds(laid, size);
  report.Hint = LineEndHint(size);
  Append(report.Problems, Warnings(laid, size));

  // Stable, so that an error comes before a warning on the same cell.
  std::stable_sort(report.Problems.begin(), report.Problems.end(),
                   [](const LevelProblem& a, const LevelProblem& b) { return a.Cell < b.Cell; });
  // The errors made are the first in the file, so the first listed of all problems
  // are among those made.
  const std::size_t listed = std::min(report.Problems.size(), ListedProblems);
  report.Unlisted = unlistedErrors + (report.Problems.size() - listed);
  report.Problems.resize(listed);
  return report;
}

std::optional<LevelReport> CheckLevelFile(const std::string& path, std::string& failure) {
  const auto bytes = ReadLevelFileBytes(path, failure);
  if (!bytes) return std::nullopt;
  return CheckLevelText(*bytes);
}

}  // namespace gemrush
