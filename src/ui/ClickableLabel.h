#pragma once

#include <QLabel>

namespace gemrush {

// A label that answers a click, as the about panel's home page address does.
class ClickableLabel : public QLabel {
  Q_OBJECT

 public:
  using QLabel::QLabel;

 signals:
  // The left button went down and came up again over the label.
  void clicked();

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
};

}  // namespace gemrush
