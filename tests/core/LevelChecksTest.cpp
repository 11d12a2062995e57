#include "checks/LevelChecks.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "support/TempLevelFile.h"

namespace gemrush {

// Readable failures: "2:4 error Illegal character *".
void PrintTo(const LevelProblem& problem, std::ostream* out) {
  if (problem.Cell) *out << problem.Cell->Line << ':' << problem.Cell->Column << ' ';
  *out << (problem.Kind == ProblemKind::Error ? "error " : "warning ") << problem.Text;
}

namespace {

LevelProblem Error(std::string text, int line, int column) {
  return {ProblemKind::Error, std::move(text), FileCell{line, column}};
}

LevelProblem Warning(std::string text, std::optional<FileCell> cell = std::nullopt) {
  return {ProblemKind::Warning, std::move(text), cell};
}

// What the window's editor is given: each problem's kind, text and cell, the whole
// level's first, an error before a warning on the same cell.
TEST(LevelChecks, ReportEachProblemWithItsKindAndCellInFileOrder) {
  const std::string text = "#####\r\n#d1*#\r\n#0###\r\n";
  const LevelReport report = CheckLevelText(text);
  const std::vector<LevelProblem> expected = {
      Warning("No start: the level has no R"),
      // Without a start the player comes in at the level's top left corner, in the wall.
      Warning("Walled in: no way leads to this diamond", FileCell{2, 2}),
      Warning("Transporter 1 has no destination A", FileCell{2, 3}),
      Error("Illegal character *", 2, 4),
      Error("Illegal character 0", 3, 2),
  };
  EXPECT_EQ(report.Problems, expected);
  EXPECT_FALSE(report.Accepted());
  EXPECT_TRUE(report.Hint.empty());

  TempLevelFile file(text);
  std::string failure;
  const auto fromFile = CheckLevelFile(file.Path(), failure);
  ASSERT_TRUE(fromFile.has_value()) << failure;
  EXPECT_EQ(fromFile->Problems, expected);
}

TEST(LevelChecks, WarningsAloneLeaveALevelAcceptedAndLfLineEndsBringTheHint) {
  EXPECT_TRUE(CheckLevelText("#####\r\n#   #\r\n#####\r\n").Accepted());
  const LevelReport unix = CheckLevelText("#Rd#\n");
  EXPECT_FALSE(unix.Accepted());
  EXPECT_EQ(unix.Hint, "The file's lines end with LF alone; the game reads CR or CR LF line ends.");
}

TEST(LevelChecks, AnUnreadableFileIsNamedWithItsFailure) {
  std::string failure;
  EXPECT_FALSE(CheckLevelFile("/missing.glv", failure).has_value());
  EXPECT_EQ(failure, "Cannot open \"/missing.glv\": No such file or directory");
}

}  // namespace
}  // namespace gemrush
