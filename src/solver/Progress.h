#pragma once

#include <cstdint>
#include <ostream>
#include <string_view>

namespace gemrush {

// What a long search tells while it runs.
struct ProgressFigures {
  int DiamondsCollected = 0;
  int DiamondsInAll = 0;
  std::int64_t PositionsExplored = 0;
  std::int64_t TakenBack = 0;
  double ElapsedSeconds = 0;
  // The dig order of the round under way, for the reader: "nearest first", say.
  std::string_view Round;
};

enum class ProgressStyle {
  // A line every few seconds, for a log or a pipe.
  Lines,
  // One line rewritten in place several times a second, for a terminal.
  InPlace,
};

// Shows the figures on a stream, no more often than its style asks. An in-place
// line is wiped by Clear(), so that what is written next starts on a clean line.
class SolverProgress {
 public:
  SolverProgress(std::ostream& stream, ProgressStyle style) : stream_(stream), style_(style) {}
  SolverProgress(const SolverProgress&) = delete;
  SolverProgress& operator=(const SolverProgress&) = delete;
  ~SolverProgress() { Clear(); }

  void Update(const ProgressFigures& figures);
  void Clear();

 private:
  std::ostream& stream_;
  ProgressStyle style_;
  // When the figures were last shown; nothing shown yet at first.
  double shownAt_ = -1;
  std::size_t shownWidth_ = 0;
};

}  // namespace gemrush
