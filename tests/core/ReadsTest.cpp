// A run of reads of the controls between ticks made at once leaves the world exactly
// as the same reads made one by one: over random caves, player states, controls held
// and counts.
#include "play/Reads.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "sim/Controls.h"
#include "support/MapFixture.h"

namespace gemrush {
namespace {

// Small caves with something of everything a read tests: open cells, walls, rocks to
// push or not, rocks in motion, a safe and a cage.
const std::vector<std::vector<std::string>> Caves = {
    {"     ", "  R  ", "     "}, {" # O ", "eOR #", " O$% "}, {"  *  ", " OR& ", "  &  "},
    {"#####", "#ORO#", "#####"}, {"d e f", "-@R12", "A d B"},
};

constexpr std::array<Direction, 5> AnyDirection = {Direction::None, Direction::Left, Direction::Up, Direction::Right,
                                                   Direction::Down};
constexpr std::array<Direction, 4> Walking = {Direction::Left, Direction::Up, Direction::Right, Direction::Down};
constexpr std::array<int, 4> Progress = {0, SubStepPixels, 2 * SubStepPixels, 3 * SubStepPixels};
constexpr int Trials = 3000;

// A cave with the player caught at any moment of play.
class RandomWorlds {
 public:
  explicit RandomWorlds(unsigned seed) : random_(seed) {}

  World Next() {
    MapFixture fixture(Caves[random_() % Caves.size()], MapStart::Playing);
    World world = fixture.World;
    world.MoveDir = AnyDirection[random_() % AnyDirection.size()];
    world.NextDir = AnyDirection[random_() % AnyDirection.size()];
    world.LastDir = Walking[random_() % Walking.size()];
    world.MoveProgress = Progress[random_() % Progress.size()];
    world.Facing = random_() % 2 == 0 ? Direction::Left : Direction::Right;
    world.PushRock = random_() % 2 == 0;
    world.PlayerKilled = random_() % 8 == 0;
    world.LevelReady = random_() % 16 != 0;
    return world;
  }

  ControlSet Held() {
    ControlSet held;
    for (Control control : AllControls) {
      if (random_() % 3 == 0) held.Add(control);
    }
    return held;
  }

  std::int64_t Count() {
    constexpr std::int64_t Counts[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 100, 101, 4096, 4097};
    return Counts[random_() % std::size(Counts)];
  }

 private:
  std::mt19937 random_;
};

World ReadOneByOne(World world, ControlSet held, std::int64_t count) {
  for (std::int64_t read = 0; read < count; ++read) ReadControls(world, held);
  return world;
}

TEST(MakeReads, LeavesTheWorldAsTheReadsOneByOneDo) {
  RandomWorlds worlds(2024);
  for (int trial = 0; trial < Trials; ++trial) {
    const World start = worlds.Next();
    const ControlSet held = worlds.Held();
    const std::int64_t count = worlds.Count();
    World merged = start;
    MakeReads(merged, held, count);
    ASSERT_TRUE(merged == ReadOneByOne(start, held, count))
        << "trial " << trial << ": " << count << " reads, MoveDir " << Code(start.MoveDir) << ", NextDir "
        << Code(start.NextDir);
  }
}

// What makes a billion reads cheap: from the second read on, the reads go round two
// states (or stay on one), so a long run ends where a short one of the same parity does.
TEST(MakeReads, ABillionReadsEndWhereAFewOfTheSameParityDo) {
  constexpr std::int64_t Billion = 1'000'000'000;
  constexpr std::int64_t SettledAfter = 2;
  RandomWorlds worlds(7);
  for (int trial = 0; trial < Trials; ++trial) {
    const World start = worlds.Next();
    const ControlSet held = worlds.Held();
    ASSERT_TRUE(ReadOneByOne(start, held, SettledAfter) == ReadOneByOne(start, held, SettledAfter + 2))
        << "trial " << trial << " goes round more than two states";
    for (const std::int64_t parity : {0, 1}) {
      World merged = start;
      MakeReads(merged, held, Billion + parity);
      ASSERT_TRUE(merged == ReadOneByOne(start, held, SettledAfter + parity)) << "trial " << trial;
    }
  }
}

}  // namespace
}  // namespace gemrush
