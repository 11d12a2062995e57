/*
 * Solves every level of a pack folder in turn and prints a summary table. RunSolvePackCommand
 * reads the folder and the solver limits, reads the pack, and reports each pack-file problem with
 * its line. It then solves the levels one at a time through SolveLevel, announcing each before and
 * after on the error stream. WriteReport prints the pack title, one row per level with its win,
 * ticks and CPU seconds, and the count won. The status is ExitOk only when the pack had no
 * problems, held at least one level, and every level was won.
 */
#include <ctime>
#include <iomanip>
#include <sstream>

#include "cli/ArgumentReader.h"
#include "cli/CommandLine.h"
#include "cli/SolverOptions.h"
#include "play/LevelPack.h"
#include "play/TextEscapes.h"
#include "solver/Solver.h"

namespace gemrush {

namespace {

struct PackOutcome {
  std::string Name;
  bool Won = false;
  std::int64_t Ticks = 0;
  double CpuSeconds = 0;
};

// Processor time used by the process, not wall time, so a level's figure is the difference of two
// readings.
double CpuSeconds() { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

PackOutcome SolveLevel(const PackLevel& level, const SolverLimits& limits, std::ostream& err) {
  // When the level cannot be loaded or is not ready, the outcome keeps its defaults: not won and 0
  // ticks.
  PackOutcome outcome{OneLine(level.FileName)};
  const double started = CpuSeconds();
  HeadlessGame game;
  if (!game.Load(LevelSource::File(level.Path))) {
    Complain(err, game.Host().ReadErrors.front());
  } else if (!game.State().LevelReady) {
    Complain(err, level.FileName + ": " + game.Host().Messages.front());
  } else {
    const SolverResult result = Solve(game, limits, err, ProgressStyleFor(err));
    outcome.Won = result.Found;
    outcome.Ticks = result.Ticks;
    // Only the first line of the solver's report is passed on, prefixed with the level's file
    // name.
    if (!result.Found && !result.Report.empty()) Complain(err, level.FileName + ": " + result.Report.front().Text);
  }
  // Measured on every path, so an unloadable level still gets a CPU time in the table.
  outcome.CpuSeconds = CpuSeconds() - started;
  return outcome;
}

void WriteReport(const LevelPack& pack, const std::vector<PackOutcome>& outcomes, std::ostream& out) {
  std::size_t width = std::string("level").size();
  // The name column fits the longest level name and is never narrower than its heading.
  for (const PackOutcome& outcome : outcomes) width = std::max(width, outcome.Name.size());
  const auto row = [&](std::string_view name, std::string_view won, std::string_view ticks, std::string_view cpu) {
    out << std::left << std::setw(static_cast<int>(width)) << name << "  " << std::setw(3) << won << "  "
        << std::right << std::setw(9) << ticks << "  " << std::setw(8) << cpu << '\n';
  };
  out << "pack: " << OneLine(pack.Title) << '\n';
  row("level", "won", "ticks", "cpu s");
  int won = 0;
  for (const PackOutcome& outcome : outcomes) {
    std::ostringstream cpu;
    // Always two decimals in fixed notation: 1.234 seconds shows as "1.23".
    cpu << std::fixed << std::setprecision(2) << outcome.CpuSeconds;
    // Ticks are shown only for a won level; a level not won shows "-".
    row(outcome.Name, outcome.Won ? "yes" : "no", outcome.Won ? std::to_string(outcome.Ticks) : "-", cpu.str());
    won += outcome.Won ? 1 : 0;
  }
  out << won << " of " << outcomes.size() << " levels won\n";
}

}  // namespace

int RunSolvePackCommand(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
  ArgumentReader reader(args, err);
  // The comma operator discards Fail's empty result and returns ExitUsage.
  if (reader.AtEnd()) return reader.Fail("--solve-pack needs a pack folder"), ExitUsage;
  const std::string folder = reader.Take();
  SolverLimits limits;
  while (!reader.AtEnd()) {
    const std::string option = reader.Take();
    const auto limit = ReadSolverLimit(reader, option, limits);
    if (!limit) return ExitUsage;
    // False means the option is not a limit, and this mode takes no other options.
    if (!*limit) return reader.Fail("unknown option for --solve-pack: " + option), ExitUsage;
  }
  const PackReading reading = ReadLevelPack(folder);
  if (!reading.Pack) {
    Complain(err, reading.Failure);
    return ExitFailure;
  }
  for (const LevelProblem& problem : reading.Problems) {
    Complain(err, std::string(PackFileName) + ":" + std::to_string(problem.Cell->Line) + ": " + problem.Text);
  }
  std::vector<PackOutcome> outcomes;
  const std::size_t count = reading.Pack->Levels.size();
  for (std::size_t index = 0; index < count; ++index) {
    const PackLevel& level = reading.Pack->Levels[index];
    // Progress reads, for example, "[2/5] cave.lvl" before solving and "[2/5] cave.lvl: won in 340
    // ticks" after.
    Complain(err, "[" + std::to_string(index + 1) + "/" + std::to_string(count) + "] " + level.FileName);
    outcomes.push_back(SolveLevel(level, limits, err));
    Complain(err, "[" + std::to_string(index + 1) + "/" + std::to_string(count) + "] " + level.FileName + ": " +
                      (outcomes.back().Won ? "won in " + std::to_string(outcomes.back().Ticks) + " ticks" : "not won"));
  }
  WriteReport(*reading.Pack, outcomes, out);
  // count > 0 makes an empty pack a failure, though all_of over no outcomes would be true.
  const bool allWon = reading.Problems.empty() && count > 0 &&
                      std::all_of(outcomes.begin(), outcomes.end(), [](const PackOutcome& o) { return o.Won; });
  return allWon ? ExitOk : ExitFailure;
}

}  // namespace gemrush
