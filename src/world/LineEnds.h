#pragma once

#include <string_view>

namespace gemrush {

// The bytes that end lines. The game reads a level's lines at a CR or a CR LF and
// writes CR LF; a key file's line ends at either byte, whichever its editor wrote.
inline constexpr char CarriageReturn = '\r';
inline constexpr char LineFeed = '\n';
inline constexpr std::string_view LineEndBytes = "\r\n";
// A level file ends at the first Ctrl-Z, as text files of its time did.
inline constexpr char EndOfFileMark = '\x1a';

}  // namespace gemrush
