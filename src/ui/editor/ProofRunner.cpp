#include "ui/editor/ProofRunner.h"

#include <sstream>

namespace gemrush {

namespace {

// How often the window looks at the search's figures.
constexpr int PollIntervalMs = 100;

}  // namespace

ProofRunner::ProofRunner(QObject* parent) : QObject(parent) {
  poll_.setInterval(PollIntervalMs);
  connect(&poll_, &QTimer::timeout, this, &ProofRunner::Poll);
}

ProofRunner::~ProofRunner() {
  stopRequested_ = true;
  if (worker_.joinable()) worker_.join();
}

bool ProofRunner::Start(const HeadlessGame& start) {
  if (IsRunning()) return false;
  stopRequested_ = false;
  done_ = false;
  collected_ = 0;
  inAll_ = start.State().DiamondsLeft;
  positions_ = 0;
  worker_ = std::thread([this, start] {
    SolverLimits limits;
    limits.StopRequested = &stopRequested_;
    limits.Watch = [this](const ProgressFigures& figures) {
      collected_ = figures.DiamondsCollected;
      positions_ = figures.PositionsExplored;
    };
    // The window shows the figures itself; the text display is not wanted.
    std::ostringstream quiet;
    result_ = Solve(start, limits, quiet);
    done_ = true;
  });
  poll_.start();
  return true;
}

void ProofRunner::Cancel() { stopRequested_ = true; }

void ProofRunner::Poll() {
  emit Progress(collected_, inAll_, positions_);
  if (!done_) return;
  poll_.stop();
  worker_.join();
  emit Finished(result_);
}

}  // namespace gemrush
