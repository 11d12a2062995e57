#include "input/KeyboardReader.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

#include "input/KeyCodes.h"

namespace gemrush {

KeyboardReader::KeyboardReader(QObject* owner) : QObject(owner) {}

KeyboardReader::~KeyboardReader() { StopWatching(); }

void KeyboardReader::Watch(QWidget* window) {
  StopWatching();
  window_ = window;
  watching_ = window != nullptr;
  evdevCodes_ = PlatformGivesEvdevCodes();
  // Key events go to whichever child has the focus (a panel's button, say), and a
  // child may keep them; only the application sees every one of them first.
  if (watching_) QCoreApplication::instance()->installEventFilter(this);
}

void KeyboardReader::StopWatching() {
  if (auto* application = QCoreApplication::instance()) application->removeEventFilter(this);
  watching_ = false;
  window_ = nullptr;
  ReleaseAllKeys();
}

void KeyboardReader::ReleaseAllKeys() { keys_.fill(0); }

bool KeyboardReader::BelongsToWindow(QObject* watched) const {
  const auto* widget = qobject_cast<QWidget*>(watched);
  return widget != nullptr && window_ != nullptr && widget->window() == window_;
}

bool KeyboardReader::TakesTheKeyboard(QObject* watched) {
  const auto* widget = qobject_cast<QWidget*>(watched);
  return widget != nullptr && widget->isWindow() && (widget->windowType() == Qt::Popup || widget->isModal());
}

bool KeyboardReader::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if ((type == QEvent::WindowDeactivate && watched == window_) || (type == QEvent::Show && TakesTheKeyboard(watched))) {
    // Keys let go while another window has the keyboard might never come up here. A
    // menu or a modal box takes the keyboard without the window losing activation.
    ReleaseAllKeys();
  } else if (type == QEvent::KeyPress || type == QEvent::KeyRelease) {
    // Only the game's window presses a key, but a release counts wherever it lands:
    // a key held as a menu opens is let go inside the menu.
    const bool press = type == QEvent::KeyPress;
    const bool counts = press ? BelongsToWindow(watched) : qobject_cast<QWidget*>(watched) != nullptr;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (counts && !key->isAutoRepeat()) {
      if (auto code = DirectInputCodeOf(key->key(), key->nativeScanCode(), evdevCodes_)) {
        keys_[*code] = press ? KeyDownBit : 0;
        if (press) emit keyPressed(*code);
      }
    }
  }
  return false;  // the window still gets its keys: the panels' buttons answer to them
}

}  // namespace gemrush
