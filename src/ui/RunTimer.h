#pragma once

#include <QLabel>
#include <QTimer>

namespace gemrush {

class Session;

// View > Show Timer: the running time of the level in play, in ticks and in minutes
// at Normal speed, in the status bar beside the game's view, never inside it. Off
// until chosen, and remembered.
class RunTimer : public QLabel {
 public:
  RunTimer(const Session& session, QWidget* parent);

  void SetShown(bool on);
  bool IsShown() const { return shown_; }

 private:
  void ShowTime();

  const Session& session_;
  QTimer refresh_;
  bool shown_ = false;
};

}  // namespace gemrush
