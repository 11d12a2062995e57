#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>

namespace gemrush {

// Copies `area` of `source` into `target` enlarged by a whole factor: every pixel
// becomes a zoom x zoom block, the area's top-left corner at `to` of `target`. Each
// row is widened once and its other copies are plain row copies, so a 3x area costs
// little more than writing its pixels. Both pictures are 32 bits a pixel; `area`
// lies inside `source` and its enlargement inside `target`.
void ScaleUp(const QImage& source, const QRect& area, int zoom, QImage& target, QPoint to);

}  // namespace gemrush
