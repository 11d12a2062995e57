/*
 * Streams a level file's bytes into the grid: Feed cuts at the first Ctrl-Z, ReadLines splits at
 * CR, StoreRun copies each run of characters into the grid and EndLine closes a line. Finish
 * closes a last unended line and reports the sizes. afterCarriageReturn_ carries a CR across Feed
 * calls, so a CR LF split between two chunks is still one line end.
 */
#include "world/LevelText.h"

#include <algorithm>

#include "world/LineEnds.h"

namespace gemrush {

namespace {
constexpr std::string_view LoneLineFeedHint =
    "The file's lines end with LF alone; the game reads CR or CR LF line ends.";
}  // namespace

bool LevelTextReader::Feed(std::string_view bytes) {
  // Bytes fed after the Ctrl-Z are ignored.
  if (ended_) return false;
  const std::size_t endMark = bytes.find(EndOfFileMark);
  ReadLines(bytes.substr(0, endMark));
  ended_ = endMark != std::string_view::npos;
  return !ended_;
}

// Runs of ordinary bytes between line ends are stored or counted in one go, so that
// a huge file costs little more than reading it.
void LevelTextReader::ReadLines(std::string_view bytes) {
  while (!bytes.empty()) {
    // An LF is swallowed only as the very next byte after a CR, even when that byte opens the next
    // chunk.
    if (afterCarriageReturn_) {
      afterCarriageReturn_ = false;
      if (bytes.front() == LineFeed) {
        bytes.remove_prefix(1);
        continue;
      }
    }
    const std::size_t lineEnd = bytes.find(CarriageReturn);
    const std::string_view run = bytes.substr(0, lineEnd);
    sawLineFeed_ = sawLineFeed_ || run.find(LineFeed) != std::string_view::npos;
    StoreRun(run);
    if (lineEnd == std::string_view::npos) return;
    sawCarriageReturn_ = true;
    // A CR on an empty line still counts a line: "\r\r" is two lines of length 0.
    if (!lineOpen_) OpenLine();
    EndLine();
    afterCarriageReturn_ = true;
    bytes.remove_prefix(lineEnd + 1);
  }
}

void LevelTextReader::OpenLine() {
  lineOpen_ = true;
  ++size_.LineCount;
  lineLength_ = 0;
}

void LevelTextReader::StoreRun(std::string_view run) {
  // An empty run opens no line, so bytes ending right after a CR add no extra line.
  if (run.empty()) return;
  if (!lineOpen_) OpenLine();
  const std::int64_t row = FileTopMargin + size_.LineCount;
  const std::int64_t firstColumn = FileLeftMargin + lineLength_ + 1;
  if (row <= LastRow && firstColumn <= LastColumn) {
    // Clipped at column 100: a line of 120 characters stores 95 of them, in columns 6..100.
    const auto stored = std::min<std::int64_t>(static_cast<std::int64_t>(run.size()), LastColumn - firstColumn + 1);
    std::copy_n(run.begin(), stored, world_.Map[row].begin() + firstColumn);
  }
  // The length counts clipped characters too, so the width check sees the whole line.
  lineLength_ += static_cast<std::int64_t>(run.size());
}

void LevelTextReader::EndLine() {
  size_.LongestLine = std::max(size_.LongestLine, lineLength_);
  // Only the first line longer than 90 characters is recorded.
  if (lineLength_ > MaxFileLineLength && size_.FirstTooWideLine == 0) size_.FirstTooWideLine = size_.LineCount;
  lineLength_ = 0;
  lineOpen_ = false;
}

LevelTextSize LevelTextReader::Finish() {
  if (lineOpen_) EndLine();
  size_.LineFeedLineEnds = sawLineFeed_ && !sawCarriageReturn_;
  return size_;
}

LevelTextSize LayLevelText(World& world, std::string_view bytes) {
  LevelTextReader reader(world);
  reader.Feed(bytes);
  return reader.Finish();
}

std::string_view LineEndHint(const LevelTextSize& size) { return size.LineFeedLineEnds ? LoneLineFeedHint : ""; }

}  // namespace gemrush
