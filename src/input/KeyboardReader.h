#pragma once

#include <QObject>
#include <QPointer>
#include <cstdint>

#include "play/KeyBindingSet.h"

class QWidget;

namespace gemrush {

// The keyboard as a whole snapshot of key states, indexed by DirectInput code,
// kept up to date from the key events of one window. Keys go down only in that
// window; they come up in any window of the program, and all at once when the
// window loses the keyboard (to another window, a menu or a modal box).
class KeyboardReader : public QObject {
  Q_OBJECT

 public:
  explicit KeyboardReader(QObject* owner = nullptr);
  ~KeyboardReader() override;

  // Starts watching the keys of `window`, every key up; a window watched before is
  // let go.
  void Watch(QWidget* window);
  // Lets the window go: every key is up and nothing more is heard.
  void StopWatching();
  // Every key's state (0x80 down, 0 up). Without a window (none given yet, or let
  // go) every key is up: the player cannot be steered, and the game runs on.
  KeySnapshot ReadKeyboard() const { return keys_; }
  // The controls the keys down now hold, by the bindings in force.
  ControlSet HeldControls() const { return ControlsOf(keys_, bindings_); }
  // Keys held as the bindings change hold the controls they are bound to now.
  void SetBindings(const KeyBindingSet& bindings) { bindings_ = bindings; }

 signals:
  // A key the game has a code for went down in the window; heard as it happens,
  // however short the press, where a snapshot taken later would miss it.
  void keyPressed(std::uint8_t code);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool BelongsToWindow(QObject* watched) const;
  // Whether `watched` is a menu or a modal box: a window that takes the keyboard from
  // the game's window while that stays active.
  static bool TakesTheKeyboard(QObject* watched);
  void ReleaseAllKeys();

  QPointer<QWidget> window_;
  // Set from Watch to StopWatching; the window itself may go first.
  bool watching_ = false;
  bool evdevCodes_ = false;
  KeySnapshot keys_{};
  KeyBindingSet bindings_;
};

}  // namespace gemrush
