#pragma once

#include <QLabel>
#include <functional>

namespace gemrush {

// A label that answers a click, as the about panel's home page address does.
class ClickableLabel : public QLabel {
 public:
  using QLabel::QLabel;

  std::function<void()> OnClick;

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
};

}  // namespace gemrush
