#include "world/Password.h"

#include <algorithm>

namespace gemrush {

namespace {

// Only a to z fold: any other character, accented letters too, must match as typed.
char UpperAscii(char code) { return code >= 'a' && code <= 'z' ? static_cast<char>(code - 'a' + 'A') : code; }

}  // namespace

bool IsPasswordMatch(std::string_view password, std::string_view answer) {
  return std::equal(password.begin(), password.end(), answer.begin(), answer.end(),
                    [](char left, char right) { return UpperAscii(left) == UpperAscii(right); });
}

}  // namespace gemrush
