#pragma once

#include <QObject>
#include <QPointer>

#include "world/World.h"

class QWidget;

namespace gemrush {

// The keyboard as a whole snapshot of key states, indexed by DirectInput code,
// kept up to date from the key events of one window. Keys go down only in that
// window; they come up in any window of the program, and all at once when the
// window loses the keyboard (to another window, a menu or a modal box).
class TDIUtil : public QObject {
  Q_OBJECT

 public:
  explicit TDIUtil(QObject* owner = nullptr);
  ~TDIUtil() override;

  // Starts watching the keys of `window`; returns 0.
  int InitInput(QWidget* window);
  // Copies every key's state into `keys` (0x80 down, 0 up) and returns 0; with no
  // window (none given yet, or released) returns -1 and leaves `keys` untouched.
  int ReadKeyboard(KeySnapshot& keys) const;
  void ReleaseInput();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool BelongsToWindow(QObject* watched) const;
  // Whether `watched` is a menu or a modal box: a window that takes the keyboard from
  // the game's window while that stays active.
  static bool TakesTheKeyboard(QObject* watched);
  void ReleaseAllKeys();

  QPointer<QWidget> FWindow;
  bool FKeyboard = false;
  bool evdevCodes_ = false;
  KeySnapshot keys_{};
};

}  // namespace gemrush
