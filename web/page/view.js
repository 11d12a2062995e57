// The paint box picView: the canvas shows the module's view (a whole frame, the
// start's clear fill, or a frame with a death square over it), no more often than a
// screen refreshes: at the fastest speed the game composes far more frames than a
// screen shows. Each paint shows the latest whole frame, and a frame like the one
// on the canvas is not painted again. The paints are timed by a timer, not by the
// screen's refresh: asking for that wakes the browser's whole drawing machinery
// each time, even for nothing to draw. A frame due at once (at the Normal speed,
// every one) is painted as soon as the tick that made it is over, without a timer. The canvas keeps the game's own 576 x 448
// pixels; the zoom enlarges it in whole factors, unblurred.
const PaintSpacing = 1000 / 60;
export class View {
  constructor(canvas, game) {
    this.canvas = canvas;
    this.game = game;
    this.context = canvas.getContext('2d', { alpha: false });
    const pixels = game.viewPixels();
    // Over the module's own memory, which never grows: no copy per frame.
    this.image = new ImageData(new Uint8ClampedArray(pixels.buffer, pixels.byteOffset, pixels.length),
      canvas.width, canvas.height);
    this.pending = false;
    this.lastPaint = -Infinity;
    this.framesPainted = 0;
    this.zoom = 1;
  }

  frameShown() {
    if (this.pending) return;
    this.pending = true;
    const wait = this.lastPaint + PaintSpacing - performance.now();
    if (wait <= 0) queueMicrotask(() => this.paint());
    else setTimeout(() => this.paint(), wait);
  }

  // Puts the view on the canvas now, as the next screen refresh would; a view that
  // has not changed since is left as it stands.
  paint() {
    this.pending = false;
    this.lastPaint = performance.now();
    if (!this.game.presentView()) return;
    this.context.putImageData(this.image, 0, 0);
    ++this.framesPainted;
  }

  setZoom(zoom) {
    this.zoom = zoom;
    this.canvas.style.width = `${this.canvas.width * zoom}px`;
    this.canvas.style.height = `${this.canvas.height * zoom}px`;
  }

  // The largest whole factor at which the view fits in `width` x `height`.
  largestZoomWithin(width, height) {
    return Math.max(1, Math.floor(Math.min(width / this.canvas.width, height / this.canvas.height)));
  }
}
