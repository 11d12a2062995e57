#pragma once

#include <QObject>
#include <QTimer>
#include <atomic>
#include <memory>
#include <mutex>
#include <string_view>
#include <thread>

#include "solver/Solver.h"

namespace gemrush {

// Runs the autoplayer on a level in the background, so that the window stays
// responsive, and reports its progress and its result on the window's thread.
class ProofRunner : public QObject {
  Q_OBJECT

 public:
  explicit ProofRunner(QObject* parent);
  ~ProofRunner() override;

  // Starts a search on the level just laid in `start`; false while one runs.
  bool Start(const HeadlessGame& start);
  // Asks the search to stop; Finished follows with a result that was not found.
  void Cancel();
  bool IsRunning() const { return worker_.joinable(); }

 signals:
  // `round` names the search's dig order, which starts the count afresh.
  void Progress(int collected, int inAll, qint64 positions, const QString& round);
  void Finished(const gemrush::SolverResult& result);

 private:
  void Poll();

  std::thread worker_;
  std::atomic<bool> stopRequested_ = false;
  std::atomic<bool> done_ = false;
  std::atomic<int> collected_ = 0;
  std::atomic<int> inAll_ = 0;
  std::atomic<std::int64_t> positions_ = 0;
  // The name of the round under way, guarded by roundLock_.
  std::string_view round_;
  std::mutex roundLock_;
  SolverResult result_;
  QTimer poll_;
};

}  // namespace gemrush
