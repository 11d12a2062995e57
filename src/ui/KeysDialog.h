#pragma once

#include <QDialog>
#include <optional>

#include "input/GamepadReader.h"
#include "play/KeyBindingSet.h"

class QLabel;
class QTableWidget;
class QTimer;

namespace gemrush {

class KeyLayout;

// Options > Keys...: each control with its two keys and its pad button. A click on a
// place (or Enter on it) waits for a key or a pad button there: a key goes in the key
// place clicked (the first, from the pad button's column), a pad button is the row's.
// A key or button another control holds is refused, with a word naming that control,
// and the wait goes on. Restore Defaults brings back the game's own keys. While it
// waits every key is taken, Escape and the arrows too; otherwise Escape cancels.
class KeysDialog : public QDialog {
  Q_OBJECT

 public:
  // `layout` names the keys (the US labels without one); `pads` is read for its
  // buttons while the dialog waits, when there is one.
  KeysDialog(const KeyBindingSet& bindings, const KeyLayout* layout, GamepadReader* pads, QWidget* owner);

  const KeyBindingSet& Bindings() const { return bindings_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Place {
    int Row;
    int Column;
  };

  void WaitFor(int row, int column);
  void StopWaiting();
  void TakeKey(std::uint8_t code);
  void TakeButton(PadButton button);
  void ReadPads();
  void RestoreDefaults();
  // Shows the bindings in the table.
  void Fill();
  // What a refused binding says: the key or button, and the control that holds it.
  void Refuse(const QString& what, Control holder);

  KeyBindingSet bindings_;
  const KeyLayout* layout_;
  GamepadReader* pads_;
  QTableWidget* table_ = nullptr;
  QLabel* status_ = nullptr;
  QTimer* padTimer_ = nullptr;
  std::optional<Place> waiting_;
  bool evdevCodes_ = false;
  // Only a button pressed while the dialog waits binds, not one held from before.
  GamepadReader::Buttons buttonsDown_;
};

}  // namespace gemrush
