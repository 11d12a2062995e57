#include "view/Renderer.h"

#include <gtest/gtest.h>

#include "support/MapFixture.h"

namespace gemrush {
namespace {

// Every sprite a solid colour of its own, so a pixel tells which sprite lies there.
Pixel ColourOf(SpriteId id) { return 0xFF000000u | (static_cast<Pixel>(id) + 1) << 8; }

const SpriteSet& SolidSprites() {
  static const auto sprites = [] {
    auto set = std::make_unique<SpriteSet>();
    for (int id = 0; id < SpriteCount; ++id) set->Sprites[id].Pixels.fill(ColourOf(static_cast<SpriteId>(id)));
    return set;
  }();
  return *sprites;
}

struct View {
  MapFixture Fixture;
  BackBuffer Buffer;

  explicit View(std::initializer_list<std::string_view> rows) : Fixture(rows, MapStart::Playing) {}
  void Draw(FrameKind kind = FrameKind::WithPlayer) { DrawView(Fixture.World, SolidSprites(), Buffer, kind); }
  // The pixel at the centre of window cell (column, row), unscrolled.
  Pixel CellPixel(int column, int row) const { return Buffer.At(column * 64 + 32, row * 64 + 32); }
};

// A 9 x 7 room around the player at (10, 9).
View Room() { return View({"#########", "#e  d  f#", "#  O$%  #", "#-  R @ #", "#1 A { }#", "#=  ( )#", "#########"}); }

TEST(Renderer, DrawsEveryCellWithItsSpriteAroundThePlayer) {
  View view = Room();
  view.Draw();
  EXPECT_EQ(view.CellPixel(0, 0), ColourOf(SpriteId::Wall));
  EXPECT_EQ(view.CellPixel(1, 1), ColourOf(SpriteId::Earth1));
  EXPECT_EQ(view.CellPixel(4, 1), ColourOf(SpriteId::Diamond));
  EXPECT_EQ(view.CellPixel(7, 1), ColourOf(SpriteId::Earth2));
  EXPECT_EQ(view.CellPixel(3, 2), ColourOf(SpriteId::Rock));
  EXPECT_EQ(view.CellPixel(4, 2), ColourOf(SpriteId::Safe));
  EXPECT_EQ(view.CellPixel(5, 2), ColourOf(SpriteId::Cage));
  EXPECT_EQ(view.CellPixel(1, 3), ColourOf(SpriteId::Key));
  EXPECT_EQ(view.CellPixel(6, 3), ColourOf(SpriteId::Skull));
  EXPECT_EQ(view.CellPixel(1, 4), ColourOf(SpriteId::Trans1));
  EXPECT_EQ(view.CellPixel(3, 4), Black) << "destination letters have no sprite";
  EXPECT_EQ(view.CellPixel(5, 4), ColourOf(SpriteId::WallR));
  EXPECT_EQ(view.CellPixel(7, 4), ColourOf(SpriteId::WallL));
  EXPECT_EQ(view.CellPixel(1, 5), ColourOf(SpriteId::Wall2));
  EXPECT_EQ(view.CellPixel(4, 5), ColourOf(SpriteId::Wall2R));
  EXPECT_EQ(view.CellPixel(6, 5), ColourOf(SpriteId::Wall2L));
  EXPECT_EQ(view.CellPixel(2, 1), ColourOf(SpriteId::Space));
  // The player's cell holds "R": black, with the player's sprite drawn over it.
  EXPECT_EQ(view.CellPixel(4, 3), ColourOf(SpriteId::Right1));
}

TEST(Renderer, AnimationFramesPickSpritesAndFrameSevenDrawsNone) {
  View view = Room();
  World& world = view.Fixture.World;
  world.AnimFrame = 4;
  world.Facing = Direction::Left;
  world.WalkFrame = 6;
  view.Draw();
  EXPECT_EQ(view.CellPixel(1, 4), ColourOf(SpriteId::Trans4));
  EXPECT_EQ(view.CellPixel(4, 3), ColourOf(SpriteId::Left6));
  world.AnimFrame = 7;
  view.Draw(FrameKind::WithoutPlayer);
  EXPECT_EQ(view.CellPixel(1, 4), Black);
  EXPECT_EQ(view.CellPixel(4, 3), Black) << "no player in the halted redraw";
}

TEST(Renderer, ScrollShiftsCells) {
  View view = Room();
  World& world = view.Fixture.World;
  world.ScrollX = 16;
  view.Draw();
  // Window column -1 (cell 5, row 9 of the grid: margin space) comes in at the left.
  EXPECT_EQ(view.Buffer.At(8, 32 + 3 * 64), ColourOf(SpriteId::Space));
  EXPECT_EQ(view.Buffer.At(16 + 32, 32 + 3 * 64), ColourOf(SpriteId::Wall));
}

TEST(Renderer, CellsOutsideTheGridStayBlack) {
  View view({"d"});
  World& world = view.Fixture.World;
  world.PlayerX = 5;  // where a transporter without destination leaves the player
  world.PlayerY = 5;
  world.ScrollX = 64;
  view.Draw(FrameKind::WithoutPlayer);
  EXPECT_EQ(view.Buffer.At(32, 200), Black) << "column 0 does not exist";
  EXPECT_EQ(view.Buffer.At(64 + 32, 200), ColourOf(SpriteId::Space)) << "column 1";
}

TEST(Renderer, SpiritsGlideTowardsTheirNextCellAndAreSeenOneCellPastTheView) {
  View view({"       ", "#######", ">     R", "#######"});
  World& world = view.Fixture.World;  // player (12, 8): the spirit at (6, 8) is 6 columns left
  world.SpiritTick = 2;
  view.Draw();
  EXPECT_EQ(view.Buffer.At(0, 3 * 64 + 32), ColourOf(SpriteId::Space)) << "6 columns away: not drawn";
  world.SpiritX[1] = 7;  // 5 columns left: window column -1, gliding 32 pixels right
  view.Draw();
  EXPECT_EQ(view.Buffer.At(30, 3 * 64 + 32), ColourOf(SpriteId::Spirit1) | ColourOf(SpriteId::Space));
  EXPECT_EQ(view.Buffer.At(33, 3 * 64 + 32), ColourOf(SpriteId::Space));
}

}  // namespace
}  // namespace gemrush
