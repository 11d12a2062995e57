#include "world/LevelDraft.h"

#include <algorithm>

#include "world/CellCodes.h"
#include "world/Geometry.h"
#include "world/LineEnds.h"

namespace gemrush {

namespace {}  // namespace

LevelDraft LevelDraft::FromFileBytes(std::string_view bytes) {
  LevelDraft draft;
  bytes = bytes.substr(0, bytes.find(EndOfFileMark));
  std::size_t start = 0;
  while (start < bytes.size() && draft.Lines() < MaxFileLines) {
    const std::size_t end = std::min(bytes.find_first_of(LineEndBytes, start), bytes.size());
    draft.lines_.emplace_back(bytes.substr(start, std::min<std::size_t>(end - start, MaxFileLineLength)));
    start = end;
    if (start < bytes.size() && bytes[start] == CarriageReturn) ++start;
    if (start < bytes.size() && bytes[start] == LineFeed) ++start;
  }
  return draft;
}

int LevelDraft::Columns() const {
  std::size_t longest = 0;
  for (const std::string& line : lines_) longest = std::max(longest, line.size());
  return static_cast<int>(longest);
}

char LevelDraft::At(FileCell cell) const {
  if (cell.Line < 1 || cell.Line > Lines() || cell.Column < 1) return Space;
  const std::string& line = lines_[static_cast<std::size_t>(cell.Line - 1)];
  return static_cast<std::size_t>(cell.Column) <= line.size() ? line[static_cast<std::size_t>(cell.Column - 1)] : Space;
}

bool LevelDraft::IsWithinLimits(FileCell cell) {
  return cell.Line >= 1 && cell.Line <= MaxFileLines && cell.Column >= 1 && cell.Column <= MaxFileLineLength;
}

bool LevelDraft::Paint(FileCell cell, char code) {
  if (!IsWithinLimits(cell)) return false;
  if (cell.Line > Lines()) lines_.resize(static_cast<std::size_t>(cell.Line));
  std::string& line = lines_[static_cast<std::size_t>(cell.Line - 1)];
  if (static_cast<std::size_t>(cell.Column) > line.size()) line.resize(static_cast<std::size_t>(cell.Column), Space);
  line[static_cast<std::size_t>(cell.Column - 1)] = code;
  return true;
}

std::string LevelDraft::Text() const {
  std::string text;
  for (const std::string& line : lines_) (text += line) += LineEndBytes;
  return text;
}

std::string LevelDraft::FileBytes() const {
  std::string bytes;
  for (const std::string& line : lines_) {
    for (const char code : line) bytes += LevelAlphabet.Contains(code) ? code : Space;
    bytes += LineEndBytes;
  }
  return bytes;
}

}  // namespace gemrush
