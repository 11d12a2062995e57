#include "ui/PixelScale.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace gemrush {

namespace {

// Widens one row: every pixel written `zoom` times. A zoom known when compiling
// unrolls into plain stores; the factors the View menu offers are compiled so.
template <int Zoom>
void WidenRow(const std::uint32_t* from, int width, std::uint32_t* to) {
  for (int x = 0; x < width; ++x, to += Zoom) {
    for (int copy = 0; copy < Zoom; ++copy) to[copy] = from[x];
  }
}

void WidenRow(const std::uint32_t* from, int width, int zoom, std::uint32_t* to) {
  switch (zoom) {
    case 2: return WidenRow<2>(from, width, to);
    case 3: return WidenRow<3>(from, width, to);
    default: break;
  }
  for (int x = 0; x < width; ++x, to += zoom) std::fill_n(to, zoom, from[x]);
}

}  // namespace

void ScaleUp(const QImage& source, const QRect& area, int zoom, QImage& target, QPoint to) {
  const std::size_t leftBytes = static_cast<std::size_t>(to.x()) * sizeof(std::uint32_t);
  const std::size_t rowBytes = static_cast<std::size_t>(area.width()) * zoom * sizeof(std::uint32_t);
  for (int row = 0; row < area.height(); ++row) {
    const auto* from = reinterpret_cast<const std::uint32_t*>(source.constScanLine(area.top() + row)) + area.left();
    const int top = to.y() + row * zoom;
    uchar* first = target.scanLine(top) + leftBytes;
    WidenRow(from, area.width(), zoom, reinterpret_cast<std::uint32_t*>(first));
    for (int copy = 1; copy < zoom; ++copy) std::memcpy(target.scanLine(top + copy) + leftBytes, first, rowBytes);
  }
}

}  // namespace gemrush
