#pragma once

#include <QObject>
#include <QPointer>

#include "world/World.h"

class QWidget;

namespace gemrush {

// The keyboard as a whole snapshot of key states, indexed by DirectInput code,
// kept up to date from the key events of one window.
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
  void ReleaseAllKeys();

  QPointer<QWidget> FWindow;
  bool FKeyboard = false;
  bool evdevCodes_ = false;
  KeySnapshot keys_{};
};

}  // namespace gemrush
