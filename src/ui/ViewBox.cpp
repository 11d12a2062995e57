#include "ui/ViewBox.h"

#include <QPaintEngine>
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
  // Every paint covers what it repaints: the navy behind need not be painted first,
  // which zoomed would cost as much again as the frame.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFixedSize(ZoomedViewSize(zoom_));
  pendingPaint_.setSingleShot(true);
  connect(&pendingPaint_, &QTimer::timeout, this, &ViewBox::PaintPending);
}

void ViewBox::SetZoom(int zoom) {
  if (zoom == zoom_) return;
  zoom_ = zoom;
  setFixedSize(ZoomedViewSize(zoom_));
  update();
}

void ViewBox::ShowFrame(const BackBuffer& buffer) {
  const auto* pixels = reinterpret_cast<const uchar*>(buffer.Pixels());
  if (frameImage_.constBits() != pixels)
    frameImage_ = WrapPixels(buffer.Pixels(), BackBuffer::Width, BackBuffer::Height);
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

bool ViewBox::PaintZoomedFrame(QPainter& painter, const QRect& area) {
  // Only a picture in memory, one pixel a pixel, whose other owners cannot see the
  // write: the window's backing store on X11, or a picture a frame is rendered to.
  QPaintEngine* engine = painter.paintEngine();
  QPaintDevice* device = engine != nullptr ? engine->paintDevice() : nullptr;
  if (device == nullptr || device->devType() != QInternal::Image) return false;
  auto* target = static_cast<QImage*>(device);
  const QTransform place = painter.deviceTransform();
  if (target->format() != QImage::Format_RGB32 || target->devicePixelRatio() != 1 || !target->isDetached() ||
      place.type() > QTransform::TxTranslate) {
    return false;
  }
  // The buffer's pixels under the area, as whole blocks.
  const QRect source =
      QRect(QPoint(area.left() / zoom_, area.top() / zoom_), QPoint(area.right() / zoom_, area.bottom() / zoom_)) &
      WholeBuffer;
  const QPoint offset(qRound(place.dx()), qRound(place.dy()));
  if (!target->rect().contains(QRect(source.topLeft() * zoom_ + offset, source.size() * zoom_))) return false;
  ScaleUp(frameImage_, source, zoom_, *target, source.topLeft() * zoom_ + offset);
  const QRect square = QRect(squareAt_, square_.size()) & source;
  if (!square_.isNull() && !square.isEmpty()) {
    ScaleUp(square_, square.translated(-squareAt_), zoom_, *target, square.topLeft() * zoom_ + offset);
  }
  return true;
}

void ViewBox::paintEvent(QPaintEvent* event) {
  sinceLastPaint_.restart();
  QPainter painter(this);
  if (shown_ == Content::Frame && zoom_ > 1 && PaintZoomedFrame(painter, event->rect())) return;
  // Zoomed, and on a high-density screen, every pixel of the game becomes a block,
  // never a blur: the scale is whole and the sampling nearest-neighbour.
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  // Opaque: what lies behind is never painted first, so the view paints it all.
  if (shown_ == Content::Nothing) painter.fillRect(event->rect(), palette().color(QPalette::Window));
  painter.scale(zoom_, zoom_);
  if (shown_ == Content::Cleared) painter.fillRect(WholeBuffer, clearColour_);
  if (shown_ == Content::Frame) painter.drawImage(WholeBuffer, frameImage_);
  if (!square_.isNull()) painter.drawImage(QRect(squareAt_, square_.size()), square_);
}

}  // namespace gemrush
