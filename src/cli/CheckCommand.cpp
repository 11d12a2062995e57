#include <filesystem>

#include "checks/LevelChecks.h"
#include "cli/CommandLine.h"
#include "play/LevelPack.h"
#include "play/RecordingHost.h"
#include "play/TextEscapes.h"
#include "world/PrepareLevel.h"

namespace gemrush {

namespace {

template <typename Count>
const char* Plural(Count count) {
  return count == 1 ? "" : "s";
}

// A hint for the file's author goes to the error stream, so that standard output
// keeps its form.
void WriteHint(const std::string& path, std::string_view hint, std::ostream& err) {
  err << OneLine(path) << ": note: " << OneLine(hint) << '\n';
}

// Whether one file is accepted, with the line --check prints for it. The line stays
// one line whatever bytes the path or an illegal character brings along.
bool CheckFile(const std::string& path, std::ostream& out, std::ostream& err) {
  World world;
  RecordingHost host;
  out << OneLine(path) << ": ";
  if (!PrepareLevel(world, host, path)) {
    out << OneLine(host.ReadErrors.front()) << '\n';
    return false;
  }
  if (!world.LevelReady) {
    out << OneLine(host.Messages.front()) << '\n';
    for (const std::string& hint : host.Hints) WriteHint(path, hint, err);
    return false;
  }
  const int columns = world.MapWidth - FileLeftMargin;
  const int lines = world.MapHeight - FileRowsAround;
  out << "OK (" << columns << " x " << lines << ", " << world.DiamondsLeft << " diamond" << Plural(world.DiamondsLeft)
      << ", " << world.SpiritCount << " spirit" << Plural(world.SpiritCount) << ")\n";
  return true;
}

// FILE:LINE:COLUMN: error|warning: text, as compilers write it, so that editors and
// CI can take the reader there; a problem of the whole level has no line or column.
void WriteProblem(const std::string& path, const LevelProblem& problem, std::ostream& out) {
  out << OneLine(path) << ':';
  if (problem.Cell) out << problem.Cell->Line << ':' << problem.Cell->Column << ':';
  out << ' ' << (problem.Kind == ProblemKind::Error ? "error" : "warning") << ": " << OneLine(problem.Text) << '\n';
}

// Whether one file is accepted, with every problem and warning --check --all prints.
bool CheckFileFully(const std::string& path, std::ostream& out, std::ostream& err) {
  std::string failure;
  const auto report = CheckLevelFile(path, failure);
  if (!report) {
    WriteProblem(path, {ProblemKind::Error, failure, std::nullopt}, out);
    return false;
  }
  for (const LevelProblem& problem : report->Problems) WriteProblem(path, problem, out);
  if (report->Unlisted > 0) {
    out << OneLine(path) << ": and " << report->Unlisted << " more problem" << Plural(report->Unlisted) << '\n';
  }
  if (!report->Hint.empty()) WriteHint(path, report->Hint, err);
  return report->Accepted();
}

// A folder is a level pack: its pack file's problems at their lines, then each of its
// levels checked as a file is.
bool CheckPack(const std::string& folder, bool all, std::ostream& out, std::ostream& err) {
  const PackReading reading = ReadLevelPack(folder);
  if (!reading.Pack) {
    WriteProblem(folder, {ProblemKind::Error, reading.Failure, std::nullopt}, out);
    return false;
  }
  const std::string packFile = (std::filesystem::path(folder) / PackFileName).string();
  for (const LevelProblem& problem : reading.Problems) WriteProblem(packFile, problem, out);
  bool accepted = reading.Problems.empty();
  for (const PackLevel& level : reading.Pack->Levels) {
    accepted = (all ? CheckFileFully(level.Path, out, err) : CheckFile(level.Path, out, err)) && accepted;
  }
  return accepted;
}

}  // namespace

int RunCheckCommand(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
  const bool all = !args.empty() && args.front() == "--all";
  const auto files = all ? args.subspan(1) : args;
  if (files.empty()) {
    Complain(err, "--check needs at least one level file or pack folder");
    return ExitUsage;
  }
  bool allAccepted = true;
  for (const std::string& path : files) {
    std::error_code notFolder;
    const bool accepted = std::filesystem::is_directory(path, notFolder) ? CheckPack(path, all, out, err)
                          : all                                         ? CheckFileFully(path, out, err)
                                                                        : CheckFile(path, out, err);
    allAccepted = accepted && allAccepted;
  }
  return allAccepted ? ExitOk : ExitFailure;
}

}  // namespace gemrush
