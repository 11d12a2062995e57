#pragma once

#include <QImage>
#include <QWidget>

#include "view/BackBuffer.h"
#include "view/SpriteSet.h"

// What a part of the window shows, as pixels.
inline QImage Snapshot(QWidget* part) { return part->grab().toImage().convertToFormat(QImage::Format_RGB32); }

// Whether the picture holds the sprite, unchanged, with its top-left corner at (x, y).
inline bool ShowsSprite(const QImage& picture, const gemrush::Sprite& sprite, int x, int y) {
  for (int row = 0; row < gemrush::SpritePixels; ++row) {
    for (int column = 0; column < gemrush::SpritePixels; ++column) {
      if (picture.pixel(x + column, y + row) != sprite.Pixels[row * gemrush::SpritePixels + column]) return false;
    }
  }
  return true;
}

// Whether the picture is the back buffer, pixel for pixel.
inline bool ShowsBuffer(const QImage& picture, const gemrush::BackBuffer& buffer) {
  if (picture.size() != QSize(gemrush::BackBuffer::Width, gemrush::BackBuffer::Height)) return false;
  for (int y = 0; y < gemrush::BackBuffer::Height; ++y) {
    for (int x = 0; x < gemrush::BackBuffer::Width; ++x) {
      if (picture.pixel(x, y) != buffer.At(x, y)) return false;
    }
  }
  return true;
}
