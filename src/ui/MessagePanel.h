#pragma once

#include <QStringList>
#include <QWidget>
#include <vector>

#include "sim/Game.h"

class QLabel;
class QPushButton;

namespace gemrush {

// The message panel pnlComplete: "Level Complete", "Game Complete - Well Done!" or
// "Game Over", and an OK that the window answers as the game decides.
class MessagePanel : public QWidget {
  Q_OBJECT

 public:
  explicit MessagePanel(QWidget* parent);

  // Shows the panel with the message's text and OK focused; `notes` go under the
  // message (the run's time and the level's record), two at most.
  void Show(Message message, const QStringList& notes = {});

 signals:
  void okClicked();

 private:
  QLabel* text_ = nullptr;
  QPushButton* okButton_ = nullptr;
  std::vector<QLabel*> notes_;
};

}  // namespace gemrush
