/*
 * Translates between controls and key-file letters by a linear scan of ScriptLetters, so letters
 * always come out in table order.
 */
#include "play/ScriptLetters.h"

namespace gemrush {

std::optional<Control> ControlOfLetter(char letter) {
  for (const ScriptLetter& entry : ScriptLetters) {
    if (entry.Letter == letter) return entry.Action;
  }
  return std::nullopt;
}

std::string LettersOf(ControlSet held) {
  std::string letters;
  for (const ScriptLetter& entry : ScriptLetters) {
    if (held.Has(entry.Action)) letters += entry.Letter;
  }
  return letters;
}

}  // namespace gemrush
