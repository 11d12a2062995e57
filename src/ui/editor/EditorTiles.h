#pragma once

#include <QImage>
#include <QString>

#include "view/SpriteSet.h"

namespace gemrush {

// The picture of a cell in the editor: the game's sprite, and for the cells the
// game draws alike or not at all (start, spirits, transporters, destinations) a
// mark telling them apart. A character outside the alphabet shows as a red cross.
QImage TileImage(const SpriteSet& sprites, char code);

}  // namespace gemrush
