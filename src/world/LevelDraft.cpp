/*
 * Keeps a level file as editable lines. Read splits the bytes before the first Ctrl-Z into lines
 * and keeps everything from the Ctrl-Z on, unread, in afterEnd_; Paint grows the lines as needed;
 * Text joins them again with CR LF and FileBytes appends afterEnd_. FromFileBytes ends lines only
 * at CR, while ForEditing ends them at LF when the file has LF and no CR.
 */
#include "world/LevelDraft.h"

#include <algorithm>

#include "world/CellCodes.h"
#include "world/Geometry.h"
#include "world/LineEnds.h"

namespace gemrush {

namespace {
constexpr std::string_view CarriageReturnOnly = "\r";
constexpr std::string_view LineFeedOnly = "\n";
}  // namespace

bool HasLineFeedLineEnds(std::string_view bytes) {
  // Only bytes before the Ctrl-Z decide; with no Ctrl-Z, substr(0, npos) keeps the whole file.
  bytes = bytes.substr(0, bytes.find(EndOfFileMark));
  return bytes.find(LineFeed) != std::string_view::npos && bytes.find(CarriageReturn) == std::string_view::npos;
}

LevelDraft LevelDraft::FromFileBytes(std::string_view bytes) { return Read(bytes, CarriageReturnOnly); }

LevelDraft LevelDraft::ForEditing(std::string_view bytes) {
  return Read(bytes, HasLineFeedLineEnds(bytes) ? LineFeedOnly : CarriageReturnOnly);
}

// `lineEnds` is the byte that ends a line; an LF right after a CR belongs to it.
LevelDraft LevelDraft::Read(std::string_view bytes, std::string_view lineEnds) {
  LevelDraft draft;
  // min turns npos into the size, so afterEnd_ is empty for a file without a Ctrl-Z.
  const std::size_t endMark = std::min(bytes.find(EndOfFileMark), bytes.size());
  draft.afterEnd_ = bytes.substr(endMark);
  bytes = bytes.substr(0, endMark);
  std::size_t start = 0;
  while (start < bytes.size()) {
    // A last line with no line end runs to the end of the bytes.
    const std::size_t end = std::min(bytes.find_first_of(lineEnds, start), bytes.size());
    draft.lines_.emplace_back(bytes.substr(start, end - start));
    start = end;
    // In CR mode, "ab\r\ncd\n" gives "ab", then "cd\n": the LF after the CR is skipped, the last
    // LF stays a character. A final line end adds no empty line; two CRs in a row give an empty
    // line.
    if (start < bytes.size() && bytes[start] == CarriageReturn) ++start;
    if (start < bytes.size() && bytes[start] == LineFeed &&
        (lineEnds == LineFeedOnly || bytes[start - 1] == CarriageReturn)) {
      ++start;
    }
  }
  return draft;
}

int LevelDraft::Columns() const {
  std::size_t longest = 0;
  for (const std::string& line : lines_) longest = std::max(longest, line.size());
  return static_cast<int>(longest);
}

int LevelDraft::LineLength(int line) const {
  // A line outside 1..Lines() has length 0.
  return line >= 1 && line <= Lines() ? static_cast<int>(lines_[static_cast<std::size_t>(line - 1)].size()) : 0;
}

char LevelDraft::At(FileCell cell) const {
  if (cell.Line < 1 || cell.Line > Lines() || cell.Column < 1) return Space;
  const std::string& line = lines_[static_cast<std::size_t>(cell.Line - 1)];
  // A column past its line's end reads as a space.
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
  // Every line gets CR LF, the last one too.
  for (const std::string& line : lines_) (text += line) += LineEndBytes;
  return text;
}

std::string LevelDraft::FileBytes() const { return Text() + afterEnd_; }

}  // namespace gemrush
