#pragma once

#include <QElapsedTimer>
#include <QMainWindow>
#include <cstdint>
#include <memory>

#include "sim/Game.h"
#include "sim/GameHost.h"
#include "ui/CuePlayer.h"
#include "view/BackBuffer.h"
#include "view/SpriteSet.h"
#include "world/World.h"

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QTimer;

namespace gemrush {

class ClickableLabel;
class Dialogs;
class KeyboardReader;
class TfrmInstructions;
class ViewBox;

// Timer intervals, in milliseconds.
inline constexpr int StartDelayInterval = 100;
inline constexpr int DeathFrameInterval = 100;
inline constexpr int HaltedRedrawInterval = 500;
inline constexpr int MaximumSpeedInterval = 1;
inline constexpr int FastSpeedInterval = 25;
inline constexpr int NormalSpeedInterval = 50;
inline constexpr int SlowSpeedInterval = 75;

// The main window frmMain: the view, the panels, the menus and the four timers, and
// the game that runs on them. It owns the one World and is the host the rules call.
//
// Every handler runs on the window's one thread. The tick and the polling loop pump
// the message queue, so menu commands, buttons and other timers can run nested
// inside them and change the world under their feet; that is how the game behaves.
class TfrmMain : public QMainWindow, public GameHost {
  Q_OBJECT

 public:
  explicit TfrmMain(Dialogs& dialogs, QWidget* parent = nullptr);
  ~TfrmMain() override;

  // What the rules ask of the window.
  void SetTitle(std::string_view title) override;
  void ShowInformation(std::string_view text) override;
  void ShowReadError(std::string_view text) override;
  void PlayCue(Cue cue) override;
  void PumpMessages() override;
  void ShowFrame(FrameKind kind) override;
  void PlayerDied() override;
  void LevelCompleted() override;

  // Arming and running the tick.
  void StartGame();
  void Timer1Timer();
  void PollLoop();
  void Timer3Timer();

  // Between ticks: deaths, completed levels, resuming.
  void StopGame();
  void ResumeLevel();
  void dieTimerTimer();
  void diedTimerTimer();
  void cmdOK2Click();
  void cmdTryAgainClick();
  void cmdRestartClick();
  void mnuNewGameClick();

  // The menu commands. The checkable items flip their own mark before their handler
  // runs, as a click on them does.
  void JumpToLevel(int level);
  void mnuOpenClick();
  // Loads a user level chosen already, as Load User Level does after its dialog.
  void OpenUserLevel(const std::string& path);
  void mnuSoundClick();
  void SpeedClick(QAction* item, int interval);
  void mnuInstructionsClick();
  void mnuAbout1Click();
  void cmdCloseClick();
  void Label3Click();
  void mnuExitClick();

  World& State() { return world_; }
  const World& State() const { return world_; }
  bool IsGameRunning() const { return GameRunning; }
  std::int64_t TicksRun() const { return ticksRun_; }
  // Milliseconds from the first tick of the run to the last.
  std::int64_t TickingTime() const { return lastTickAt_; }
  const CuePlayer& Cues() const { return cues_; }
  const SpriteSet& Sprites() const { return *sprites_; }
  const BackBuffer& Buffer() const { return buffer_; }
  const KeyboardReader& Keyboard() const { return *keyboard_; }
  QWidget* Client() const { return client_; }

  // The window's parts, under the names they have always had.
  ViewBox* picView = nullptr;
  QWidget* pnlAbout = nullptr;
  QLabel* lblDiamonds = nullptr;
  QLabel* lblLives = nullptr;
  ClickableLabel* Label3 = nullptr;
  QPushButton* cmdClose = nullptr;
  QWidget* pnlDied = nullptr;
  QLabel* lblDiamonds2 = nullptr;
  QLabel* lblLives2 = nullptr;
  QPushButton* cmdTryAgain = nullptr;
  QPushButton* cmdRestart = nullptr;
  QWidget* pnlComplete = nullptr;
  QLabel* labInfo = nullptr;
  QPushButton* cmdOK2 = nullptr;
  QTimer* Timer1 = nullptr;
  QTimer* Timer3 = nullptr;
  QTimer* dieTimer = nullptr;
  QTimer* diedTimer = nullptr;
  QAction* mnuNewGame = nullptr;
  QMenu* mnuJump = nullptr;
  QAction* mnuOpen = nullptr;
  QAction* mnuExit = nullptr;
  QAction* mnuSound = nullptr;
  QMenu* mnuSpeed = nullptr;
  QAction* mnuMax = nullptr;
  QAction* mnuFast = nullptr;
  QAction* mnuNormal = nullptr;
  QAction* mnuSlow = nullptr;
  QAction* mnuInstructions = nullptr;
  QAction* mnuAbout1 = nullptr;
  TfrmInstructions* frmInstructions = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildTimers();
  void BuildMenus();
  void BuildAboutPanel();
  void BuildDiedPanel();
  void BuildCompletePanel();
  void FormCreate();
  void FormResize();
  void FormDestroy();
  // The user sizes nothing, but a maximised window spreads the navy around the view:
  // a window that is neither maximised nor full screen is put back to its own size.
  void FitSizeToState();
  void CentreOnScreen();
  // Both message panels sit centred across, a quarter of the way down.
  void PlacePanel(QWidget* panel) const;
  void HidePanels();
  // The keyboard as it stands now.
  KeySnapshot Keys() const;

  Dialogs& dialogs_;
  Game game_;
  World& world_ = game_.State();
  std::unique_ptr<SpriteSet> sprites_;
  BackBuffer buffer_;
  CuePlayer cues_;
  KeyboardReader* keyboard_ = nullptr;
  QWidget* client_ = nullptr;
  // The window's size when neither maximised nor full screen: the view and the menu bar.
  QSize normalSize_;
  bool GameRunning = false;
  std::int64_t ticksRun_ = 0;
  QElapsedTimer sinceFirstTick_;
  std::int64_t lastTickAt_ = 0;
};

}  // namespace gemrush
