#pragma once

#include <QObject>
#include <ostream>

namespace gemrush {

class GameDriver;
class MainWindow;

// What the window scripts in bench/ read from a run, on standard error, when the
// environment sets GEMRUSH_BENCH_REPORT: the wall-clock time of the first paint,
// and on exit how many ticks ran in how long.
class BenchReport : public QObject {
 public:
  static bool IsWanted();

  BenchReport(const MainWindow& window, std::ostream& out);
  void PrintTicks() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  const GameDriver& driver_;
  std::ostream& out_;
  bool painted_ = false;
};

}  // namespace gemrush
