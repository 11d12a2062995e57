#include "ui/BenchReport.h"

#include <QDateTime>
#include <QEvent>

#include "ui/GameDriver.h"
#include "ui/MainWindow.h"

namespace gemrush {

bool BenchReport::IsWanted() { return qEnvironmentVariableIsSet("GEMRUSH_BENCH_REPORT"); }

BenchReport::BenchReport(const MainWindow& window, std::ostream& out) : driver_(window.Driver()), out_(out) {
  // The view is found by its name, as the scripts in bench/ know it.
  if (auto* view = window.findChild<QWidget*>(QStringLiteral("picView"))) view->installEventFilter(this);
}

bool BenchReport::eventFilter(QObject* /*watched*/, QEvent* event) {
  if (event->type() == QEvent::Paint && !painted_) {
    painted_ = true;
    out_ << "gemrush: first frame at " << QDateTime::currentMSecsSinceEpoch() << " ms" << std::endl;
  }
  return false;
}

void BenchReport::PrintTicks() const {
  out_ << "gemrush: " << driver_.TicksRun() << " ticks in " << driver_.TickingTime() << " ms" << std::endl;
}

}  // namespace gemrush
