/*
 * Counts the colours a screen depth gives, capped at the largest 64-bit value, and reads the depth
 * of the primary screen.
 */
#include "ui/ScreenColours.h"

#include <QGuiApplication>
#include <QScreen>
#include <limits>

namespace gemrush {

namespace {
// This is 63, so shifting 1 by at most this stays in range; any deeper count takes the cap.
constexpr int WidestCountableDepth = std::numeric_limits<std::uint64_t>::digits - 1;
}  // namespace

std::uint64_t ColoursOfDepth(int bitsPerPixel) {
  if (bitsPerPixel <= 0) return 1;
  if (bitsPerPixel > WidestCountableDepth) return std::numeric_limits<std::uint64_t>::max();
  return std::uint64_t{1} << bitsPerPixel;
}

std::uint64_t ScreenColours() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return std::numeric_limits<std::uint64_t>::max();
  return ColoursOfDepth(screen->depth());
}

}  // namespace gemrush
