/*
 * Runs the autoplayer on one level and writes its solution as a key file. ParseSolveOptions takes
 * the level source, then solver limits and --out. RunSolveCommand loads the level, solves it
 * within the limits and reports the outcome on the error stream. It then writes the key script to
 * standard output or to the file named by --out. After parsing, every failure gives ExitFailure;
 * only a bad command line gives ExitUsage.
 */
#include <iostream>

#include "cli/ArgumentReader.h"
#include "cli/CommandLine.h"
#include "cli/SolverOptions.h"
#include "play/HeadlessGame.h"
#include "play/KeyFile.h"
#include "play/TextEscapes.h"
#include "solver/Solver.h"
#include "world/ReplaceFile.h"

namespace gemrush {

namespace {

struct SolveOptions {
  LevelSource Source;
  SolverLimits Limits;
  std::string OutPath;
};

std::optional<SolveOptions> ParseSolveOptions(std::span<const std::string> args, std::ostream& err) {
  SolveOptions options;
  ArgumentReader reader(args, err);
  if (!reader.ReadSource(options.Source)) return std::nullopt;
  while (!reader.AtEnd()) {
    const std::string option = reader.Take();
    // Nothing means a bad limit value, already reported; true means the option was a limit and is
    // consumed; false leaves the option to be matched here.
    const auto limit = ReadSolverLimit(reader, option, options.Limits);
    if (!limit) return std::nullopt;
    if (*limit) continue;
    if (option == "--out") {
      const auto path = reader.Value(option);
      if (!path) return std::nullopt;
      options.OutPath = *path;
    } else {
      return reader.Fail("unknown option for --solve: " + option);
    }
  }
  return options;
}

}  // namespace

int RunSolveCommand(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
  const auto options = ParseSolveOptions(args, err);
  if (!options) return ExitUsage;
  HeadlessGame game;
  if (!game.Load(options->Source)) {
    Complain(err, game.Host().ReadErrors.front());
    return ExitFailure;
  }
  // Loaded but not playable: the first host message says why, prefixed with the level's name.
  if (!game.State().LevelReady) {
    Complain(err, SourceName(options->Source) + ": " + game.Host().Messages.front());
    return ExitFailure;
  }
  const SolverResult result = Solve(game, options->Limits, err, ProgressStyleFor(err));
  if (!result.Found) {
    // Without a solution every report line goes to the error stream, with its line and column when
    // it points at a cell.
    for (const ReportLine& line : result.Report) {
      err << "gemrush: ";
      if (line.Cell) err << "line " << line.Cell->Line << ", column " << line.Cell->Column << ": ";
      err << line.Text << '\n';
    }
    return ExitFailure;
  }
  // Told before the script is written: the error stream flushes standard output, and a
  // failed flush is best found where its reason is still known (see RunCommandLine).
  err << "gemrush: " << SourceName(options->Source) << " solved in " << result.Ticks << " ticks ("
      << result.StatesExplored << " positions explored, " << static_cast<std::int64_t>(result.Seconds) << " s)\n";
  // The header names the level, so that --run and the window play the keys on it alone.
  std::string error;
  const auto level = LevelOfSource(options->Source, error);
  if (!level) {
    Complain(err, error);
    return ExitFailure;
  }
  // The header records the level, the LevelComplete outcome and the tick count alongside the
  // script.
  const std::string text = KeyFileText({*level, RunOutcome::LevelComplete, result.Ticks}, result.Script);
  if (options->OutPath.empty()) {
    out << text;
  } else if (std::string reason; !ReplaceFile(options->OutPath, text, reason)) {
    err << "gemrush: cannot write \"" << OneLine(options->OutPath) << "\": " << reason << '\n';
    return ExitFailure;
  }
  return ExitOk;
}

}  // namespace gemrush
