/*
 * Tests BackBuffer's copying of 64-pixel sprites. Black lets what lies beneath show, and colours
 * combine by bitwise OR, so repeating or reordering copies changes nothing. OrSprite and CopyCell
 * both clip at every edge and light exactly the visible part.
 */
#include "view/BackBuffer.h"

#include <gtest/gtest.h>

namespace gemrush {
namespace {

// A sprite with a coloured square in its middle and black around it.
Sprite Dot(Pixel colour) {
  Sprite sprite;
  // Rows and columns 16 to 47 form a centred 32-pixel square; the rest stays default, which the
  // first test expects to read as Black.
  for (int y = 16; y < 48; ++y)
    for (int x = 16; x < 48; ++x) sprite.Pixels[y * SpritePixels + x] = colour;
  return sprite;
}

TEST(BackBuffer, OrCopyShowsTheSpriteOnBlackAndLetsBlackThrough) {
  BackBuffer buffer;
  buffer.OrSprite(Dot(0xFF00FF00), 100, 100);
  EXPECT_EQ(buffer.At(100 + 20, 100 + 20), 0xFF00FF00u);
  // (2, 2) lies in the border outside the square.
  EXPECT_EQ(buffer.At(100 + 2, 100 + 2), Black);

  Sprite under;
  under.Pixels.fill(0xFF102030);
  BackBuffer layered;
  layered.OrSprite(under, 0, 0);
  layered.OrSprite(Dot(0xFF400000), 0, 0);
  EXPECT_EQ(layered.At(2, 2), 0xFF102030u) << "black lets the sprite beneath show";
  // 0xFF102030 | 0xFF400000 gives 0xFF502030, because 0x10 | 0x40 is 0x50.
  EXPECT_EQ(layered.At(20, 20), 0xFF502030u) << "colours mix by OR";
}

TEST(BackBuffer, OrCopyIsIdempotentAndOrderFree) {
  Sprite first;
  first.Pixels.fill(0xFF0F0F0F);
  const Sprite second = Dot(0xFFF0A000);
  // once and reversed lay the same two sprites in opposite orders, and twice adds the second
  // sprite again.
  BackBuffer once, twice, reversed;
  once.OrSprite(first, 5, 7);
  once.OrSprite(second, 5, 7);
  twice = once;
  twice.OrSprite(second, 5, 7);
  reversed.OrSprite(second, 5, 7);
  reversed.OrSprite(first, 5, 7);
  for (int y = 0; y < 80; ++y)
    for (int x = 0; x < 80; ++x) {
      ASSERT_EQ(once.At(x, y), twice.At(x, y));
      ASSERT_EQ(once.At(x, y), reversed.At(x, y));
    }
}

TEST(BackBuffer, ClipsAtEveryEdge) {
  Sprite solid;
  solid.Pixels.fill(0xFFFFFFFF);
  const int w = BackBuffer::Width;
  const int h = BackBuffer::Height;
  // These positions hang off each side by part of a sprite, overlap by one pixel at the far
  // corner, or lie wholly outside at -64 and at (w, h).
  for (auto [x, y] : {std::pair{-40, 10},
                      {w - 24, 10},
                      {10, -40},
                      {10, h - 24},
                      {-63, -63},
                      {-40, 0},
                      {w - 1, h - 1},
                      {-64, 0},
                      {w, h}}) {
    BackBuffer buffer;
    buffer.OrSprite(solid, x, y);
    BackBuffer copied;
    // CopyCell into a fresh buffer must match OR into a fresh one, pixel for pixel.
    copied.CopyCell(solid, x, y);
    int lit = 0;
    for (int py = 0; py < h; ++py)
      for (int px = 0; px < w; ++px) {
        lit += buffer.At(px, py) == 0xFFFFFFFFu;
        ASSERT_EQ(buffer.At(px, py), copied.At(px, py)) << "cell copy equals OR on a cleared buffer";
      }
    // The lit count must equal the sprite's overlap with the buffer. At (-64, 0) the width is
    // max(0, 0 - 0) = 0, so nothing is lit.
    const int visibleWidth = std::max(0, std::min(x + 64, w) - std::max(x, 0));
    const int visibleHeight = std::max(0, std::min(y + 64, h) - std::max(y, 0));
    EXPECT_EQ(lit, visibleWidth * visibleHeight) << x << "," << y;
  }
}

}  // namespace
}  // namespace gemrush
