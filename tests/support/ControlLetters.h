#pragma once

#include <string_view>

#include "play/ScriptLetters.h"

namespace gemrush {

// The controls a string of key-script letters holds ("RU": right and up), as a test
// writes them; a character that names no control is passed over.
inline ControlSet ControlsOfLetters(std::string_view letters) {
  ControlSet held;
  for (char letter : letters) {
    if (const auto control = ControlOfLetter(letter)) held.Add(*control);
  }
  return held;
}

}  // namespace gemrush
