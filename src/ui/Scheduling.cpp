#include <QCoreApplication>
#include <QTimer>

#include "sim/Controls.h"
#include "sim/Tick.h"
#include "input/KeyboardReader.h"
#include "ui/MainWindow.h"
#include "ui/ViewBox.h"

// The chain that arms the game tick, the tick itself and the polling loop.

namespace gemrush {

void TfrmMain::StartGame() {
  if (GameRunning) return;
  picView->Clear();
  GameRunning = true;
  Timer1->start();
}

void TfrmMain::Timer1Timer() {
  picView->Clear();
  Timer1->stop();
  diedTimer->stop();
  dieTimer->stop();
  Timer3->start();
  PollLoop();
}

void TfrmMain::PollLoop() {
  // The keyboard snapshot changes only when an event arrives, so sleeping until the
  // next one loses no key and leaves the processor idle between ticks. Every handler
  // dispatched here may stop the game (or close the window): the test comes after
  // each dispatch.
  while (GameRunning) {
    ReadControls(world_, Keys());
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  }
}

void TfrmMain::Timer3Timer() {
  if (!sinceFirstTick_.isValid()) sinceFirstTick_.start();
  ++ticksRun_;
  lastTickAt_ = sinceFirstTick_.elapsed();
  RunTick(world_, *this, Keys());
}

void TfrmMain::PumpMessages() { QCoreApplication::processEvents(); }

KeySnapshot TfrmMain::Keys() const {
  KeySnapshot keys{};
  keyboard_->ReadKeyboard(keys);
  return keys;
}

}  // namespace gemrush
