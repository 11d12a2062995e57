/*
 * Turns picture resources into sprites of a fixed size. LoadSprite reads one picture by name,
 * turns down any other size, and copies the pixels in row by row. LoadSprites fills a whole set
 * and leaves unchanged any slot whose picture fails.
 */
#include "ui/SpriteLoader.h"

#include <QImage>
#include <algorithm>

#include "ui/Resources.h"

namespace gemrush {

std::optional<Sprite> LoadSprite(std::string_view name) {
  const QImage picture(SpriteResource(name));
  // A missing resource loads as a null image of width 0, so it fails this same test.
  if (picture.width() != SpritePixels || picture.height() != SpritePixels) return std::nullopt;
  // RGB32 pixels are 0xFFRRGGBB words, the very layout of the back buffer.
  const QImage pixels = picture.convertToFormat(QImage::Format_RGB32);
  Sprite sprite;
  for (int y = 0; y < SpritePixels; ++y) {
    // The rows are copied one scan line at a time, so the code never depends on the image's row
    // stride.
    const auto* row = reinterpret_cast<const Pixel*>(pixels.constScanLine(y));
    std::copy_n(row, SpritePixels, sprite.Pixels.begin() + y * SpritePixels);
  }
  return sprite;
}

void LoadSprites(SpriteSet& sprites) {
  for (int index = 0; index < SpriteCount; ++index) {
    // A failed load skips the assignment, so that slot keeps whatever the set held before.
    if (auto sprite = LoadSprite(SpriteNames[index])) sprites.Sprites[index] = *sprite;
  }
}

}  // namespace gemrush
