/*
 * Shows a level draft as a grid of scaled tiles and turns mouse drags into signals. A press
 * records the button and the anchor cell. Each move then either extends a freehand stroke cell by
 * cell or stretches a rubber band, and the release emits the end of the stroke or the finished
 * rectangle. The sprite set and the draft are held by reference and only read: the owner edits the
 * draft and then calls DraftChanged. Tiles are scaled once for each code and cached until the cell
 * size changes.
 */
#include "ui/editor/LevelCanvas.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cstdlib>

#include "ui/editor/EditorTiles.h"
#include "world/Geometry.h"

namespace gemrush {

namespace {

const QColor OutsideLevel(24, 24, 48);
const QColor GridLine(60, 60, 90);
const QColor Selection(255, 220, 0);
const QColor RubberBand(120, 200, 255);
const QColor LimitLine(230, 40, 40);
constexpr int LimitLineWidth = 3;

}  // namespace

LevelCanvas::LevelCanvas(const SpriteSet& sprites, const LevelDraft& draft, QWidget* parent)
    : QWidget(parent), sprites_(sprites), draft_(draft) {
  // This first call sets the widget's size from the starting cell size.
  SetCellPixels(cellPixels_);
  setMouseTracking(false);
}

void LevelCanvas::SetCellPixels(int pixels) {
  cellPixels_ = pixels;
  // Cached tiles were scaled to the old size, so the cache is emptied and ScaledTile rescales each
  // code on its next paint.
  tiles_.clear();
  FitSize();
}

// The area a level may cover, and what a file holds past it; a widget cannot be larger
// than Qt allows, so a file of a million columns shows its first ones.
void LevelCanvas::FitSize() {
  // Each side covers at least the game's limit, so the area past a short file can still be painted
  // on. The product is taken in qint64 so it cannot overflow: 1,000,000 columns at 32 pixels is
  // 32,000,000, which is then cut to QWIDGETSIZE_MAX.
  const auto extent = [this](int cells, int limit) {
    return static_cast<int>(
        std::min<qint64>(static_cast<qint64>(std::max(cells, limit)) * cellPixels_, QWIDGETSIZE_MAX));
  };
  setFixedSize(extent(draft_.Columns(), MaxFileLineLength), extent(draft_.Lines(), MaxFileLines));
  update();
}

void LevelCanvas::SelectCell(std::optional<FileCell> cell) {
  selected_ = cell;
  update();
}

QRect LevelCanvas::RectOf(FileCell cell) const {
  return {(cell.Column - 1) * cellPixels_, (cell.Line - 1) * cellPixels_, cellPixels_, cellPixels_};
}

QPoint LevelCanvas::CentreOf(FileCell cell) const { return RectOf(cell).center(); }

std::optional<FileCell> LevelCanvas::CellAt(QPoint point) const {
  if (point.x() < 0 || point.y() < 0) return std::nullopt;
  const FileCell cell{point.y() / cellPixels_ + 1, point.x() / cellPixels_ + 1};
  // Points past the game's limits give no cell, so no stroke can start or run there.
  return LevelDraft::IsWithinLimits(cell) ? std::optional(cell) : std::nullopt;
}

const QImage& LevelCanvas::ScaledTile(char code) {
  auto found = tiles_.find(code);
  if (found == tiles_.end()) {
    found = tiles_.insert(
        code,
        TileImage(sprites_, code).scaled(cellPixels_, cellPixels_, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
  }
  return *found;
}

void LevelCanvas::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.fillRect(event->rect(), OutsideLevel);
  const int firstLine = event->rect().top() / cellPixels_ + 1;
  const int lastLine = event->rect().bottom() / cellPixels_ + 1;
  const int firstColumn = event->rect().left() / cellPixels_ + 1;
  const int lastColumn = event->rect().right() / cellPixels_ + 1;
  // The level covers its lines and, across, its longest line: that is what the
  // game lays, spaces included.
  for (int line = firstLine; line <= std::min(lastLine, draft_.Lines()); ++line) {
    // Only cells inside the draft get tiles; the rest keep the OutsideLevel fill.
    for (int column = firstColumn; column <= std::min(lastColumn, draft_.Columns()); ++column) {
      painter.drawImage(RectOf({line, column}).topLeft(), ScaledTile(draft_.At({line, column})));
    }
  }
  painter.setPen(GridLine);
  for (int line = firstLine; line <= lastLine; ++line) {
    // Each grid line lies on the last pixel row of its cell and overdraws the tile's bottom edge.
    painter.drawLine(0, line * cellPixels_ - 1, width(), line * cellPixels_ - 1);
  }
  for (int column = firstColumn; column <= lastColumn; ++column) {
    painter.drawLine(column * cellPixels_ - 1, 0, column * cellPixels_ - 1, height());
  }
  // Where the game's limits end, when the file goes past them.
  painter.setPen(QPen(LimitLine, LimitLineWidth));
  if (draft_.Columns() > MaxFileLineLength) {
    // This red line sits on the boundary after column MaxFileLineLength, and is drawn only when
    // the file runs past it.
    painter.drawLine(MaxFileLineLength * cellPixels_, 0, MaxFileLineLength * cellPixels_, height());
  }
  if (draft_.Lines() > MaxFileLines)
    painter.drawLine(0, MaxFileLines * cellPixels_, width(), MaxFileLines * cellPixels_);
  // The rubber band shows only while a rectangle drag is held; the release clears button_, which
  // hides it.
  if (button_ && anchor_ && lastCell_ && rectangleMode_) {
    painter.setPen(QPen(RubberBand, 2, Qt::DashLine));
    painter.drawRect(RectOf(*anchor_).united(RectOf(*lastCell_)).adjusted(1, 1, -1, -1));
  }
  if (selected_) {
    painter.setPen(QPen(Selection, 3));
    // Shrinking the rectangle keeps the 3-pixel pen inside the selected cell.
    painter.drawRect(RectOf(*selected_).adjusted(1, 1, -2, -2));
  }
}

void LevelCanvas::mousePressEvent(QMouseEvent* event) {
  // While one button drags, any second press is ignored, and so is any button other than left and
  // right.
  if (button_ || (event->button() != Qt::LeftButton && event->button() != Qt::RightButton)) return;
  const auto cell = CellAt(event->position().toPoint());
  if (!cell) return;
  button_ = event->button();
  // anchor_ and lastCell_ both start at the pressed cell; a press outside the limits returns
  // earlier and starts nothing.
  anchor_ = lastCell_ = cell;
  // Rectangle mode emits nothing until the release and only repaints the band.
  if (rectangleMode_) {
    update();
    return;
  }
  emit StrokeStarted();
  // The right button erases: a true flag asks the receiver for a space.
  emit StrokeCell(*cell, *button_ == Qt::RightButton);
}

void LevelCanvas::mouseMoveEvent(QMouseEvent* event) {
  if (!button_) return;
  const auto cell = CellAt(event->position().toPoint());
  // A move inside the same cell, or off the limits, emits nothing, and lastCell_ stays at the last
  // valid cell.
  if (!cell || cell == lastCell_) return;
  const FileCell from = *lastCell_;
  lastCell_ = cell;
  if (rectangleMode_) {
    update();
    return;
  }
  // A quick mouse reports far apart points: the stroke fills the line between.
  const int steps = std::max(std::abs(cell->Line - from.Line), std::abs(cell->Column - from.Column));
  for (int step = 1; step <= steps; ++step) {
    const FileCell between{from.Line + (cell->Line - from.Line) * step / steps,
                           from.Column + (cell->Column - from.Column) * step / steps};
    emit StrokeCell(between, *button_ == Qt::RightButton);
  }
}

void LevelCanvas::mouseReleaseEvent(QMouseEvent* event) {
  // Only the release of the button that started the drag ends it.
  if (!button_ || event->button() != *button_) return;
  const bool erase = *button_ == Qt::RightButton;
  // The button is cleared before the signals go out, so the next paint drops the rubber band and a
  // new press can start.
  button_.reset();
  if (rectangleMode_) {
    // anchor_ and lastCell_ were both set at the press, so they hold cells here.
    emit RectangleDrawn(*anchor_, *lastCell_, erase);
  } else {
    emit StrokeEnded();
  }
  update();
}

}  // namespace gemrush
