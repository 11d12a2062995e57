#pragma once

#include <QDialog>

namespace gemrush {

// The instructions window frmInstructions: how to play, the keys; shown without
// blocking the game, centred on the screen each time. Its OK hides it.
class InstructionsWindow : public QDialog {
  Q_OBJECT

 public:
  explicit InstructionsWindow(QWidget* owner);

 protected:
  void showEvent(QShowEvent* event) override;
};

}  // namespace gemrush
