#include "web/src/PageView.h"

#include <algorithm>
#include <utility>

namespace gemrush {

namespace {

constexpr int RedShift = 16;
constexpr int GreenShift = 8;
constexpr Pixel ByteMask = 0xFF;
// The back buffer's 0xAARRGGBB and the canvas's bytes red, green, blue, alpha (the
// word 0xAABBGGRR) differ in where red and blue stand.
constexpr Pixel AlphaAndGreen = 0xFF00FF00;
static_assert(std::endian::native == std::endian::little, "the canvas's bytes are read as little-endian words");

}  // namespace

PageView::PageView()
    : pixels_(static_cast<std::size_t>(Width) * Height), lastFrame_(static_cast<std::size_t>(Width) * Height) {}

PageView::CanvasPixel PageView::ToCanvas(Pixel pixel) {
  return (pixel & AlphaAndGreen) | ((pixel >> RedShift) & ByteMask) | ((pixel & ByteMask) << RedShift);
}

bool PageView::Put(std::size_t index, Pixel pixel) {
  const CanvasPixel canvas = ToCanvas(pixel);
  if (pixels_[index] == canvas) return false;
  pixels_[index] = canvas;
  return true;
}

bool PageView::DiffersFromLast(const Pixel* frame) const {
  // Row by row, each row's differences gathered without a branch.
  for (int row = 0; row < Height; ++row) {
    const std::size_t start = static_cast<std::size_t>(row) * Width;
    Pixel differences = 0;
    for (std::size_t index = start; index < start + Width; ++index) differences |= frame[index] ^ lastFrame_[index];
    if (differences != 0) return true;
  }
  return false;
}

bool PageView::Present() {
  // Copying a square over the view leaves the last frame's pixels behind it changed.
  if (frame_ != nullptr && (lastFrameCovered_ || DiffersFromLast(frame_->Pixels()))) {
    const Pixel* pixels = frame_->Pixels();
    std::copy(pixels, pixels + lastFrame_.size(), lastFrame_.begin());
    for (std::size_t index = 0; index < pixels_.size(); ++index) changed_ = Put(index, pixels[index]) || changed_;
    lastFrameCovered_ = false;
  }
  frame_ = nullptr;
  return std::exchange(changed_, false);
}

void PageView::Clear(Pixel colour) {
  frame_ = nullptr;
  lastFrameCovered_ = true;
  for (std::size_t index = 0; index < pixels_.size(); ++index) changed_ = Put(index, colour) || changed_;
}

void PageView::CopySprite(const Sprite& sprite, int x, int y) {
  // The frame beneath first, and whether it changed is still to be painted.
  changed_ = Present() || changed_;
  lastFrameCovered_ = true;
  const int left = std::max(x, 0);
  const int right = std::min(x + SpritePixels, Width);
  for (int row = std::max(y, 0); row < std::min(y + SpritePixels, Height); ++row) {
    for (int column = left; column < right; ++column) {
      const Pixel pixel = sprite.Pixels[static_cast<std::size_t>(row - y) * SpritePixels + (column - x)];
      changed_ = Put(static_cast<std::size_t>(row) * Width + column, pixel) || changed_;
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
