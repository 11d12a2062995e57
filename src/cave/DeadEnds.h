#pragma once

#include <string>
#include <vector>

#include "cave/CellPosition.h"
#include "world/World.h"

namespace gemrush {

// Something the level asks for that nothing in it can ever give: a safe when the
// level holds no key, a cage when it holds no spirit, or a cage past the number of
// spirits (each spirit frees one cage at most and is gone).
struct DeadEnd {
  std::string Text;
  CellPosition Cell;
};

// The dead ends of a level as its scan left it, in reading order. A level with one
// can never be completed, however it is played.
std::vector<DeadEnd> DeadEndsOf(const World& scanned);

}  // namespace gemrush
