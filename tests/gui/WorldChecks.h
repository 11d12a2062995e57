#pragma once

#include <gtest/gtest.h>

#include "world/World.h"

// Two worlds agree on everything the rules read: the cave, the player and its step
// under way, the diamonds left and the spirits. A replay must reach the world that
// play reached.
inline void ExpectSameWorld(const gemrush::World& played, const gemrush::World& replayed) {
  EXPECT_TRUE(played.Map == replayed.Map);
  EXPECT_EQ(replayed.PlayerX, played.PlayerX);
  EXPECT_EQ(replayed.PlayerY, played.PlayerY);
  EXPECT_EQ(replayed.MoveDir, played.MoveDir);
  EXPECT_EQ(replayed.NextDir, played.NextDir);
  EXPECT_EQ(replayed.MoveProgress, played.MoveProgress);
  EXPECT_EQ(replayed.DiamondsLeft, played.DiamondsLeft);
  EXPECT_EQ(replayed.SpiritX, played.SpiritX);
  EXPECT_EQ(replayed.SpiritY, played.SpiritY);
  EXPECT_EQ(replayed.SpiritDir, played.SpiritDir);
  EXPECT_EQ(replayed.SpiritActive, played.SpiritActive);
}
