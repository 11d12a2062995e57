#pragma once

#include <QImage>
#include <QString>
#include <span>

#include "view/SpriteSet.h"

namespace gemrush {

// One character of the level alphabet as the editor's palette offers it.
struct EditorTile {
  char Code;
  const char* Name;
};

// Every character of the level alphabet, in the palette's order.
std::span<const EditorTile> EditorTiles();

// The tile of a character, or nothing for one outside the alphabet.
const EditorTile* TileOf(char code);

// The picture of a cell in the editor: the game's sprite, and for the cells the
// game draws alike or not at all (start, spirits, transporters, destinations) a
// mark telling them apart. A character outside the alphabet shows as a red cross.
QImage TileImage(const SpriteSet& sprites, char code);

}  // namespace gemrush
