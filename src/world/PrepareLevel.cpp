#include "world/PrepareLevel.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "world/CellCodes.h"
#include "world/CharacterNames.h"
#include "world/LevelFile.h"

namespace gemrush {

namespace {

// Bounds that keep every pass of play inside the grid: rock physics writes one
// column right of MapWidth and one row below MapHeight.
constexpr int SafeMapWidth = LastColumn - 1;
constexpr int SafeMapHeight = LastRow - 1;

// The file is laid into a copy of the world, which replaces the level in play only
// once the whole file has been read: a file that cannot be read changes nothing.
std::optional<LevelTextSize> ReadUserLevel(World& world, LevelHost& host, const std::string& path) {
  World laid = world;
  laid.CurrentLevel = 0;
  std::string failure;
  const auto size = ReadLevelFile(laid, path, failure);
  if (!size) {
    host.ShowReadError(failure);
    return std::nullopt;
  }
  laid.UserLevelFile = path;
  world = std::move(laid);
  return size;
}

std::string IllegalCharacterProblem(char code) { return "Illegal character " + Latin1Character(code); }

LevelProblem ErrorAt(int x, int y, std::string text) { return {ProblemKind::Error, std::move(text), FileCellOf(x, y)}; }

}  // namespace

std::optional<LevelTextSize> ReadLevelFile(World& world, const std::string& path, std::string& failure) {
  const auto bytes = ReadLevelFileBytes(path, failure);
  if (!bytes) return std::nullopt;
  ClearMap(world);
  ResetLevelState(world);
  const LevelTextSize size = LayLevelText(world, *bytes);
  SetFileLevelBounds(world, size);
  return size;
}

std::string LevelErrorMessage(std::string_view problem) {
  std::string message = "Error.  ";
  message += problem;
  return message;
}

void SetFileLevelBounds(World& world, const LevelTextSize& size) {
  // The documented bounds can pass the grid for a file that will be refused; the
  // scan never looks past column or row 100, so hold them there.
  world.MapWidth = static_cast<int>(std::min<std::int64_t>(size.LongestLine + FileLeftMargin, LastColumn));
  world.MapHeight = static_cast<int>(std::min<std::int64_t>(size.LineCount + FileRowsAround, LastRow));
}

std::vector<LevelProblem> ScanLevelErrors(World& world, const LevelTextSize& size) {
  std::vector<LevelProblem> errors;
  int spiritsRegistered = 0;

  const int lastRow = std::min(world.MapHeight, LastRow);
  const int lastColumn = std::min(world.MapWidth, LastColumn);
  for (int y = 1; y <= lastRow; ++y) {
    for (int x = FirstColumn; x <= lastColumn; ++x) {
      const char code = world.Map[y][x];
      if (!LevelAlphabet.Contains(code)) {
        errors.push_back(ErrorAt(x, y, IllegalCharacterProblem(code)));
        world.Map[y][x] = Space;
      } else if (code == Diamond || code == Safe || code == Cage) {
        ++world.DiamondsLeft;
      } else if (code == SpiritLeft || code == SpiritRight) {
        world.Map[y][x] = Space;
        if (spiritsRegistered == SpiritSlots) {
          // The table has no slot for another spirit: refuse rather than lose one.
          errors.push_back(ErrorAt(x, y, "Too many spirits (more than 50)"));
          continue;
        }
        const int slot = ++spiritsRegistered;
        world.SpiritActive[slot] = true;
        world.SpiritX[slot] = x;
        world.SpiritY[slot] = y;
        world.SpiritDir[slot] = code == SpiritLeft ? Direction::Left : Direction::Right;
        world.SpiritCount = slot;
      } else if (IsDestination(code)) {
        const int target = DestinationNumber(code);
        world.TargetX[target] = x;
        world.TargetY[target] = y;
      } else if (code == PlayerCell) {
        world.StartX = world.PlayerX = x;
        world.StartY = world.PlayerY = y;
        world.Map[y][x] = Space;
      }
    }
  }

  // The first character past the longest line allowed, and the first line past the
  // last one allowed.
  if (size.LongestLine > MaxFileLineLength) {
    errors.push_back(
        {ProblemKind::Error, "Map too wide", FileCell{static_cast<int>(size.FirstTooWideLine), MaxFileLineLength + 1}});
  }
  if (world.MapHeight > MaxFileLines + FileRowsAround) {
    errors.push_back({ProblemKind::Error, "Map too tall", FileCell{MaxFileLines + 1, 1}});
  }
  return errors;
}

void ScanLevel(World& world, LevelHost& host, const LevelTextSize& size) {
  const std::vector<LevelProblem> errors = ScanLevelErrors(world, size);
  if (errors.empty()) {
    world.LevelReady = true;
    return;
  }
  // Each problem the scan finds replaces the one before, so the message names the last.
  host.ShowLevelRefused(LevelErrorMessage(errors.back().Text), LineEndHint(size));
  world.SpiritCount = 0;
  world.MapWidth = std::min(world.MapWidth, SafeMapWidth);
  world.MapHeight = std::min(world.MapHeight, SafeMapHeight);
}

bool PrepareLevel(World& world, LevelHost& host, const std::string& path) {
  LevelTextSize size;
  if (!path.empty()) {
    auto read = ReadUserLevel(world, host, path);
    if (!read) return false;
    size = *read;
  }
  world.LivesAtLevelStart = world.Lives;
  ScanLevel(world, host, size);
  return true;
}

}  // namespace gemrush
