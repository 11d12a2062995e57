#pragma once

#include <vector>

#include "view/SpriteSet.h"
#include "world/Geometry.h"

namespace gemrush {

// The off-screen picture of the view, 576 x 448, composed anew for every frame.
class BackBuffer {
 public:
  static constexpr int Width = ViewColumns * SpritePixels;
  static constexpr int Height = ViewRows * SpritePixels;

  BackBuffer() : pixels_(static_cast<std::size_t>(Width) * Height, Black) {}

  void Clear();

  // ORs a sprite into the buffer with its top-left corner at (x, y); what falls
  // outside the buffer is dropped. Black pixels leave what is beneath unchanged.
  void OrSprite(const Sprite& sprite, int x, int y);

  // The fast path for grid cells: on a freshly cleared buffer, cells placed on one
  // 64-pixel grid never overlap, so their OR is a plain copy of rows.
  void CopyCell(const Sprite& sprite, int x, int y);

  // Paints a cell-sized square black, clipped like a sprite.
  void ClearCell(int x, int y);

  const Pixel* Pixels() const { return pixels_.data(); }
  Pixel At(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * Width + x]; }

 private:
  std::vector<Pixel> pixels_;
};

// The top-left pixel of the player's sprite: the centre cell of the view.
inline constexpr int PlayerScreenX = BackBuffer::Width / 2 - SpritePixels / 2;
inline constexpr int PlayerScreenY = BackBuffer::Height / 2 - SpritePixels / 2;

}  // namespace gemrush
