#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QTimer>
#include <memory>
#include <stdexcept>
#include <string>

#include "FakeDialogs.h"
#include "ViewChecks.h"
#include "play/GameTexts.h"
#include "support/TempLevelFile.h"
#include "ui/GameDriver.h"
#include "ui/MainWindow.h"
#include "ui/RecordKeeper.h"
#include "ui/ViewBox.h"

// The one descendant of `owner` with that object name. A name that is missing, or
// that two parts share, fails the test that asks for it.
template <typename Part>
Part* FindPart(const QObject& owner, const char* name) {
  const QList<Part*> parts = owner.findChildren<Part*>(QString::fromLatin1(name));
  if (parts.size() != 1) {
    throw std::logic_error(std::to_string(parts.size()) + " parts named " + name + " in " +
                           owner.objectName().toStdString());
  }
  return parts.front();
}

// The four timers, by the names the game's documents give them.
inline constexpr const char* StartTimer = "Timer1";
inline constexpr const char* TickTimer = "Timer3";
inline constexpr const char* DeathAnimationTimer = "dieTimer";
inline constexpr const char* HaltedRedrawTimer = "diedTimer";
inline constexpr const char* AllTimers[] = {StartTimer, TickTimer, DeathAnimationTimer, HaltedRedrawTimer};

// A shown main window whose timers the test drives by calling the driver's timer
// slots, so nothing depends on how fast the machine runs. The window's parts are
// reached by their object names, as a user reaches them by what they show.
class WindowFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    // Every test starts as a first run: no zoom, record or pack progress remembered
    // from another test.
    QSettings().clear();
    QDir(gemrush::ApplicationDataFolder()).removeRecursively();
    window = std::make_unique<gemrush::MainWindow>(dialogs);
    window->show();
  }

  gemrush::GameDriver& Driver() { return window->Driver(); }
  gemrush::World& World() { return Driver().State(); }

  template <typename Part = QWidget>
  Part* Find(const char* name) const {
    return FindPart<Part>(*window, name);
  }
  // A part inside another: the about panel and the instructions both have a
  // cmdClose and a Label3.
  template <typename Part = QWidget>
  Part* Find(const char* within, const char* name) const {
    return FindPart<Part>(*Find<QWidget>(within), name);
  }
  QTimer* Timer(const char* name) const { return Find<QTimer>(name); }
  gemrush::ViewBox* View() const { return Find<gemrush::ViewBox>("picView"); }
  QString Text(const char* label) const { return Find<QLabel>(label)->text(); }
  bool IsActive(const char* timer) const { return Timer(timer)->isActive(); }

  // A menu item chosen, or a panel's button clicked, as the user does it.
  void Choose(const char* item) { Find<QAction>(item)->trigger(); }
  void Click(const char* panel, const char* button) { Find<QPushButton>(panel, button)->click(); }

  // Stops every timer a handler armed, leaving the game's flags as they are: a
  // real timer must not fire inside a tick's message pump.
  void Silence() {
    for (const char* name : AllTimers) Timer(name)->stop();
  }

  void StartNewGame() {
    Choose("mnuNewGame");
    Silence();
  }

  void Tick(int count = 1) {
    for (int tick = 0; tick < count; ++tick) Driver().onTick();
  }

  // Ends the start delay, whose polling loop lasts while the game runs. `inside`
  // runs at the loop's first dispatch and is to end the game; a backstop ends it
  // anyway, so that a fault fails the test instead of hanging it.
  template <typename Inside>
  void RunStartTimer(Inside inside) {
    constexpr int BackstopMs = 10000;
    QTimer::singleShot(0, window.get(), inside);
    QTimer::singleShot(BackstopMs, window.get(), [this] {
      ADD_FAILURE() << "the polling loop went on";
      Driver().StopGame();
    });
    Driver().onStartDelayElapsed();
  }

  // A key as the window gets it from the platform: delivered to the focused part.
  void Key(QEvent::Type type, Qt::Key key) {
    QKeyEvent event(type, key, Qt::NoModifier);
    QWidget* target = window->focusWidget() != nullptr ? window->focusWidget() : window.get();
    QApplication::sendEvent(target, &event);
  }
  void Press(Qt::Key key) { Key(QEvent::KeyPress, key); }
  void Release(Qt::Key key) { Key(QEvent::KeyRelease, key); }

  // Completes a level of one step, to its only diamond, counted as built-in level
  // `level` (0: a level of one's own), as the rules complete it.
  void CompleteLevel(int level) {
    const TempLevelFile file("#####\r\n#Rd #\r\n#####\r\n");
    LoadLevelFile(file.Path());
    World().CurrentLevel = level;
    StepRight();
    Silence();
  }

  // File > Load User Level on the file at `path`, the start delay left out.
  void LoadLevelFile(const std::string& path) {
    dialogs.FileAnswers.push_back(QString::fromStdString(path));
    Choose("mnuOpen");
    Silence();
  }

  // Right held for the four ticks of one step.
  void StepRight() {
    Press(Qt::Key_Right);
    Tick(4);
    Release(Qt::Key_Right);
  }

  // Escape held for one tick: the death is carried out by that tick's redraw.
  void DieByEscape() {
    Press(Qt::Key_Escape);
    Tick();
    Release(Qt::Key_Escape);
  }

  // The seven frames of the death animation, as dieTimer would run them.
  void RunDeathAnimation() {
    for (int frame = 0; frame < gemrush::AnimationFrames + 1; ++frame) Driver().onDeathAnimationFrame();
  }

  // Runs the death animation frame by frame, checking that each lands on the
  // player's square of a view zoomed by `zoom`: DIE1..DIE6, then the empty cell.
  void ExpectDeathFramesOnThePlayersSquare(int zoom) {
    using namespace gemrush;
    for (int frame = 1; frame <= AnimationFrames + 1; ++frame) {
      SCOPED_TRACE(frame);
      Driver().onDeathAnimationFrame();
      const SpriteId expected = frame <= AnimationFrames ? AnimationSprite(SpriteId::Die1, frame) : SpriteId::Space;
      EXPECT_TRUE(ShowsSprite(Snapshot(View()), Driver().Sprites()[expected], PlayerScreenX, PlayerScreenY, zoom));
    }
  }

  // Dispatches events until the window manager's answer makes `done` true, or gives
  // up; what `done` returns in the end.
  template <typename Done>
  static bool WaitUntil(Done done) {
    constexpr int Attempts = 50;
    constexpr int SliceMs = 20;
    for (int attempt = 0; attempt < Attempts && !done(); ++attempt) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, SliceMs);
    }
    return done();
  }
  bool WaitForClientSize(QSize size) {
    return WaitUntil([&] { return window->centralWidget()->size() == size; });
  }

  // Whether a part is shown, whatever the window's own state.
  bool Shown(const QWidget* part) const { return part->isVisibleTo(window.get()); }
  bool Shown(const char* name) const { return Shown(Find<QWidget>(name)); }

  FakeDialogs dialogs;
  std::unique_ptr<gemrush::MainWindow> window;
};
