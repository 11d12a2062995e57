#pragma once

#include <algorithm>
#include <array>
#include <string_view>

#include "world/CellCodes.h"

namespace gemrush {

// What the player calls a character of the level alphabet: the name of its picture
// in the game. The editor's palette offers the cells by these names and the problems
// a level's author is told name the cells by them, so that both say "bomb" for the
// same `@`. The code keeps its own names for the rules (Skull, DiedOnSkull).
struct TileName {
  char Code;
  std::string_view Name;
};

// Every character of the level alphabet, in the palette's order.
inline constexpr auto TileNames = std::to_array<TileName>({
    {Space, "empty cave"},
    {'#', "wall"},
    {'=', "wall, second look"},
    {'{', "rounded wall left"},
    {'}', "rounded wall right"},
    {'(', "rounded wall left, second look"},
    {')', "rounded wall right, second look"},
    {'e', "earth"},
    {'f', "earth, second look"},
    {RockAtRest, "rock"},
    {Skull, "bomb"},
    {Diamond, "diamond"},
    {Key, "key"},
    {Safe, "safe"},
    {Cage, "cage"},
    {SpiritLeft, "spirit heading left"},
    {SpiritRight, "spirit heading right"},
    {PlayerCell, "start"},
    {'1', "transporter 1"},
    {'2', "transporter 2"},
    {'3', "transporter 3"},
    {'4', "transporter 4"},
    {'5', "transporter 5"},
    {'6', "transporter 6"},
    {'7', "transporter 7"},
    {'8', "transporter 8"},
    {'9', "transporter 9"},
    {'A', "destination A"},
    {'B', "destination B"},
    {'C', "destination C"},
    {'D', "destination D"},
    {'E', "destination E"},
    {'F', "destination F"},
    {'G', "destination G"},
    {'H', "destination H"},
    {'I', "destination I"},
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
