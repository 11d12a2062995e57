#pragma once

#include <string_view>

namespace gemrush {

// Whether an answer opens a level: the same characters as its password once the
// letters a to z of both are upper-cased; blanks and every other character count.
bool IsPasswordMatch(std::string_view password, std::string_view answer);

}  // namespace gemrush
