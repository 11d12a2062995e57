// Keys by their place on the keyboard (KeyboardEvent.code), which the module turns
// into the same key codes and controls as the desktop's table; and game pads by the
// browser's standard layout, as the desktop reads them: the d-pad or the left stick
// walks, Back (Select) gives up a life.

// The standard layout's buttons and the module's controls (Left, Up, Right, Down,
// GiveUp, one bit each in that order).
const PadButtons = [
  { button: 14, control: 0 },
  { button: 12, control: 1 },
  { button: 15, control: 2 },
  { button: 13, control: 3 },
  { button: 8, control: 4 },
];
const PadStick = [
  { axis: 0, sign: -1, control: 0 },
  { axis: 1, sign: -1, control: 1 },
  { axis: 0, sign: 1, control: 2 },
  { axis: 1, sign: 1, control: 3 },
];
// A third of the stick's travel, as on the desktop.
const StickDeadZone = 1 / 3;

export class Pads {
  // The browser tells of a pad once one of its buttons is pressed. Until then the pads
  // are not asked for: asking sets the browser polling its devices.
  constructor() {
    this.connected = 0;
    addEventListener('gamepadconnected', () => { ++this.connected; });
    addEventListener('gamepaddisconnected', () => { --this.connected; });
  }

  read(game) {
    let held = 0;
    const pads = this.connected > 0 && document.hasFocus() ? navigator.getGamepads() : [];
    for (const pad of pads) {
      if (!pad || pad.mapping !== 'standard') continue;
      for (const { button, control } of PadButtons) {
        if (pad.buttons[button]?.pressed) held |= 1 << control;
      }
      for (const { axis, sign, control } of PadStick) {
        if (sign * (pad.axes[axis] ?? 0) > StickDeadZone) held |= 1 << control;
      }
    }
    game.setPadControls(held);
  }
}

// Feeds the page's key events to the game. `isListening` says whether the game hears
// the keyboard now (not while a box of the page has it); `onKey(place, pressed)` runs
// after each change, for the reads between ticks and Escape's own uses.
export function listenToKeys(game, isListening, onKey) {
  addEventListener('keydown', (event) => {
    if (!isListening() || event.repeat || event.altKey || event.ctrlKey || event.metaKey) return;
    if (!game.pressKey(event.code)) return;
    event.preventDefault();
    onKey(event.code, true);
  });
  addEventListener('keyup', (event) => {
    if (game.releaseKey(event.code)) onKey(event.code, false);
  });
  // Every key is let go when the page loses the focus: its releases go elsewhere.
  const releaseAll = () => { game.releaseAllKeys(); onKey('', false); };
  addEventListener('blur', releaseAll);
  document.addEventListener('visibilitychange', () => { if (document.hidden) releaseAll(); });
}
