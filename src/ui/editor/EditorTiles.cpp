#include "ui/editor/EditorTiles.h"

#include <QFont>
#include <QPainter>
#include <algorithm>
#include <array>

#include "view/CellSprites.h"
#include "world/CellCodes.h"

namespace gemrush {

namespace {

constexpr std::array<EditorTile, 36> Tiles = {{
    {' ', "space"},
    {'#', "wall"},
    {'=', "wall, second look"},
    {'{', "sloped wall left"},
    {'}', "sloped wall right"},
    {'(', "sloped wall left, second look"},
    {')', "sloped wall right, second look"},
    {'e', "earth"},
    {'f', "earth, second look"},
    {'O', "rock"},
    {'@', "skull"},
    {'d', "diamond"},
    {'-', "key"},
    {'$', "safe"},
    {'%', "cage"},
    {'<', "spirit heading left"},
    {'>', "spirit heading right"},
    {'R', "start"},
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
}};

QImage ImageOf(const Sprite& sprite) {
  return QImage(reinterpret_cast<const uchar*>(sprite.Pixels.data()), SpritePixels, SpritePixels, QImage::Format_RGB32)
      .copy();
}

// The sprite the cell is drawn with in the game, or the one that stands for it.
std::optional<SpriteId> PictureOf(char code) {
  if (code == PlayerCell) return SpriteId::Right1;
  if (code == SpiritLeft || code == SpiritRight) return SpriteId::Spirit1;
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

std::span<const EditorTile> EditorTiles() { return Tiles; }

const EditorTile* TileOf(char code) {
  const auto found =
      std::find_if(Tiles.begin(), Tiles.end(), [code](const EditorTile& tile) { return tile.Code == code; });
  return found == Tiles.end() ? nullptr : &*found;
}

QImage TileImage(const SpriteSet& sprites, char code) {
  QImage image(SpritePixels, SpritePixels, QImage::Format_RGB32);
  image.fill(Qt::black);
  QPainter painter(&image);
  if (!TileOf(code)) {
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
    painter.fillRect(corner, QColor(0, 0, 0, 170));
    painter.setPen(Qt::yellow);
    painter.drawText(corner, Qt::AlignCenter, mark);
  }
  return image;
}

}  // namespace gemrush
