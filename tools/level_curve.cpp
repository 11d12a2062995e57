// The difficulty curve of the built-in levels, one Markdown table row a level: the
// perfect run (the shipped solution) in ticks and minutes, the deaths a random
// walker meets per 1,000 steps (the trap scanner's walks), and the share of replays
// of the solution that still win with pauses of up to a second dropped in at
// random before key presses.
// Usage: gemrush_level_curve SOLUTIONS_DIR [--level N] [--walks N] [--steps N] [--replays N]
// Exit status: 0, or 2 for a bad command line or a solution that cannot be read.
#include <cstdio>
#include <iostream>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "play/HeadlessGame.h"
#include "play/KeyFile.h"
#include "solver/TrapScan.h"
#include "world/BuiltinLevels.h"

namespace gemrush {
namespace {

constexpr double MillisecondsPerTick = 50.0;
constexpr double MillisecondsPerMinute = 60'000.0;
constexpr int PausesPerReplay = 5;
constexpr std::uint32_t LongestPause = 20;
constexpr double StepsPerThousand = 1000.0;

struct Settings {
  std::string SolutionsDir;
  TrapScanSettings Scan{.Walks = 200, .StepsPerWalk = 400, .Seed = 1};
  int Replays = 100;
  // Every level when none is named.
  std::optional<int> Level;
};

bool IsKeyPress(const KeyRun& run) { return run.Kind == RunKind::Tick && !run.Held.IsEmpty(); }

RunOutcome Play(int level, const KeyScript& script) {
  HeadlessGame game;
  game.Load(LevelSource::BuiltinLevel(level));
  KeyScriptCursor cursor(script);
  while (game.TicksRun() < script.Length() && game.Tick(cursor.Next()) == RunOutcome::Running) {
  }
  return game.Outcome();
}

// The script with a few pauses of 1 to 20 ticks, each before a key press drawn at random.
KeyScript WithPauses(const KeyScript& script, std::mt19937& random) {
  KeyScript paused = script;
  for (int pause = 0; pause < PausesPerReplay; ++pause) {
    std::vector<std::size_t> keyRuns;
    for (std::size_t index = 0; index < paused.Runs.size(); ++index) {
      if (IsKeyPress(paused.Runs[index])) keyRuns.push_back(index);
    }
    const std::size_t before = keyRuns[std::uniform_int_distribution<std::size_t>(0, keyRuns.size() - 1)(random)];
    const std::uint32_t length = std::uniform_int_distribution<std::uint32_t>(1, LongestPause)(random);
    paused.Runs.insert(paused.Runs.begin() + static_cast<std::ptrdiff_t>(before), KeyRun{{}, RunKind::Tick, length});
  }
  return paused;
}

bool PrintRow(int level, const Settings& settings) {
  const std::string path = settings.SolutionsDir + "/level" + std::to_string(level) + ".keys";
  std::string error;
  const auto solution = OpenKeyFile(path, NumberedLevel{level}, error);
  if (!solution) {
    std::cerr << "gemrush_level_curve: " << path << ": " << error << '\n';
    return false;
  }
  const std::int64_t ticks = solution->Script.Length();
  const TrapScanReport scan = ScanForTraps(LevelSource::BuiltinLevel(level), settings.Scan);
  std::mt19937 random(static_cast<std::mt19937::result_type>(level));
  int wins = 0;
  for (int replay = 0; replay < settings.Replays; ++replay) {
    wins += Play(level, WithPauses(solution->Script, random)) == RunOutcome::LevelComplete;
  }
  char row[160];
  std::snprintf(
      row, sizeof row, "| %d | %s | %lld | %.1f | %.2f | %d%% |", level,
      std::string(BuiltinLevel(level).Password).c_str(), static_cast<long long>(ticks),
      static_cast<double>(ticks) * MillisecondsPerTick / MillisecondsPerMinute,
      scan.Steps == 0 ? 0.0 : static_cast<double>(scan.Deaths) * StepsPerThousand / static_cast<double>(scan.Steps),
      settings.Replays == 0 ? 0 : wins * 100 / settings.Replays);
  std::cout << row << '\n';
  return true;
}

std::optional<Settings> ReadSettings(const std::vector<std::string>& args) {
  if (args.empty() || args.size() % 2 == 0) return std::nullopt;
  Settings settings;
  settings.SolutionsDir = args.front();
  for (std::size_t index = 1; index + 1 < args.size(); index += 2) {
    const int value = std::stoi(args[index + 1]);
    if (value < 1) return std::nullopt;
    if (args[index] == "--walks") {
      settings.Scan.Walks = value;
    } else if (args[index] == "--steps") {
      settings.Scan.StepsPerWalk = value;
    } else if (args[index] == "--replays") {
      settings.Replays = value;
    } else if (args[index] == "--level" && value >= FirstLevel && value <= LastLevel) {
      settings.Level = value;
    } else {
      return std::nullopt;
    }
  }
  return settings;
}

int Run(const std::vector<std::string>& args) {
  std::optional<Settings> settings;
  try {
    settings = ReadSettings(args);
  } catch (const std::exception&) {
    settings.reset();
  }
  if (!settings) {
    std::cerr << "usage: gemrush_level_curve SOLUTIONS_DIR [--level N] [--walks N] [--steps N] [--replays N]\n";
    return 2;
  }
  std::cout
      << "| level | password | perfect run, ticks | minutes | deaths per 1,000 steps | paused replays that win |\n"
      << "|---|---|---|---|---|---|\n";
  for (int level = FirstLevel; level <= LastLevel; ++level) {
    if (settings->Level && level != *settings->Level) continue;
    if (!PrintRow(level, *settings)) return 2;
  }
  return 0;
}

}  // namespace
}  // namespace gemrush

int main(int argc, char** argv) { return gemrush::Run(std::vector<std::string>(argv + 1, argv + argc)); }
