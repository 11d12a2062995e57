#pragma once

#include <QImage>
#include <QWidget>

#include "view/BackBuffer.h"
#include "view/SpriteSet.h"

// What a part of the window shows, as pixels.
inline QImage Snapshot(QWidget* part) { return part->grab().toImage().convertToFormat(QImage::Format_RGB32); }

// Whether the picture holds the sprite, unchanged, with its top-left corner at (x, y)
// of the back buffer; zoomed, every pixel of the sprite is a zoom x zoom block.
inline bool ShowsSprite(const QImage& picture, const gemrush::Sprite& sprite, int x, int y, int zoom = 1) {
  for (int row = 0; row < gemrush::SpritePixels * zoom; ++row) {
    for (int column = 0; column < gemrush::SpritePixels * zoom; ++column) {
      const gemrush::Pixel expected = sprite.Pixels[row / zoom * gemrush::SpritePixels + column / zoom];
      if (picture.pixel(x * zoom + column, y * zoom + row) != expected) return false;
    }
  }
  return true;
}

// Whether the picture is the back buffer, pixel for pixel; zoomed, every pixel of
// the buffer is a zoom x zoom block, nothing blended.
inline bool ShowsBuffer(const QImage& picture, const gemrush::BackBuffer& buffer, int zoom = 1) {
  if (picture.size() != QSize(gemrush::BackBuffer::Width, gemrush::BackBuffer::Height) * zoom) return false;
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      if (picture.pixel(x, y) != buffer.At(x / zoom, y / zoom)) return false;
    }
  }
  return true;
}
