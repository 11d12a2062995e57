#pragma once

#include <QObject>

class QAction;
class QActionGroup;
class QMenu;
class QMenuBar;

namespace gemrush {

// The menu bar MainMenu1: File (New Game, Jump To Level, Load User Level, Save
// Replay, Watch Replay, Stop Watching, New Level, Edit Level, Exit), Options (Sound On, Speed, Keys..., Language), View (Zoom 1x
// to 3x, Full Screen) and Help (Instructions, Watch Solution, About). It decides nothing: each item announces the
// choice, and the window wires the choices to the game. The checkable items carry their own marks; the window sets the
// marks it restores or that change without the menu.
class MainMenu : public QObject {
  Q_OBJECT

 public:
  explicit MainMenu(QMenuBar& bar);

  void MarkZoom(int zoom);
  // Offers a zoom, or greys it out with `whyNot` as its tool tip.
  void OfferZoom(int zoom, const QString& whyNot);
  void MarkFullScreen(bool on);
  void MarkTimerShown(bool on);
  // Stop Watching is offered only while a replay is watched.
  void MarkWatching(bool watching);
  void MarkLanguage(const QString& code);

 signals:
  void newGameChosen();
  void jumpChosen(int level);
  void loadUserLevelChosen();
  void openPackChosen();
  void saveReplayChosen();
  void watchReplayChosen();
  void stopWatchingChosen();
  void newLevelChosen();
  void editLevelChosen();
  void exitChosen();
  void soundToggled(bool on);
  // The tick interval, in milliseconds, of the speed chosen.
  void speedChosen(int tickInterval);
  // The language chosen for the window, empty for the system's.
  void languageChosen(const QString& code);
  void keysChosen();
  void zoomChosen(int zoom);
  // The View menu is about to open: the zooms it offers may be judged afresh.
  void viewMenuOpening();
  void fullScreenToggled(bool on);
  void showTimerToggled(bool on);
  void recordsChosen();
  void instructionsChosen();
  void watchSolutionChosen();
  void aboutChosen();

 private:
  QAction* AddItem(QMenu* menu, const QString& name, const QString& caption);
  QAction* AddItem(QMenu* menu, const char* name, const QString& caption);
  void BuildFileMenu(QMenuBar& bar);
  void BuildOptionsMenu(QMenuBar& bar);
  void BuildLanguageMenu(QMenu* options);
  void BuildViewMenu(QMenuBar& bar);
  void BuildHelpMenu(QMenuBar& bar);
  // Only the chosen speed is ticked, even when it was ticked already.
  void ChooseSpeed(QAction* chosen, int tickInterval);

  QAction* showTimer_ = nullptr;
  QMenu* speedMenu_ = nullptr;
  QMenu* viewMenu_ = nullptr;
  // One zoom marked at a time.
  QActionGroup* zoomItems_ = nullptr;
  QAction* fullScreen_ = nullptr;
  QAction* stopWatching_ = nullptr;
  // One language marked at a time: the one chosen, or System.
  QActionGroup* languageItems_ = nullptr;
};

}  // namespace gemrush
