/*
 * Runs OnClick, if set, on a left release inside the label; QLabel still handles the release.
 */
#include "ui/ClickableLabel.h"

#include <QMouseEvent>

namespace gemrush {

void ClickableLabel::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && OnClick) OnClick();
  QLabel::mouseReleaseEvent(event);
}

}  // namespace gemrush
