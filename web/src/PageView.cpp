#include "web/src/PageView.h"

#include <algorithm>

namespace gemrush {

namespace {

constexpr int RedShift = 16;
constexpr int GreenShift = 8;
constexpr int AlphaShift = 24;
constexpr Pixel ByteMask = 0xFF;

}  // namespace

PageView::PageView() : bytes_(static_cast<std::size_t>(Width) * Height * BytesPerPixel) {}

void PageView::Put(std::size_t at, Pixel pixel) {
  bytes_[at] = static_cast<std::uint8_t>((pixel >> RedShift) & ByteMask);
  bytes_[at + 1] = static_cast<std::uint8_t>((pixel >> GreenShift) & ByteMask);
  bytes_[at + 2] = static_cast<std::uint8_t>(pixel & ByteMask);
  bytes_[at + 3] = static_cast<std::uint8_t>((pixel >> AlphaShift) & ByteMask);
}

const std::uint8_t* PageView::Present() {
  if (frame_ != nullptr) {
    const Pixel* pixels = frame_->Pixels();
    for (std::size_t index = 0; index < static_cast<std::size_t>(Width) * Height; ++index) {
      Put(index * BytesPerPixel, pixels[index]);
    }
    frame_ = nullptr;
  }
  return bytes_.data();
}

void PageView::Clear(Pixel colour) {
  frame_ = nullptr;
  for (std::size_t at = 0; at < bytes_.size(); at += BytesPerPixel) Put(at, colour);
}

void PageView::CopySprite(const Sprite& sprite, int x, int y) {
  Present();
  const int left = std::max(x, 0);
  const int right = std::min(x + SpritePixels, Width);
  for (int row = std::max(y, 0); row < std::min(y + SpritePixels, Height); ++row) {
    for (int column = left; column < right; ++column) {
      const Pixel pixel = sprite.Pixels[static_cast<std::size_t>(row - y) * SpritePixels + (column - x)];
      Put((static_cast<std::size_t>(row) * Width + column) * BytesPerPixel, pixel);
    }
  }
}

Sprite SpriteOfBytes(const std::uint8_t* bytes) {
  Sprite sprite;
  // Opaque, as the desktop's loader makes every picture: an OR of two pixels keeps
  // the alpha byte at 0xFF.
  for (std::size_t index = 0; index < sprite.Pixels.size(); ++index) {
    const std::uint8_t* pixel = bytes + index * PageView::BytesPerPixel;
    sprite.Pixels[index] = Black | (Pixel{pixel[0]} << RedShift) | (Pixel{pixel[1]} << GreenShift) | Pixel{pixel[2]};
  }
  return sprite;
}

}  // namespace gemrush
