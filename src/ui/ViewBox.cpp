#include "ui/ViewBox.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScreen>

#include "ui/PixelScale.h"
#include "ui/Zoom.h"

namespace gemrush {

namespace {

// For a screen that gives no refresh rate.
constexpr qreal UsualRefreshRate = 60;
constexpr int MillisecondsPerSecond = 1000;

// The whole view, in the back buffer's own pixels.
constexpr QRect WholeBuffer(0, 0, BackBuffer::Width, BackBuffer::Height);

QImage WrapPixels(const Pixel* pixels, int width, int height) {
  return QImage(reinterpret_cast<const uchar*>(pixels), width, height, width * static_cast<int>(sizeof(Pixel)),
                QImage::Format_RGB32);
}

}  // namespace

ViewBox::ViewBox(QWidget* parent)
    : QWidget(parent),
      // The system's grey-text colour, as the view is cleared before play starts.
      clearColour_(palette().color(QPalette::Disabled, QPalette::WindowText)) {
  setObjectName(QStringLiteral("picView"));
  setFixedSize(ZoomedViewSize(zoom_));
  pendingPaint_.setSingleShot(true);
  connect(&pendingPaint_, &QTimer::timeout, this, &ViewBox::PaintPending);
}

void ViewBox::SetZoom(int zoom) {
  if (zoom == zoom_) return;
  zoom_ = zoom;
  setFixedSize(ZoomedViewSize(zoom_));
  zoomed_ = zoom_ > 1 ? QImage(ZoomedViewSize(zoom_), QImage::Format_RGB32) : QImage();
  stale_ = WholeBuffer;
  update();
}

void ViewBox::ShowFrame(const BackBuffer& buffer) {
  const auto* pixels = reinterpret_cast<const uchar*>(buffer.Pixels());
  if (frameImage_.constBits() != pixels) frameImage_ = WrapPixels(buffer.Pixels(), BackBuffer::Width, BackBuffer::Height);
  shown_ = Content::Frame;
  square_ = QImage();
  RequestPaint(WholeBuffer);
}

void ViewBox::Clear() {
  shown_ = Content::Cleared;
  square_ = QImage();
  RequestPaint(WholeBuffer);
}

void ViewBox::CopySprite(const Sprite& sprite, int x, int y) {
  square_ = WrapPixels(sprite.Pixels.data(), SpritePixels, SpritePixels);
  squareAt_ = QPoint(x, y);
  RequestPaint(QRect(squareAt_, square_.size()));
}

int ViewBox::FrameSpacing() const {
  const qreal rate = screen() != nullptr && screen()->refreshRate() >= 1 ? screen()->refreshRate() : UsualRefreshRate;
  return static_cast<int>(MillisecondsPerSecond / rate);
}

void ViewBox::RequestPaint(const QRect& area) {
  stale_ |= area;
  pendingArea_ |= area;
  if (pendingPaint_.isActive()) return;
  const qint64 wait = sinceLastPaint_.isValid() ? FrameSpacing() - sinceLastPaint_.elapsed() : 0;
  if (wait > 0) {
    pendingPaint_.start(static_cast<int>(wait));
  } else {
    PaintPending();
  }
}

void ViewBox::PaintPending() {
  update(QRect(pendingArea_.topLeft() * zoom_, pendingArea_.size() * zoom_));
  pendingArea_ = QRect();
}

void ViewBox::BringZoomedUpToDate() {
  const QRect area = stale_ & WholeBuffer;
  stale_ = QRect();
  if (area.isEmpty()) return;
  if (shown_ == Content::Frame) ScaleUp(frameImage_, area, area.topLeft(), zoom_, zoomed_);
  if (shown_ == Content::Cleared) QPainter(&zoomed_).fillRect(QRect(area.topLeft() * zoom_, area.size() * zoom_), clearColour_);
  const QRect square = QRect(squareAt_, square_.size()) & area;
  if (!square_.isNull() && !square.isEmpty()) {
    ScaleUp(square_, square.translated(-squareAt_), square.topLeft(), zoom_, zoomed_);
  }
}

void ViewBox::paintEvent(QPaintEvent* event) {
  sinceLastPaint_.restart();
  QPainter painter(this);
  // Zoomed, and on a high-density screen, every pixel of the game becomes a block,
  // never a blur: the scale is whole and the sampling nearest-neighbour.
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  if (shown_ == Content::Nothing) return;
  if (zoom_ > 1) {
    BringZoomedUpToDate();
    painter.drawImage(event->rect(), zoomed_, event->rect());
    return;
  }
  if (shown_ == Content::Cleared) painter.fillRect(WholeBuffer, clearColour_);
  if (shown_ == Content::Frame) painter.drawImage(WholeBuffer, frameImage_);
  if (!square_.isNull()) painter.drawImage(QRect(squareAt_, square_.size()), square_);
}

}  // namespace gemrush
