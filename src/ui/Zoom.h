#pragma once

#include <QSize>

namespace gemrush {

// The view is scaled by whole factors only, so every pixel of the game becomes an
// equal square block and nothing blurs.
inline constexpr int SmallestZoom = 1;
// The View menu offers 1x to this; a maximised or full-screen window may go further.
inline constexpr int LargestMenuZoom = 3;

// The view's size on screen at a zoom factor.
QSize ZoomedViewSize(int zoom);

// The largest whole factor at which the view fits in `room`, and never less than
// 1x: a room smaller than the view still shows it, cut at the edges.
int LargestZoomThatFits(QSize room);

// The zoom chosen in the View menu, kept between runs; 1x when none was chosen yet
// or what was kept is not a factor the menu offers.
int RememberedZoom();
void RememberZoom(int zoom);

}  // namespace gemrush
