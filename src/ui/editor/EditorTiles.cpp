/*
 * Draws the editor's picture of one cell code. It starts from a black, sprite-sized image and
 * paints the game's sprite for the code onto it. For codes that look alike in the game, it adds a
 * yellow letter on a dark square in the lower right quarter. A code with no tile name gets a red
 * cross and nothing else.
 */
#include "ui/editor/EditorTiles.h"

#include <QFont>
#include <QPainter>

#include "view/CellSprites.h"
#include "world/CellCodes.h"
#include "world/TileNames.h"

namespace gemrush {

namespace {

QImage ImageOf(const Sprite& sprite) {
  // The wrapping image reads the sprite's array in place; copy() gives the tile its own pixels, so
  // the tile no longer depends on the sprite's memory.
  return QImage(reinterpret_cast<const uchar*>(sprite.Pixels.data()), SpritePixels, SpritePixels, QImage::Format_RGB32)
      .copy();
}

// The sprite the cell is drawn with in the game, or the one that stands for it.
std::optional<SpriteId> PictureOf(char code) {
  if (code == PlayerCell) return SpriteId::Right1;
  if (code == SpiritLeft || code == SpiritRight) return SpriteId::Spirit1;
  // Any other code takes the sprite CellSprite gives it for argument 1; an empty result leaves the
  // tile black.
  return CellSprite(code, 1);
}

// The mark drawn over the picture: what tells alike cells apart.
QString MarkOf(char code) {
  if (IsTransporter(code) || IsDestination(code) || code == SpiritLeft || code == SpiritRight) {
    return QString(QChar::fromLatin1(code));
  }
  return {};
}

}  // namespace

QImage TileImage(const SpriteSet& sprites, char code) {
  QImage image(SpritePixels, SpritePixels, QImage::Format_RGB32);
  // The black fill shows through wherever no sprite is drawn.
  image.fill(Qt::black);
  QPainter painter(&image);
  // A code TileNameOf does not know gets a cross from corner to corner, 8 pixels in from each
  // edge, and no sprite.
  if (!TileNameOf(code)) {
    painter.setPen(QPen(Qt::red, 6));
    painter.drawLine(8, 8, SpritePixels - 8, SpritePixels - 8);
    painter.drawLine(8, SpritePixels - 8, SpritePixels - 8, 8);
    return image;
  }
  if (const auto picture = PictureOf(code)) painter.drawImage(0, 0, ImageOf(sprites[*picture]));
  const QString mark = MarkOf(code);
  if (!mark.isEmpty()) {
    QFont font = painter.font();
    font.setPixelSize(SpritePixels / 2);
    font.setBold(true);
    painter.setFont(font);
    const QRect corner(SpritePixels / 2, SpritePixels / 2, SpritePixels / 2, SpritePixels / 2);
    // The alpha of 170 darkens the sprite under the letter so the yellow stays readable.
    painter.fillRect(corner, QColor(0, 0, 0, 170));
    painter.setPen(Qt::yellow);
    painter.drawText(corner, Qt::AlignCenter, mark);
  }
  return image;
}

}  // namespace gemrush
