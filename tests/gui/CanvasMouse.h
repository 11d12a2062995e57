#pragma once

#include <QApplication>
#include <QMouseEvent>

#include "ui/editor/LevelCanvas.h"

// A drag on the editor's canvas with one button, from one cell to another along a
// line, a column or a diagonal, passing every cell between as the mouse does.
inline void DragOnCanvas(gemrush::LevelCanvas& canvas, gemrush::FileCell from, gemrush::FileCell to,
                         Qt::MouseButton button = Qt::LeftButton) {
  auto send = [&canvas](QEvent::Type type, QPointF at, Qt::MouseButton changed, Qt::MouseButtons held) {
    QMouseEvent event(type, at, canvas.mapToGlobal(at), changed, held, Qt::NoModifier);
    QApplication::sendEvent(&canvas, &event);
  };
  send(QEvent::MouseButtonPress, canvas.CentreOf(from), button, button);
  gemrush::FileCell at = from;
  while (at != to) {
    at.Line += (to.Line > at.Line) - (to.Line < at.Line);
    at.Column += (to.Column > at.Column) - (to.Column < at.Column);
    send(QEvent::MouseMove, canvas.CentreOf(at), Qt::NoButton, button);
  }
  send(QEvent::MouseButtonRelease, canvas.CentreOf(to), button, Qt::NoButton);
}
