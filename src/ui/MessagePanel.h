#pragma once

#include <QWidget>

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

  // Shows the panel with the message's text and OK focused.
  void Show(Message message);

 signals:
  void okClicked();

 private:
  QLabel* text_ = nullptr;
  QPushButton* okButton_ = nullptr;
};

}  // namespace gemrush
