#include <fstream>

#include "cli/CommandLine.h"
#include "cli/HeadlessGame.h"
#include "cli/Solver.h"
#include "cli/SourceArguments.h"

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
    if (option == "--time-limit") {
      const auto seconds = reader.Count(option);
      if (!seconds) return std::nullopt;
      if (*seconds == 0) return reader.Fail("--time-limit needs at least one second");
      options.Limits.TimeLimitSeconds = static_cast<double>(*seconds);
    } else if (option == "--out") {
      const auto path = reader.Value(option);
      if (!path) return std::nullopt;
      options.OutPath = *path;
    } else {
      return reader.Fail("unknown option for --solve: " + option);
    }
  }
  return options;
}

std::string SourceName(const LevelSource& source) {
  return source.Level != 0 ? "level " + std::to_string(source.Level) : source.Path;
}

// The script with a first line that says what it does, so that a saved file explains itself.
std::string ScriptText(const LevelSource& source, const SolverResult& result) {
  return "# " + SourceName(source) + ": " + std::string(OutcomeName(RunOutcome::LevelComplete)) + " in " +
         std::to_string(result.Ticks) + " ticks\n" + FormatKeyScript(result.Script);
}

bool WriteScriptFile(const std::string& path, const std::string& text) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file << text;
  file.close();
  return !file.fail();
}

}  // namespace

int RunSolveCommand(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
  const auto options = ParseSolveOptions(args, err);
  if (!options) return ExitUsage;
  HeadlessGame game;
  if (!game.Load(options->Source)) {
    err << "gemrush: " << game.Host().ReadErrors.front() << '\n';
    return ExitFailure;
  }
  if (!game.State().LevelReady) {
    err << "gemrush: " << SourceName(options->Source) << ": " << game.Host().Messages.front() << '\n';
    return ExitFailure;
  }
  const SolverResult result = Solve(game, options->Limits, err);
  if (!result.Found) {
    for (const std::string& line : result.Report) err << "gemrush: " << line << '\n';
    return ExitFailure;
  }
  const std::string text = ScriptText(options->Source, result);
  if (options->OutPath.empty()) {
    out << text;
  } else if (!WriteScriptFile(options->OutPath, text)) {
    err << "gemrush: cannot write \"" << options->OutPath << "\"\n";
    return ExitFailure;
  }
  err << "gemrush: " << SourceName(options->Source) << " solved in " << result.Ticks << " ticks ("
      << result.StatesExplored << " positions explored, " << static_cast<std::int64_t>(result.Seconds) << " s)\n";
  return ExitOk;
}

}  // namespace gemrush
