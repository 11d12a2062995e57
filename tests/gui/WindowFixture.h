#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <memory>

#include "FakeDialogs.h"
#include "ui/MainWindow.h"

// A shown main window whose timers the test drives by calling their handlers, so
// nothing depends on how fast the machine runs.
class WindowFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    window = std::make_unique<gemrush::TfrmMain>(dialogs);
    window->show();
  }

  gemrush::World& World() { return window->State(); }

  // Stops every timer a handler armed, leaving the game's flags as they are: a
  // real timer must not fire inside a tick's message pump.
  void Silence() {
    for (QTimer* timer : {window->Timer1, window->Timer3, window->dieTimer, window->diedTimer}) timer->stop();
  }

  void StartNewGame() {
    window->mnuNewGameClick();
    Silence();
  }

  void Tick(int count = 1) {
    for (int tick = 0; tick < count; ++tick) window->Timer3Timer();
  }

  // Runs the start timer's handler, whose polling loop lasts while the game runs.
  // `inside` runs at the loop's first dispatch and is to end the game; a backstop
  // ends it anyway, so that a fault fails the test instead of hanging it.
  template <typename Inside>
  void RunStartTimer(Inside inside) {
    constexpr int BackstopMs = 10000;
    QTimer::singleShot(0, window.get(), inside);
    QTimer::singleShot(BackstopMs, window.get(), [this] {
      ADD_FAILURE() << "the polling loop went on";
      window->StopGame();
    });
    window->Timer1Timer();
  }

  // A key as the window gets it from the platform: delivered to the focused part.
  void Key(QEvent::Type type, Qt::Key key) {
    QKeyEvent event(type, key, Qt::NoModifier);
    QWidget* target = window->focusWidget() != nullptr ? window->focusWidget() : window.get();
    QApplication::sendEvent(target, &event);
  }
  void Press(Qt::Key key) { Key(QEvent::KeyPress, key); }
  void Release(Qt::Key key) { Key(QEvent::KeyRelease, key); }

  // Escape held for one tick: the death is carried out by that tick's redraw.
  void DieByEscape() {
    Press(Qt::Key_Escape);
    Tick();
    Release(Qt::Key_Escape);
  }

  // The seven frames of the death animation, as dieTimer would run them.
  void RunDeathAnimation() {
    for (int frame = 0; frame < gemrush::AnimationFrames + 1; ++frame) window->dieTimerTimer();
  }

  // Whether a part is shown, whatever the window's own state.
  bool Shown(const QWidget* part) const { return part->isVisibleTo(window.get()); }

  FakeDialogs dialogs;
  std::unique_ptr<gemrush::TfrmMain> window;
};
