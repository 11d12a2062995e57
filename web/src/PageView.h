#pragma once

#include <bit>
#include <cstdint>
#include <vector>

#include "view/BackBuffer.h"
#include "view/SpriteSet.h"

namespace gemrush {

// The page's paint box: the picture its canvas shows, in the canvas's own byte order
// (red, green, blue, alpha). Like the window's view it holds a whole frame, the
// start's clear fill, or a frame with one square of the death animation copied over
// it; the page puts it on the canvas once per screen refresh. At the fastest speed
// far more frames are composed than a screen shows: a frame is turned into the
// canvas's bytes only when it is painted, or when a square is copied over it.
class PageView {
 public:
  static constexpr int Width = BackBuffer::Width;
  static constexpr int Height = BackBuffer::Height;
  static constexpr int BytesPerPixel = 4;

  PageView();

  // The buffer is read when the frame is painted: it must stay as it is until then,
  // or until the next frame is shown.
  void ShowFrame(const BackBuffer& buffer) { frame_ = &buffer; }
  void Clear(Pixel colour);
  // A plain copy over whatever is shown, clipped to the view.
  void CopySprite(const Sprite& sprite, int x, int y);

  // Puts the last frame shown into the bytes to paint, which stay in one place for the
  // view's whole life. False when they are as they were at the last call: a game
  // standing still composes the same frame tick after tick, and the page need not
  // paint it again.
  bool Present();
  const std::uint8_t* Bytes() const { return reinterpret_cast<const std::uint8_t*>(pixels_.data()); }
  std::size_t Size() const { return pixels_.size() * BytesPerPixel; }

 private:
  // A pixel in the canvas's byte order, read as one little-endian word.
  using CanvasPixel = std::uint32_t;
  static CanvasPixel ToCanvas(Pixel pixel);
  // True when the pixel changed.
  bool Put(std::size_t index, Pixel pixel);
  // Whether `frame` differs from the last frame put into the bytes.
  bool DiffersFromLast(const Pixel* frame) const;

  std::vector<CanvasPixel> pixels_;
  // The last frame put into the bytes, as the back buffer held it; a frame is told
  // from it faster than it is turned into the canvas's byte order.
  std::vector<Pixel> lastFrame_;
  // Whether the bytes hold something other than the last frame (a clear, a square).
  bool lastFrameCovered_ = true;
  // The frame shown and not yet turned into bytes, if any.
  const BackBuffer* frame_ = nullptr;
  // Whether the bytes changed since the last Present.
  bool changed_ = true;
};

// A sprite from a picture's pixels in the canvas's byte order, 64 x 64 of them.
Sprite SpriteOfBytes(const std::uint8_t* bytes);

}  // namespace gemrush
