#include "solver/State.h"

#include <algorithm>

#include "world/CellCodes.h"

namespace gemrush {

namespace {

// FNV-1a: short, well spread, and fast enough next to the ticks it saves.
class Fingerprint {
 public:
  void AddBytes(const char* bytes, std::size_t count) {
    for (std::size_t index = 0; index < count; ++index) {
      value_ ^= static_cast<unsigned char>(bytes[index]);
      value_ *= Prime;
    }
  }
  void AddNumber(std::int64_t number) {
    AddBytes(reinterpret_cast<const char*>(&number), sizeof number);
  }
  std::uint64_t Value() const { return value_; }

 private:
  static constexpr std::uint64_t OffsetBasis = 14695981039346656037ULL;
  static constexpr std::uint64_t Prime = 1099511628211ULL;
  std::uint64_t value_ = OffsetBasis;
};

// Rocks fall and wrap over rows 3 to MapHeight + 1 and roll one column past
// MapWidth; the fingerprint covers that band.
int LastBandRow(const World& world) { return std::min(world.MapHeight + 1, LastRow); }
int LastBandColumn(const World& world) { return std::min(world.MapWidth + 1, LastColumn); }

}  // namespace

Tally TallyOf(const World& world) {
  Tally tally{world.DiamondsLeft, 0, 0};
  for (int y = ActiveBandTop; y <= LastBandRow(world); ++y) {
    for (int x = FirstColumn; x <= LastBandColumn(world); ++x) {
      const char code = world.Map[y][x];
      tally.Safes += code == Safe;
      tally.Cages += code == Cage;
    }
  }
  return tally;
}

bool IsProgress(const Tally& before, const Tally& after) {
  return after.DiamondsLeft < before.DiamondsLeft || after.Safes < before.Safes || after.Cages < before.Cages;
}

bool IsCollected(const Tally& before, const Tally& after) {
  return after.DiamondsLeft < before.DiamondsLeft || after.Safes < before.Safes;
}

bool RocksMoved(const World& before, const World& after) {
  for (int y = ActiveBandTop; y <= LastBandRow(after); ++y) {
    for (int x = FirstColumn; x <= LastBandColumn(after); ++x) {
      if (Rocks.Contains(before.Map[y][x]) != Rocks.Contains(after.Map[y][x])) return true;
    }
  }
  return false;
}

std::uint64_t StateFingerprint(const World& world) {
  Fingerprint fingerprint;
  const int columns = LastBandColumn(world) - FirstColumn + 1;
  for (int y = ActiveBandTop; y <= LastBandRow(world); ++y) {
    fingerprint.AddBytes(&world.Map[y][FirstColumn], static_cast<std::size_t>(columns));
  }
  // LastDir is read only while a step is under way with keys held, which the
  // autoplayer's moves never do; Facing and the frame counters only draw.
  for (int value : {world.PlayerX, world.PlayerY, Code(world.MoveDir), Code(world.NextDir), world.MoveProgress,
                    world.DiamondsLeft, world.SpiritTick, static_cast<int>(world.PlayerKilled)}) {
    fingerprint.AddNumber(value);
  }
  for (int slot = 1; slot <= world.SpiritCount; ++slot) {
    if (!world.SpiritActive[slot]) continue;
    fingerprint.AddNumber(slot);
    fingerprint.AddNumber(world.SpiritX[slot]);
    fingerprint.AddNumber(world.SpiritY[slot]);
    fingerprint.AddNumber(Code(world.SpiritDir[slot]));
  }
  return fingerprint.Value();
}

}  // namespace gemrush
