#include "view/BackBuffer.h"

#include <algorithm>

namespace gemrush {

namespace {

// The part of a sprite placed at (x, y) that lies inside the buffer.
struct Clip {
  int FirstColumn;
  int LastColumn;  // exclusive
  int FirstRow;
  int LastRow;  // exclusive
  bool IsEmpty() const { return FirstColumn >= LastColumn || FirstRow >= LastRow; }
};

Clip ClipSprite(int x, int y) {
  return {std::max(0, -x), std::min(SpritePixels, BackBuffer::Width - x), std::max(0, -y),
          std::min(SpritePixels, BackBuffer::Height - y)};
}

}  // namespace

void BackBuffer::Clear() { std::fill(pixels_.begin(), pixels_.end(), Black); }

void BackBuffer::OrSprite(const Sprite& sprite, int x, int y) {
  const Clip clip = ClipSprite(x, y);
  if (clip.IsEmpty()) return;
  const int width = clip.LastColumn - clip.FirstColumn;
  // Both pointers start at the first visible column: a sprite cut off at the left
  // edge of row 0 would otherwise point before the buffer.
  for (int row = clip.FirstRow; row < clip.LastRow; ++row) {
    const Pixel* source = sprite.Pixels.data() + row * SpritePixels + clip.FirstColumn;
    Pixel* target = pixels_.data() + static_cast<std::size_t>(y + row) * Width + (x + clip.FirstColumn);
    for (int column = 0; column < width; ++column) target[column] |= source[column];
  }
}

void BackBuffer::ClearCell(int x, int y) {
  const Clip clip = ClipSprite(x, y);
  if (clip.IsEmpty()) return;
  const int width = clip.LastColumn - clip.FirstColumn;
  for (int row = clip.FirstRow; row < clip.LastRow; ++row) {
    std::fill_n(pixels_.data() + static_cast<std::size_t>(y + row) * Width + x + clip.FirstColumn, width, Black);
  }
}

void BackBuffer::CopyCell(const Sprite& sprite, int x, int y) {
  const Clip clip = ClipSprite(x, y);
  if (clip.IsEmpty()) return;
  const int width = clip.LastColumn - clip.FirstColumn;
  for (int row = clip.FirstRow; row < clip.LastRow; ++row) {
    const Pixel* source = sprite.Pixels.data() + row * SpritePixels + clip.FirstColumn;
    Pixel* target = pixels_.data() + static_cast<std::size_t>(y + row) * Width + x + clip.FirstColumn;
    std::copy_n(source, width, target);
  }
}

}  // namespace gemrush
