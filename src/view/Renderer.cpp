#include "view/Renderer.h"

#include <algorithm>

#include "view/CellSprites.h"
#include "world/SpiritHeading.h"

namespace gemrush {

namespace {

// The player's cell sits at window column 4, row 3 of the 9 x 7 view.
constexpr int PlayerWindowColumn = ViewColumns / 2;
constexpr int PlayerWindowRow = ViewRows / 2;
// With the scroll within -64..64, window rows -1..7 and columns -1..9 are all that
// can reach the buffer.
constexpr int FirstWindowCell = -1;
constexpr int LastWindowColumn = ViewColumns;
constexpr int LastWindowRow = ViewRows;

struct Window {
  int Left;
  int Top;
  int Right;
  int Bottom;
};

// Clears the buffer and draws the cells in one sweep: the window cells tile the
// buffer, so every pixel lies in exactly one of them, and painting the cells that
// have no sprite black leaves the same picture as clearing everything first.
void DrawCells(const World& world, const SpriteSet& sprites, BackBuffer& buffer, const Window& window) {
  for (int row = FirstWindowCell; row <= LastWindowRow; ++row) {
    for (int column = FirstWindowCell; column <= LastWindowColumn; ++column) {
      const int x = window.Left + column;
      const int y = window.Top + row;
      const int pixelX = column * CellPixels + world.ScrollX;
      const int pixelY = row * CellPixels + world.ScrollY;
      // Outside the grid there is no cell to read: it stays black.
      const auto sprite = World::IsInGrid(x, y) ? CellSprite(world.Map[y][x], world.AnimFrame) : std::nullopt;
      if (sprite) {
        buffer.CopyCell(sprites[*sprite], pixelX, pixelY);
      } else {
        buffer.ClearCell(pixelX, pixelY);
      }
    }
  }
}

// Spirits glide 16 pixels a tick towards the cell they will enter next.
void DrawSpirits(const World& world, const SpriteSet& sprites, BackBuffer& buffer, const Window& window) {
  const auto sprite = FrameSprite(SpriteId::Spirit1, world.AnimFrame);
  const int count = std::min(world.SpiritCount, SpiritSlots);
  for (int slot = 1; slot <= count; ++slot) {
    if (!world.SpiritActive[slot]) continue;
    const int spiritX = world.SpiritX[slot];
    const int spiritY = world.SpiritY[slot];
    if (spiritX < window.Left - 1 || spiritX > window.Right + 1) continue;
    if (spiritY < window.Top - 1 || spiritY > window.Bottom + 1) continue;

    int x = (spiritX - window.Left) * CellPixels + world.ScrollX;
    int y = (spiritY - window.Top) * CellPixels + world.ScrollY;
    const Step glide = StepOf(SpiritHeading(world, slot));
    x += glide.X * world.SpiritTick * SubStepPixels;
    y += glide.Y * world.SpiritTick * SubStepPixels;
    if (sprite) buffer.OrSprite(sprites[*sprite], x, y);
  }
}

}  // namespace

void DrawView(const World& world, const SpriteSet& sprites, BackBuffer& buffer, FrameKind kind) {
  const Window window{world.PlayerX - PlayerWindowColumn, world.PlayerY - PlayerWindowRow,
                      world.PlayerX + PlayerWindowColumn, world.PlayerY + PlayerWindowRow};
  DrawCells(world, sprites, buffer, window);
  if (kind == FrameKind::WithPlayer) {
    if (const auto sprite = PlayerSprite(world.Facing, world.WalkFrame)) {
      buffer.OrSprite(sprites[*sprite], PlayerScreenX, PlayerScreenY);
    }
  }
  DrawSpirits(world, sprites, buffer, window);
}

std::optional<SpriteId> DeathFrameSprite(int frame) {
  if (frame >= 1 && frame <= AnimationFrames) return AnimationSprite(SpriteId::Die1, frame);
  if (frame == AnimationFrames + 1) return SpriteId::Space;
  return std::nullopt;
}

}  // namespace gemrush
