#pragma once

#include <string>

namespace gemrush {

// A byte of a level file as the character it stands for, in UTF-8: a level file is
// 8-bit text, so a byte from 128 up is its Latin-1 character.
std::string Latin1Character(char code);

// A character of a level file named so that a reader sees it: a control character
// as its C escape (\t, \n, \x1b), a byte from 128 up as its Latin-1 character and
// code ("é (0xE9)"), any other character as itself.
std::string ReadableCharacter(char code);

}  // namespace gemrush
