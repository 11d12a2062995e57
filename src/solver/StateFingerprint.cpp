#include "solver/StateFingerprint.h"

#include <bit>
#include <cstring>

#include "cave/RockBand.h"

namespace gemrush {

namespace {

// Eight bytes at a time, each word multiplied in and rotated (the round of the
// xxHash family), and mixed once more at the end: well spread, and several times
// faster than a byte at a time over the few thousand cells of a level.
class Fingerprint {
 public:
  void AddBytes(const char* bytes, std::size_t count) {
    std::size_t index = 0;
    for (; index + sizeof(std::uint64_t) <= count; index += sizeof(std::uint64_t)) {
      std::uint64_t word = 0;
      std::memcpy(&word, bytes + index, sizeof word);
      AddWord(word);
    }
    std::uint64_t tail = 0;
    std::memcpy(&tail, bytes + index, count - index);
    AddWord(tail ^ (static_cast<std::uint64_t>(count - index) << 56));
  }
  void AddNumber(std::int64_t number) { AddWord(static_cast<std::uint64_t>(number)); }
  std::uint64_t Value() const {
    std::uint64_t value = value_;
    value ^= value >> 33;
    value *= Prime2;
    value ^= value >> 29;
    value *= Prime3;
    value ^= value >> 32;
    return value;
  }

 private:
  void AddWord(std::uint64_t word) {
    value_ ^= std::rotl(word * Prime2, 31) * Prime1;
    value_ = std::rotl(value_, 27) * Prime1 + Prime4;
  }
  static constexpr std::uint64_t Prime1 = 0x9E3779B185EBCA87ULL;
  static constexpr std::uint64_t Prime2 = 0xC2B2AE3D27D4EB4FULL;
  static constexpr std::uint64_t Prime3 = 0x165667B19E3779F9ULL;
  static constexpr std::uint64_t Prime4 = 0x85EBCA77C2B2AE63ULL;
  std::uint64_t value_ = Prime3;
};

}  // namespace

std::uint64_t StateFingerprint(const World& world) {
  Fingerprint fingerprint;
  // Every cell the rules can change lies in the rocks' band.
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
