#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace gemrush {

// The window shows the game's words in the player's language; the page and the
// command line show them as written. A composed text is written as a pattern
// ("Lives Left: %1"), translated whole and then filled, so that a language puts the
// figures where its grammar wants them.
using Translate = std::string (*)(std::string_view text);

std::string AsWritten(std::string_view text);

// The pattern with %1 to %9 replaced by the arguments in one pass, as QString::arg
// fills a translated pattern: a "%1" inside an argument (a file's name) stays as it is.
std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> arguments);

}  // namespace gemrush
