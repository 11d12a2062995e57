#pragma once

#include <QObject>
#include <ostream>

namespace gemrush {

class TfrmMain;

// What the window scripts in bench/ read from a run, on standard error, when the
// environment sets GEMRUSH_BENCH_REPORT: the wall-clock time of the first paint,
// and on exit how many ticks ran in how long.
class BenchReport : public QObject {
 public:
  static bool IsWanted();

  BenchReport(const TfrmMain& window, std::ostream& out);
  void PrintTicks() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  const TfrmMain& window_;
  std::ostream& out_;
  bool painted_ = false;
};

}  // namespace gemrush
