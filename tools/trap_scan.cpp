// Looks for traps in a level: positions from which something the level needs can
// no longer be reached. Plays many short walks of a player who mostly heads for the
// nearest diamond and sometimes steps at random, resuming after each death, and
// tells a trap the player could see happen from one set off out of view.
// Usage: gemrush_trap_scan (--level N | FILE) [--walks N] [--steps N] [--seed N] [--caves]
// Exit status: 0 without an unseen trap, 1 with one (whatever it costs: a diamond,
// a cage, a safe or the key), 2 for a bad command line.
#include <algorithm>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "cave/Leftovers.h"
#include "cli/ArgumentReader.h"
#include "play/KeyScript.h"
#include "solver/TrapScan.h"

namespace gemrush {
namespace {

constexpr std::size_t ListedCells = 8;

std::string CellText(CellPosition cell) { return "(" + std::to_string(cell.X) + ", " + std::to_string(cell.Y) + ")"; }

std::string LostText(const std::set<CellPosition>& lost, const std::map<CellPosition, std::string_view>& kinds) {
  std::string text = std::to_string(lost.size()) + " out of reach for good:";
  std::size_t listed = 0;
  for (const CellPosition cell : lost) {
    if (listed++ == ListedCells) break;
    const auto kind = kinds.find(cell);
    text +=
        (listed == 1 ? " " : ", ") + std::string(kind == kinds.end() ? "diamond" : kind->second) + " " + CellText(cell);
  }
  if (lost.size() > ListedCells) text += " and " + std::to_string(lost.size() - ListedCells) + " more";
  return text;
}

std::string OneLine(const KeyScript& keys) {
  std::string text = FormatKeyScript(keys);
  std::replace(text.begin(), text.end(), '\n', ' ');
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

struct Options {
  TrapScanSettings Scan;
  // Each trap's cave as it stood when first met.
  bool ShowCaves = false;
};

std::optional<Options> ReadOptions(ArgumentReader& reader) {
  Options options;
  while (!reader.AtEnd()) {
    const std::string option = reader.Take();
    if (option == "--caves") {
      options.ShowCaves = true;
      continue;
    }
    const auto value = reader.Count(option);
    if (!value) return std::nullopt;
    if (*value < 1 || *value > 1'000'000) return reader.Fail(option + " takes 1 to 1000000");
    if (option == "--walks") {
      options.Scan.Walks = static_cast<int>(*value);
    } else if (option == "--steps") {
      options.Scan.StepsPerWalk = static_cast<int>(*value);
    } else if (option == "--seed") {
      options.Scan.Seed = static_cast<std::uint64_t>(*value);
    } else {
      return reader.Fail("unknown option " + option);
    }
  }
  return options;
}

int Run(std::span<const std::string> args) {
  ArgumentReader reader(args, std::cerr);
  LevelSource source;
  if (!reader.ReadSource(source)) return 2;
  const auto options = ReadOptions(reader);
  if (!options) return 2;
  const TrapScanSettings* settings = &options->Scan;

  HeadlessGame start;
  if (!start.Load(source) || !start.State().LevelReady) {
    std::cerr << "gemrush_trap_scan: the level cannot be played\n";
    return 2;
  }
  std::map<CellPosition, std::string_view> kinds;
  for (const Leftover& leftover : LeftoversOf(start.State())) kinds[leftover.Cell] = leftover.Kind;

  const TrapScanReport report = ScanForTraps(source, *settings);
  std::cout << SourceName(source) << ": " << settings->Walks << " walks of up to " << settings->StepsPerWalk
            << " steps from seed " << settings->Seed << ": " << report.Steps << " steps, " << report.Deaths
            << " deaths, " << report.Completions << " wins, " << report.Traps.size() << " traps\n";
  for (const Trap& trap : report.Traps) {
    std::cout << (trap.Visible ? "seen trap" : "UNSEEN trap") << ", met " << trap.Times
              << " times: " << LostText(trap.Lost, kinds) << '\n';
    if (!trap.Visible) {
      std::cout << "  set off by rocks that came to rest out of view:";
      for (const CellPosition cell : trap.Culprits) std::cout << ' ' << CellText(cell);
      std::cout << '\n';
    }
    std::cout << "  first in walk " << trap.Walk << ", step " << trap.Step << ", after " << trap.DeathsBefore
              << " deaths" << (trap.DeathsBefore == 0 && trap.Step > 0 ? "; keys: " + OneLine(trap.Keys) : "") << '\n';
    if (options->ShowCaves) {
      for (const std::string& row : trap.Cave) std::cout << "  " << row << '\n';
    }
  }
  return HasUnseenTrap(report) ? 1 : 0;
}

}  // namespace
}  // namespace gemrush

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  return gemrush::Run(args);
}
