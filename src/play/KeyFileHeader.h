#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "play/HeadlessGame.h"
#include "play/KeyFileLevel.h"

namespace gemrush {

// The first line of a key file (a solution, a replay, a proof): the level its keys
// are for and how they end when played, as `--run` reports it:
//
//   # Gemrush keys of level 3: level-complete after 3040 ticks
//   # Gemrush keys of file "cave.glv" sha256 <64 hex digits>: died after 120 ticks
//
// Being a comment, it leaves the file a key script for anything that reads those.
struct KeyFileHeader {
  KeyFileLevel Level;
  RunOutcome Outcome = RunOutcome::Running;
  std::int64_t Ticks = 0;

  bool operator==(const KeyFileHeader&) const = default;
};

// The header line, its line end included.
std::string KeyFileHeaderLine(const KeyFileHeader& header);

// What the first line of a key file says.
struct HeaderReading {
  // Nothing when the first line is no header: a plain key script names no level.
  std::optional<KeyFileHeader> Header;
  // Set when the first line looks like a header that is not understood: one that
  // begins "Gemrush", or a form older versions wrote. It names the line and the form
  // expected.
  std::string Error;
};

// Reads the header from the first line that is not blank, after any UTF-8 byte order
// mark; blanks around it, and after its '#', are passed over.
HeaderReading ReadKeyFileHeader(std::string_view text);

// The text without a UTF-8 byte order mark at its start.
std::string_view WithoutByteOrderMark(std::string_view text);

}  // namespace gemrush
