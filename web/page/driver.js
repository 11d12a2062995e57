// Runs the page's game as the window's driver runs the window's: the four timers,
// the reads of the controls between ticks, the view on the canvas, around the one
// session in the WebAssembly module, which decides. What the flow comes to that the
// page must show is handed to `onFlowStopped`.
import { Repeater, Ticker } from './ticker.js';

export class Driver {
  constructor(module, game, view, pads) {
    this.module = module;
    this.game = game;
    this.view = view;
    this.pads = pads;
    this.outcomes = module.PlayOutcome;
    const intervals = module.timerIntervals();
    this.startTimer = new Repeater(intervals.startDelay, () => this.onStartDelayElapsed());
    this.tickTimer = new Ticker(() => this.onTick());
    this.tickTimer.setInterval(intervals.normalSpeed);
    this.deathAnimationTimer = new Repeater(intervals.deathFrame, () => this.onDeathAnimationFrame());
    this.haltedRedrawTimer = new Repeater(intervals.haltedRedraw, () => this.game.redrawHalted());
    this.stops = 0;
    this.ticksRun = 0;
    this.onFlowStopped = () => {};
  }

  timers() { return [this.startTimer, this.tickTimer, this.deathAnimationTimer, this.haltedRedrawTimer]; }

  // New Game's start: the view cleared, the start delay armed, then the reads between ticks.
  startGame() {
    this.clearView();
    this.armStartDelay();
  }

  stopGame() {
    this.game.stop();
    ++this.stops;
    for (const timer of this.timers()) timer.stop();
  }

  resumeLevel() {
    this.game.resume();
    this.armStartDelay();
  }

  armStartDelay() { this.startTimer.start(); }

  setTickInterval(milliseconds) { this.tickTimer.setInterval(milliseconds); }

  // Holds every timer while a box is open that must leave the game exactly as it
  // was; the returned function lets them go, unless the game was stopped meanwhile.
  hold() {
    const held = this.timers().filter((timer) => timer.isActive);
    const stopsBefore = this.stops;
    for (const timer of held) timer.stop();
    return () => {
      if (this.stops !== stopsBefore) return;
      for (const timer of held) timer.start();
    };
  }

  clearView() {
    this.game.clearView();
    this.view.frameShown();
  }

  onStartDelayElapsed() {
    this.clearView();
    this.startTimer.stop();
    this.haltedRedrawTimer.stop();
    this.deathAnimationTimer.stop();
    this.tickTimer.start();
    this.readBetweenTicks();
  }

  // The window's polling loop reads the controls after every event while New Game's
  // play runs; the page reads them after every key, pad and timer event alike.
  readBetweenTicks() {
    if (!this.game.isGameRunning()) return;
    this.pads.read(this.game);
    this.game.readBetweenTicks();
  }

  onTick() {
    ++this.ticksRun;
    this.pads.read(this.game);
    this.follow(this.game.tick());
    this.readBetweenTicks();
  }

  onDeathAnimationFrame() {
    const outcome = this.game.deathAnimationStep();
    if (outcome === this.outcomes.Running) return;
    this.deathAnimationTimer.stop();
    this.follow(outcome);
  }

  follow(outcome) {
    const o = this.outcomes;
    switch (outcome) {
      case o.Running: return;
      case o.Died:
        // The tick has run to its end; the halted view is redrawn behind the
        // animation and whatever panel follows it.
        this.tickTimer.stop();
        this.deathAnimationTimer.start();
        this.haltedRedrawTimer.start();
        return;
      case o.Resumed: this.armStartDelay(); return;
      case o.LevelComplete:
      case o.ReplayEnded:
      case o.TestEnded:
        this.tickTimer.stop();
        if (this.game.shownPanel() === Panel.Message) this.haltedRedrawTimer.start();
        break;
      default: break;
    }
    this.onFlowStopped(outcome);
  }
}

// The panel the flow shows, as the module numbers them.
export const Panel = Object.freeze({ None: 0, Died: 1, Message: 2 });
