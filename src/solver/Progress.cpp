#include "solver/Progress.h"

#include <string>

namespace gemrush {

namespace {

constexpr double LineIntervalSeconds = 5;
constexpr double InPlaceIntervalSeconds = 0.25;

std::string Describe(const ProgressFigures& figures) {
  const std::string round = figures.Round.empty() ? "" : " (" + std::string(figures.Round) + ")";
  return "gemrush: solving" + round + ": " + std::to_string(figures.DiamondsCollected) + " of " +
         std::to_string(figures.DiamondsInAll) + " diamonds, " + std::to_string(figures.PositionsExplored) +
         " positions explored, " + std::to_string(static_cast<std::int64_t>(figures.ElapsedSeconds)) + " s";
}

}  // namespace

void SolverProgress::Update(const ProgressFigures& figures) {
  if (style_ == ProgressStyle::Lines) {
    if (figures.ElapsedSeconds - std::max(shownAt_, 0.0) < LineIntervalSeconds) return;
    shownAt_ = figures.ElapsedSeconds;
    stream_ << Describe(figures) << ", " << figures.TakenBack << " taken back\n" << std::flush;
    return;
  }
  // On a terminal the line is there from the start and keeps up with the search.
  if (shownAt_ >= 0 && figures.ElapsedSeconds - shownAt_ < InPlaceIntervalSeconds) return;
  shownAt_ = figures.ElapsedSeconds;
  std::string line = Describe(figures);
  // A shorter line must cover what the longer one before it left on the screen.
  const std::size_t width = line.size();
  if (width < shownWidth_) line.append(shownWidth_ - width, ' ');
  shownWidth_ = std::max(shownWidth_, width);
  stream_ << '\r' << line << std::flush;
}

void SolverProgress::Clear() {
  if (style_ != ProgressStyle::InPlace || shownWidth_ == 0) return;
  stream_ << '\r' << std::string(shownWidth_, ' ') << '\r' << std::flush;
  shownWidth_ = 0;
  shownAt_ = -1;
}

}  // namespace gemrush
