#include "ui/BenchReport.h"

#include <QDateTime>
#include <QEvent>

#include "ui/MainWindow.h"
#include "ui/ViewBox.h"

namespace gemrush {

bool BenchReport::IsWanted() { return qEnvironmentVariableIsSet("GEMRUSH_BENCH_REPORT"); }

BenchReport::BenchReport(const TfrmMain& window, std::ostream& out) : window_(window), out_(out) {
  window.picView->installEventFilter(this);
}

bool BenchReport::eventFilter(QObject* /*watched*/, QEvent* event) {
  if (event->type() == QEvent::Paint && !painted_) {
    painted_ = true;
    out_ << "gemrush: first frame at " << QDateTime::currentMSecsSinceEpoch() << " ms" << std::endl;
  }
  return false;
}

void BenchReport::PrintTicks() const {
  out_ << "gemrush: " << window_.TicksRun() << " ticks in " << window_.TickingTime() << " ms" << std::endl;
}

}  // namespace gemrush
