/*
 * Works out the view's size at a whole zoom factor and the largest factor a space allows. It also
 * keeps the zoom chosen in the menu in the application settings, under one key.
 */
#include "ui/Zoom.h"

#include <QSettings>
#include <algorithm>

#include "view/BackBuffer.h"

namespace gemrush {

namespace {

constexpr const char* ZoomKey = "view/zoom";

}  // namespace

QSize ZoomedViewSize(int zoom) { return QSize(BackBuffer::Width, BackBuffer::Height) * zoom; }

int LargestZoomThatFits(QSize room) {
  const int across = room.width() / BackBuffer::Width;
  const int down = room.height() / BackBuffer::Height;
  // Integer division rounds down. A room that fits 3 views across but only 2 down gives 2. A room
  // smaller than one view gives 0, which is raised to SmallestZoom.
  return std::max(SmallestZoom, std::min(across, down));
}

int RememberedZoom() {
  bool isNumber = false;
  const int zoom = QSettings().value(QString::fromLatin1(ZoomKey)).toInt(&isNumber);
  // A missing or non-numeric setting leaves isNumber false, and an out-of-range number is also
  // turned away.
  return isNumber && zoom >= SmallestZoom && zoom <= LargestMenuZoom ? zoom : SmallestZoom;
}

void RememberZoom(int zoom) { QSettings().setValue(QString::fromLatin1(ZoomKey), zoom); }

}  // namespace gemrush
