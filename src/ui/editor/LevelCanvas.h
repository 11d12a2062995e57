#pragma once

#include <QHash>
#include <QImage>
#include <QWidget>
#include <optional>

#include "view/SpriteSet.h"
#include "world/LevelDraft.h"

namespace gemrush {

// The level drawn cell by cell over the whole area a level file may cover, with
// the painting done by mouse: the left button paints the chosen character, the
// right one erases to a space; in rectangle mode a drag fills the rectangle. It
// shows the draft and reports strokes; the editor changes the draft.
class LevelCanvas : public QWidget {
  Q_OBJECT

 public:
  LevelCanvas(const SpriteSet& sprites, const LevelDraft& draft, QWidget* parent);

  // Pixels of one cell on screen.
  void SetCellPixels(int pixels);
  int CellPixels() const { return cellPixels_; }
  void SetRectangleMode(bool on) { rectangleMode_ = on; }
  // Framed until another cell is selected; nothing clears it.
  void SelectCell(std::optional<FileCell> cell);
  std::optional<FileCell> SelectedCell() const { return selected_; }
  // The widget's point at the centre of a cell.
  QPoint CentreOf(FileCell cell) const;
  // Resizes and repaints after the draft changed.
  void DraftChanged() { FitSize(); }

 signals:
  // A press starts a stroke; every cell it passes is painted with `code` (a space
  // for the right button); the release ends it.
  void StrokeStarted();
  void StrokeCell(gemrush::FileCell cell, bool erase);
  void StrokeEnded();
  // In rectangle mode, a drag released: fill from one corner to the other.
  void RectangleDrawn(gemrush::FileCell from, gemrush::FileCell to, bool erase);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void FitSize();
  std::optional<FileCell> CellAt(QPoint point) const;
  const QImage& ScaledTile(char code);
  QRect RectOf(FileCell cell) const;

  const SpriteSet& sprites_;
  const LevelDraft& draft_;
  int cellPixels_ = 32;
  bool rectangleMode_ = false;
  std::optional<FileCell> selected_;
  // The stroke or rectangle under way: its button and first cell.
  std::optional<Qt::MouseButton> button_;
  std::optional<FileCell> anchor_;
  std::optional<FileCell> lastCell_;
  QHash<char, QImage> tiles_;
};

}  // namespace gemrush
