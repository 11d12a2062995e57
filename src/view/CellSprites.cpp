/*
 * Maps level cell codes and the player's facing to sprites. A table built at compile time gives
 * each code a sprite number, a mark for none or a mark for transporters. CellSprite turns the
 * transporter mark into a frame of the shared animation through FrameSprite, and PlayerSprite
 * picks a walking animation the same way.
 */
#include "view/CellSprites.h"

#include <array>

#include "world/World.h"

namespace gemrush {

namespace {

constexpr int NoSprite = -1;
constexpr int AnimatedTransporter = -2;

// Indexed by the code read as an unsigned char, so all 256 byte values have an entry and unset
// ones mean no sprite.
constexpr std::array<int, 256> BuildCellSpriteTable() {
  std::array<int, 256> table{};
  table.fill(NoSprite);
  auto set = [&table](char code, SpriteId id) { table[static_cast<unsigned char>(code)] = static_cast<int>(id); };
  set(' ', SpriteId::Space);
  set('#', SpriteId::Wall);
  set('=', SpriteId::Wall2);
  set('{', SpriteId::WallR);
  set('}', SpriteId::WallL);
  set('(', SpriteId::Wall2R);
  set(')', SpriteId::Wall2L);
  set('O', SpriteId::Rock);
  set('*', SpriteId::Rock);
  set('&', SpriteId::Rock);
  set('d', SpriteId::Diamond);
  set('e', SpriteId::Earth1);
  set('f', SpriteId::Earth2);
  set('@', SpriteId::Skull);
  set('$', SpriteId::Safe);
  set('-', SpriteId::Key);
  set('%', SpriteId::Cage);
  // Digits 1 to 9 all share one animation rather than a fixed picture.
  for (char digit = '1'; digit <= '9'; ++digit) table[static_cast<unsigned char>(digit)] = AnimatedTransporter;
  return table;
}

constexpr std::array<int, 256> CellSpriteTable = BuildCellSpriteTable();

}  // namespace

std::optional<SpriteId> FrameSprite(SpriteId first, int frame) {
  // A frame outside 1..AnimationFrames, such as 0, gives no picture.
  if (frame < 1 || frame > AnimationFrames) return std::nullopt;
  return AnimationSprite(first, frame);
}

std::optional<SpriteId> CellSprite(char code, int animFrame) {
  const int entry = CellSpriteTable[static_cast<unsigned char>(code)];
  if (entry == AnimatedTransporter) return FrameSprite(SpriteId::Trans1, animFrame);
  if (entry == NoSprite) return std::nullopt;
  return static_cast<SpriteId>(entry);
}

std::optional<SpriteId> PlayerSprite(Direction facing, int walkFrame) {
  if (facing == Direction::Left) return FrameSprite(SpriteId::Left1, walkFrame);
  if (facing == Direction::Right) return FrameSprite(SpriteId::Right1, walkFrame);
  // Facings other than left and right have no walking picture.
  return std::nullopt;
}

}  // namespace gemrush
