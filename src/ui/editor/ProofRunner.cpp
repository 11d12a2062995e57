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
  round_ = {};
  worker_ = std::thread([this, start] {
    SolverLimits limits;
    limits.StopRequested = &stopRequested_;
    limits.Watch = [this](const ProgressFigures& figures) {
      collected_ = figures.DiamondsCollected;
      positions_ = figures.PositionsExplored;
      // Only this thread writes the name, so it may look at it unlocked; the lock is
      // taken only when a new round begins.
      if (figures.Round.data() == round_.data()) return;
      const std::lock_guard lock(roundLock_);
      round_ = figures.Round;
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
  std::string_view round;
  {
    const std::lock_guard lock(roundLock_);
    round = round_;
  }
  emit Progress(collected_, inAll_, positions_, QString::fromUtf8(round.data(), static_cast<qsizetype>(round.size())));
  if (!done_) return;
  poll_.stop();
  worker_.join();
  emit Finished(result_);
}

}  // namespace gemrush
