#pragma once

#include <algorithm>
#include <array>
#include <string_view>

#include "world/CellCodes.h"
#include "world/TextMarks.h"

namespace gemrush {

// What the player calls a character of the level alphabet: the name of its picture
// in the game. The editor's palette offers the cells by these names and the problems
// a level's author is told name the cells by them, so that both say "bomb" for the
// same `@`. The code keeps its own names for the rules (Skull, DiedOnSkull). The
// palette shows them in the player's language; the problems, shared with the command
// line, as written.
struct TileName {
  char Code;
  std::string_view Name;
};

// Every character of the level alphabet, in the palette's order.
inline constexpr auto TileNames = std::to_array<TileName>({
    {Space, QT_TRANSLATE_NOOP("TileNames", "empty cave")},
    {'#', QT_TRANSLATE_NOOP("TileNames", "wall")},
    {'=', QT_TRANSLATE_NOOP("TileNames", "wall, second look")},
    {'{', QT_TRANSLATE_NOOP("TileNames", "rounded wall left")},
    {'}', QT_TRANSLATE_NOOP("TileNames", "rounded wall right")},
    {'(', QT_TRANSLATE_NOOP("TileNames", "rounded wall left, second look")},
    {')', QT_TRANSLATE_NOOP("TileNames", "rounded wall right, second look")},
    {'e', QT_TRANSLATE_NOOP("TileNames", "earth")},
    {'f', QT_TRANSLATE_NOOP("TileNames", "earth, second look")},
    {RockAtRest, QT_TRANSLATE_NOOP("TileNames", "rock")},
    {Skull, QT_TRANSLATE_NOOP("TileNames", "bomb")},
    {Diamond, QT_TRANSLATE_NOOP("TileNames", "diamond")},
    {Key, QT_TRANSLATE_NOOP("TileNames", "key")},
    {Safe, QT_TRANSLATE_NOOP("TileNames", "safe")},
    {Cage, QT_TRANSLATE_NOOP("TileNames", "cage")},
    {SpiritLeft, QT_TRANSLATE_NOOP("TileNames", "spirit heading left")},
    {SpiritRight, QT_TRANSLATE_NOOP("TileNames", "spirit heading right")},
    {PlayerCell, QT_TRANSLATE_NOOP("TileNames", "start")},
    {'1', QT_TRANSLATE_NOOP("TileNames", "transporter 1")},
    {'2', QT_TRANSLATE_NOOP("TileNames", "transporter 2")},
    {'3', QT_TRANSLATE_NOOP("TileNames", "transporter 3")},
    {'4', QT_TRANSLATE_NOOP("TileNames", "transporter 4")},
    {'5', QT_TRANSLATE_NOOP("TileNames", "transporter 5")},
    {'6', QT_TRANSLATE_NOOP("TileNames", "transporter 6")},
    {'7', QT_TRANSLATE_NOOP("TileNames", "transporter 7")},
    {'8', QT_TRANSLATE_NOOP("TileNames", "transporter 8")},
    {'9', QT_TRANSLATE_NOOP("TileNames", "transporter 9")},
    {'A', QT_TRANSLATE_NOOP("TileNames", "destination A")},
    {'B', QT_TRANSLATE_NOOP("TileNames", "destination B")},
    {'C', QT_TRANSLATE_NOOP("TileNames", "destination C")},
    {'D', QT_TRANSLATE_NOOP("TileNames", "destination D")},
    {'E', QT_TRANSLATE_NOOP("TileNames", "destination E")},
    {'F', QT_TRANSLATE_NOOP("TileNames", "destination F")},
    {'G', QT_TRANSLATE_NOOP("TileNames", "destination G")},
    {'H', QT_TRANSLATE_NOOP("TileNames", "destination H")},
    {'I', QT_TRANSLATE_NOOP("TileNames", "destination I")},
});

// The table names each character of the alphabet once, and nothing else.
static_assert([] {
  std::array<bool, 256> named{};
  for (const TileName& tile : TileNames) {
    const auto byte = static_cast<unsigned char>(tile.Code);
    if (!LevelAlphabet.Contains(tile.Code) || named[byte]) return false;
    named[byte] = true;
  }
  for (int byte = 0; byte < 256; ++byte) {
    if (LevelAlphabet.Contains(static_cast<char>(byte)) != named[byte]) return false;
  }
  return true;
}());

// The entry of a character, or nothing for one outside the alphabet.
constexpr const TileName* TileNameOf(char code) {
  const auto found =
      std::find_if(TileNames.begin(), TileNames.end(), [code](const TileName& tile) { return tile.Code == code; });
  return found == TileNames.end() ? nullptr : &*found;
}

// The name of a character of the alphabet; empty for one outside it.
constexpr std::string_view NameOfTile(char code) {
  const TileName* tile = TileNameOf(code);
  return tile != nullptr ? tile->Name : std::string_view();
}

}  // namespace gemrush
