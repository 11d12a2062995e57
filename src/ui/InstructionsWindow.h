#pragma once

#include <QDialog>

namespace gemrush {

class KeyLayout;

// The instructions window frmInstructions: how to play, the keys; shown without
// blocking the game, centred on the screen each time. Its OK hides it. The keys
// the game reads by their place are named as the user's keyboard labels them.
class InstructionsWindow : public QDialog {
  Q_OBJECT

 public:
  explicit InstructionsWindow(QWidget* owner);

  // Names the letter and punctuation keys by their labels on `layout`, which the
  // game reads by their place; the US labels without a layout.
  void ShowKeys(const KeyLayout* layout);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void PlaceKeyColumns();
};

}  // namespace gemrush
