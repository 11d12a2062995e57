#include <gtest/gtest.h>

#include <random>

#include "play/RecordingHost.h"
#include "sim/Game.h"
#include "sim/Tick.h"
#include "support/ControlLetters.h"
#include "world/BuiltinLevels.h"
#include "world/CellCodes.h"

namespace gemrush {
namespace {

constexpr int TicksPerLevel = 13'000;  // over 100,000 ticks in all

// Random play: a direction (or none) held for a while, and now and then Escape.
class RandomKeys {
 public:
  explicit RandomKeys(unsigned seed) : random_(seed) {}
  std::string Next() {
    if (heldFor_-- <= 0) {
      static constexpr const char* Choices[] = {"", "L", "R", "U", "D", "L", "R", "U", "D", "LU", "RD"};
      keys_ = Choices[random_() % std::size(Choices)];
      heldFor_ = static_cast<int>(random_() % 24);
    }
    return random_() % 3000 == 0 ? keys_ + "E" : keys_;
  }

 private:
  std::mt19937 random_;
  std::string keys_;
  int heldFor_ = 0;
};

// The first cell that breaks the rules of the grid, as text; empty when none does.
// Plain loops: this runs after every one of a hundred thousand ticks.
std::string FindBadCell(const World& world) {
  int diamonds = 0;
  // Nothing is ever written below the row under MapHeight.
  const int lastRow = std::min(LastRow, world.MapHeight + 1);
  for (int y = FirstRow; y <= lastRow; ++y) {
    for (int x = FirstColumn; x <= LastColumn; ++x) {
      const char code = world.Map[y][x];
      if (!(LevelAlphabet.Contains(code) || Rocks.Contains(code)) || code == SpiritLeft || code == SpiritRight) {
        return "code " + std::to_string(code) + " at " + std::to_string(x) + "," + std::to_string(y);
      }
      diamonds += code == Diamond || code == Safe || code == Cage;
    }
  }
  if (diamonds != world.DiamondsLeft) {
    return std::to_string(diamonds) + " diamonds in the grid, DiamondsLeft " + std::to_string(world.DiamondsLeft);
  }
  return {};
}

bool IsInLevelArea(const World& world, int x, int y) {
  return x >= LevelLeft && x <= world.MapWidth && y >= LevelTop && y <= world.MapHeight - LevelBottomMargin;
}

void ExpectInvariants(const World& world, int level, int tick) {
  const std::string badCell = FindBadCell(world);
  ASSERT_TRUE(badCell.empty()) << "level " << level << " tick " << tick << ": " << badCell;
  if (world.MoveDir == Direction::None) {
    ASSERT_TRUE(IsInLevelArea(world, world.PlayerX, world.PlayerY)) << "level " << level << " tick " << tick;
  }
  for (int slot = 1; slot <= world.SpiritCount; ++slot) {
    ASSERT_TRUE(IsInLevelArea(world, world.SpiritX[slot], world.SpiritY[slot]))
        << "level " << level << " tick " << tick << " spirit " << slot;
  }
}

// Every built-in level played at random through the flow of play, checking the world
// after every tick. A death is answered as the died panel is: the animation ends, a
// life goes, play resumes at the start cell; a game over and a completed level are
// answered by laying the level afresh, so that every tick is spent on this level.
TEST(Soak, RandomPlayKeepsTheWorldConsistentOnEveryLevel) {
  for (int level = FirstLevel; level <= LastLevel; ++level) {
    Game game;
    RecordingHost host;
    game.PlayLevel(host, level);
    const World& world = game.State();
    RandomKeys keys(static_cast<unsigned>(level));
    for (int tick = 0; tick < TicksPerLevel; ++tick) {
      RunTick(game.State(), host, ControlsOfLetters(keys.Next()));
      ASSERT_NO_FATAL_FAILURE(ExpectInvariants(world, level, tick));
      ASSERT_LE(host.Deaths + host.Completions, 1) << "level " << level << " tick " << tick;
      if (host.Deaths > 0) {
        host.Deaths = 0;
        if (game.DeathShown() == DeathOutcome::GameOver) {
          ASSERT_TRUE(game.Restart(host));
        } else {
          game.Resume();
        }
      }
      if (host.Completions > 0) {
        host.Completions = 0;
        game.LevelCompleted();
        ASSERT_TRUE(game.Restart(host));
      }
      ASSERT_GE(world.Lives, 0) << "a game in play has a life left";
      host.Cues.clear();
    }
  }
}

}  // namespace
}  // namespace gemrush
