/*
 * Supplies the two wording helpers: AsWritten passes a text through untranslated, and Fill puts
 * arguments into a pattern in one left-to-right scan.
 */
#include "play/Wording.h"

namespace gemrush {

std::string AsWritten(std::string_view text) { return std::string(text); }

std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> arguments) {
  std::string filled;
  filled.reserve(pattern.size());
  for (std::size_t at = 0; at < pattern.size(); ++at) {
    const bool isPlace =
        pattern[at] == '%' && at + 1 < pattern.size() && pattern[at + 1] >= '1' && pattern[at + 1] <= '9';
    // For "Lives Left: %1" with argument "2", index 0 gives "Lives Left: 2"; "%0", or "%2" with
    // one argument, has no argument and is copied byte by byte.
    const auto index = isPlace ? static_cast<std::size_t>(pattern[at + 1] - '1') : arguments.size();
    if (index < arguments.size()) {
      filled += *(arguments.begin() + index);
      ++at;
    } else {
      filled += pattern[at];
    }
  }
  return filled;
}

}  // namespace gemrush
