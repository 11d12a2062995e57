#include "solver/Budget.h"

namespace gemrush {

namespace {
constexpr std::chrono::seconds ProgressInterval{5};
}  // namespace

SolverBudget::SolverBudget(const SolverLimits& limits, std::ostream& progress) : limits_(limits), progress_(progress) {}

void SolverBudget::Describe(int diamondsLeft, std::size_t progressMade, std::int64_t backtracks) {
  diamondsLeft_ = diamondsLeft;
  progressMade_ = progressMade;
  backtracks_ = backtracks;
}

bool SolverBudget::Explore() {
  ++explored_;
  if (Clock::now() - lastReport_ >= ProgressInterval) ReportProgress();
  return !TimeIsUp();
}

bool SolverBudget::TimeIsUp() const { return ElapsedSeconds() >= limits_.TimeLimitSeconds; }

double SolverBudget::ElapsedSeconds() const {
  return std::chrono::duration<double>(Clock::now() - started_).count();
}

void SolverBudget::ReportProgress() {
  lastReport_ = Clock::now();
  progress_ << "gemrush: solving: " << diamondsLeft_ << " diamonds left, " << progressMade_ << " steps of progress, "
            << backtracks_ << " taken back, " << explored_ << " positions explored, "
            << static_cast<std::int64_t>(ElapsedSeconds()) << " s\n"
            << std::flush;
}

}  // namespace gemrush
