#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace gemrush {

// The length of the well-formed UTF-8 character that starts at `position`, or 0 when
// none starts there: a stray continuation byte, an overlong form, a surrogate, a code
// point past U+10FFFF, or a sequence cut short.
std::size_t Utf8CharacterLength(std::string_view text, std::size_t position);

// A path or a message made fit for one line of output that a person reads: control
// characters become C escapes (\n, \r, \t, \0, \x1b; \u0085 for the C1 ones, \u2028
// for the line and paragraph separators and \u202e for the controls of bidirectional
// text) and a byte that is not UTF-8 becomes \xHH. Everything else, a backslash included, is
// written as it is, so that the game's messages keep their exact wording.
std::string OneLine(std::string_view text);

// A JSON string literal, quotes included, that is always valid UTF-8. Well-formed
// UTF-8 (file names, the game's messages) passes through; control characters are
// escaped. A byte that is not UTF-8 is taken as Latin-1 and written as \u00XX: the
// byte's value survives, which a replacement character would lose, and a Latin-1
// name is the likeliest source of such a byte.
std::string JsonString(std::string_view text);

}  // namespace gemrush
