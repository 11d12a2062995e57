#pragma once

#include <QObject>

class QAction;
class QMenu;
class QMenuBar;

namespace gemrush {

// The menu bar MainMenu1: File (New Game, Jump To Level, Load User Level, Exit),
// Options (Sound On, Speed) and Help (Instructions, About). It decides nothing:
// each item announces the choice, and the window wires the choices to the game.
// The checkable items carry their own marks.
class MainMenu : public QObject {
  Q_OBJECT

 public:
  explicit MainMenu(QMenuBar& bar);

 signals:
  void newGameChosen();
  void jumpChosen(int level);
  void loadUserLevelChosen();
  void exitChosen();
  void soundToggled(bool on);
  // The tick interval, in milliseconds, of the speed chosen.
  void speedChosen(int tickInterval);
  void instructionsChosen();
  void aboutChosen();

 private:
  void BuildFileMenu(QMenuBar& bar);
  void BuildOptionsMenu(QMenuBar& bar);
  void BuildHelpMenu(QMenuBar& bar);
  // Only the chosen speed is ticked, even when it was ticked already.
  void ChooseSpeed(QAction* chosen, int tickInterval);

  QMenu* speedMenu_ = nullptr;
};

}  // namespace gemrush
