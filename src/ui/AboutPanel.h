#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

namespace gemrush {

// The about panel pnlAbout: the game's name and version, its makers, the home page,
// and the diamonds and lives left when it was opened. Its OK closes it.
class AboutPanel : public QWidget {
  Q_OBJECT

 public:
  explicit AboutPanel(QWidget* parent);

  // Shows the panel with the counts as they are now, its OK focused. The counts stay
  // as they are while the panel is open.
  void Show(int diamondsLeft, int lives);

 signals:
  void homePageClicked();

 private:
  QLabel* diamondsLeft_ = nullptr;
  QLabel* livesLeft_ = nullptr;
  QPushButton* okButton_ = nullptr;
};

}  // namespace gemrush
