#pragma once

#include <QDialog>

namespace gemrush {

// The instructions window: how to play, the keys; shown without blocking the game.
class TfrmInstructions : public QDialog {
 public:
  explicit TfrmInstructions(QWidget* owner);

  void cmdCloseClick();

 protected:
  void showEvent(QShowEvent* event) override;
};

}  // namespace gemrush
