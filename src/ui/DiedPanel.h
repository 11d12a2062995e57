#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

namespace gemrush {

// The died panel pnlDied, up after a death that leaves a life: the diamonds and
// lives left, and the choice of Resume (go on where the level stands) or Restart
// (the level afresh).
class DiedPanel : public QWidget {
  Q_OBJECT

 public:
  explicit DiedPanel(QWidget* parent);

  void SetCounts(int diamondsLeft, int lives);
  // Shows the panel with these counts and Resume focused.
  void Show(int diamondsLeft, int lives);

 signals:
  void resumeClicked();
  void restartClicked();

 private:
  QLabel* diamondsLeft_ = nullptr;
  QLabel* livesLeft_ = nullptr;
  QPushButton* resumeButton_ = nullptr;
};

}  // namespace gemrush
