// A repeating timer for the game tick. Intervals a browser's setTimeout keeps
// (4 ms and more) run on it, on a steady cadence like the window's precise timer;
// shorter ones (the Maximum speed's 1 ms, which setTimeout stretches to 4 ms) run on
// a message channel, which yields to the page's events between ticks as the
// window's event loop does. As the window's timer, a late tick is not made up for.
const ShortestTimeout = 4;

export class Ticker {
  constructor(onTick) {
    this.onTick = onTick;
    this.interval = 0;
    this.running = false;
    this.timeout = null;
    this.due = 0;
    this.channel = new MessageChannel();
    this.channel.port1.onmessage = () => this.fireWhenDue();
  }

  get isActive() { return this.running; }

  setInterval(milliseconds) {
    this.interval = milliseconds;
    // The running tick takes the new interval at once.
    if (this.running) { this.stop(); this.start(); }
  }

  start() {
    this.stop();
    this.running = true;
    this.due = performance.now() + this.interval;
    this.schedule();
  }

  stop() {
    this.running = false;
    clearTimeout(this.timeout);
    this.timeout = null;
  }

  schedule() {
    if (!this.running) return;
    if (this.interval < ShortestTimeout) {
      this.channel.port2.postMessage(null);
      return;
    }
    this.timeout = setTimeout(() => this.fireWhenDue(), Math.max(0, this.due - performance.now()));
  }

  fireWhenDue() {
    if (!this.running) return;
    const now = performance.now();
    if (now >= this.due) {
      this.due = Math.max(this.due + this.interval, now);
      this.onTick();
    }
    this.schedule();
  }
}

// A plain repeating timer (the start delay, the death animation, the halted redraw).
export class Repeater {
  constructor(interval, onFire) {
    this.interval = interval;
    this.onFire = onFire;
    this.handle = null;
  }

  get isActive() { return this.handle !== null; }

  start() {
    this.stop();
    this.handle = setInterval(() => this.onFire(), this.interval);
  }

  stop() {
    clearInterval(this.handle);
    this.handle = null;
  }
}
