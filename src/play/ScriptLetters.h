#pragma once

#include <array>
#include <optional>
#include <string>

#include "sim/ControlSet.h"

namespace gemrush {

// How key files name the controls: one letter each. A letter becomes its control as
// the file is read, and a control its letter only as a file is written.
struct ScriptLetter {
  Control Action;
  char Letter;
};

inline constexpr std::array<ScriptLetter, 5> ScriptLetters = {{
    {Control::Left, 'L'},
    {Control::Up, 'U'},
    {Control::Right, 'R'},
    {Control::Down, 'D'},
    {Control::GiveUp, 'E'},
}};

// The control a letter names, if any.
std::optional<Control> ControlOfLetter(char letter);

// The letters of the controls held, in the table's order; empty for none.
std::string LettersOf(ControlSet held);

}  // namespace gemrush
