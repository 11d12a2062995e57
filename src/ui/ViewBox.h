#pragma once

#include <QColor>
#include <QElapsedTimer>
#include <QImage>
#include <QTimer>
#include <QWidget>

#include "view/BackBuffer.h"

namespace gemrush {

// The paint box picView: the game's view on screen. It remembers what was last put
// on it (nothing yet, a clear fill, or a frame with perhaps one square copied over
// it) and repaints that whenever the window needs it.
//
// It paints no more often than the screen refreshes: at the fastest speed the game
// composes far more frames than any screen shows, and pushing each one out would
// slow the ticks. A paint always shows the latest whole frame.
//
// It shows the view zoomed by a whole factor. Frames and squares are composed at
// the game's own size and the zoom is applied once, as the paint enlarges what it
// shows: a copied square grows exactly like the frame beneath it. Where the paint
// goes to a picture in memory (the window's backing store on X11), a zoomed frame
// is enlarged straight into it, row by row, each row widened once and copied: the
// cost of a zoom is little more than writing its pixels.
class ViewBox : public QWidget {
  Q_OBJECT

 public:
  explicit ViewBox(QWidget* parent);

  // The back buffer as it now stands, in one piece; shown at the next paint. The
  // view keeps reading the buffer, which must outlast it.
  void ShowFrame(const BackBuffer& buffer);
  // Fills the whole view with its own colour.
  void Clear();
  // A plain copy of a sprite onto the view, over whatever it shows; it lasts until
  // the next frame or clear, or until another square is copied.
  void CopySprite(const Sprite& sprite, int x, int y);

  QColor Colour() const { return clearColour_; }

  // Takes the size of the view at that factor and repaints it whole.
  void SetZoom(int zoom);
  int Zoom() const { return zoom_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  enum class Content { Nothing, Cleared, Frame };

  // `area` is in the back buffer's pixels, not the zoomed ones.
  void RequestPaint(const QRect& area);
  void PaintPending();
  int FrameSpacing() const;
  // Enlarges the frame under `area` (and the square over it) straight into the
  // picture the painter paints; false, painting nothing, where it cannot.
  bool PaintZoomedFrame(QPainter& painter, const QRect& area);

  // The buffer's own pixels, wrapped without a copy: a frame costs no copying.
  // Wrapped at the first frame, and again only for another buffer.
  QImage frameImage_;
  QColor clearColour_;
  int zoom_ = 1;
  Content shown_ = Content::Nothing;
  QImage square_;
  QPoint squareAt_;
  QRect pendingArea_;

  QTimer pendingPaint_;
  QElapsedTimer sinceLastPaint_;
};

}  // namespace gemrush
