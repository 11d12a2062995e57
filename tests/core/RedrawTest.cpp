/*
 * Tests what Redraw does to the world and host: each call shows one frame, clamps the scroll to
 * one cell and clears Drawing. A spirit in the player's column kills in any redraw, but the host
 * hears of the death only in the frame that shows the player.
 */
#include "sim/Redraw.h"

#include <gtest/gtest.h>

#include "support/MapFixture.h"

namespace gemrush {
namespace {

TEST(Redraw, ShowsOneFrameAndClampsTheScrollToACell) {
  MapFixture fixture({"R"}, MapStart::Playing);
  World& world = fixture.World;
  // Both values pass a 64-pixel cell, one each way, so they come back as 64 and -64.
  world.ScrollX = 80;
  world.ScrollY = -80;
  Redraw(world, fixture.Host, FrameKind::WithPlayer);
  EXPECT_EQ(world.ScrollX, 64);
  EXPECT_EQ(world.ScrollY, -64);
  EXPECT_EQ(fixture.Host.FramesShown, 1);
  EXPECT_FALSE(world.Drawing);
}

TEST(Redraw, ContactWithASpiritKillsOnlyInTheRedrawThatShowsThePlayer) {
  MapFixture fixture({"#####", "#>R #", "#####"}, MapStart::Playing);
  World& world = fixture.World;
  world.SpiritX[1] = world.PlayerX;
  Redraw(world, fixture.Host, FrameKind::WithoutPlayer);
  EXPECT_TRUE(world.PlayerKilled);
  EXPECT_EQ(fixture.Host.Deaths, 0);
  Redraw(world, fixture.Host, FrameKind::WithPlayer);
  EXPECT_EQ(fixture.Host.Deaths, 1);
  EXPECT_EQ(world.Cell(world.PlayerX, world.PlayerY), ' ') << "KillPlayer clears the player's mark";
}

TEST(Redraw, ACaughtSpiritTouchesNobody) {
  MapFixture fixture({"#####", "#>R #", "#####"}, MapStart::Playing);
  World& world = fixture.World;
  world.SpiritX[1] = world.PlayerX;
  // An inactive spirit in the player's column counts as no contact.
  world.SpiritActive[1] = false;
  EXPECT_FALSE(SpiritTouchesPlayer(world));
  world.SpiritActive[1] = true;
  EXPECT_TRUE(SpiritTouchesPlayer(world));
}

}  // namespace
}  // namespace gemrush
