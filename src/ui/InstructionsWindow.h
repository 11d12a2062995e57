#pragma once

#include <QDialog>

namespace gemrush {

class KeyBindingSet;
class KeyLayout;

// The instructions window frmInstructions: how to play, the keys; shown without
// blocking the game, centred on the screen each time. Its OK hides it. The keys
// are those bound to the controls, and those that print a symbol (the game reads
// them by their place) are named as the user's keyboard labels them.
class InstructionsWindow : public QDialog {
  Q_OBJECT

 public:
  explicit InstructionsWindow(QWidget* owner);

  // Names the keys of `bindings`, the letter and punctuation keys by their labels
  // on `layout`; the US labels without a layout.
  void ShowKeys(const KeyLayout* layout, const KeyBindingSet& bindings);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void PlaceKeyColumns();
};

}  // namespace gemrush
