#include "world/LevelText.h"

#include <algorithm>

namespace gemrush {

namespace {
constexpr char CarriageReturn = '\r';
constexpr char LineFeed = '\n';
constexpr char EndOfFileMark = 26;  // Ctrl-Z
constexpr int FileIndent = 5;       // line k's first character lands in column 6
}  // namespace

bool LevelTextReader::Feed(std::string_view bytes) {
  for (char byte : bytes) {
    if (ended_) return false;
    if (byte == EndOfFileMark) {
      ended_ = true;
      return false;
    }
    if (afterCarriageReturn_) {
      afterCarriageReturn_ = false;
      if (byte == LineFeed) continue;
    }
    if (byte == CarriageReturn) {
      if (!lineOpen_) {
        lineOpen_ = true;
        ++size_.LineCount;
      }
      EndLine();
      afterCarriageReturn_ = true;
      continue;
    }
    StoreCharacter(byte);
  }
  return !ended_;
}

void LevelTextReader::StoreCharacter(char code) {
  if (!lineOpen_) {
    lineOpen_ = true;
    ++size_.LineCount;
    lineLength_ = 0;
  }
  ++lineLength_;
  const std::int64_t row = FileIndent + size_.LineCount;
  const std::int64_t column = FileIndent + lineLength_;
  if (row <= LastRow && column <= LastColumn) {
    world_.Map[row][column] = code;
  }
}

void LevelTextReader::EndLine() {
  size_.LongestLine = std::max(size_.LongestLine, lineLength_);
  lineLength_ = 0;
  lineOpen_ = false;
}

LevelTextSize LevelTextReader::Finish() {
  if (lineOpen_) EndLine();
  return size_;
}

LevelTextSize LayLevelText(World& world, std::string_view bytes) {
  LevelTextReader reader(world);
  reader.Feed(bytes);
  return reader.Finish();
}

}  // namespace gemrush
