// The page's frames are the desktop's: for each state of a table, reached by the
// same key script, the canvas's pixels equal the desktop compositor's frame (its
// sprites read as the window reads them, a death frame copied over the view as the
// window copies it), pixel for pixel.
import assert from 'node:assert/strict';
import { mkdtempSync, readFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, test } from 'node:test';
import { launchBrowser, openGame, servePage } from './browser.mjs';
import { native } from './support.mjs';

const Width = 576;
const Height = 448;
const BytesPerPixel = 4;

const States = [
  { name: 'the start of level 1', level: 1, keys: '.', ticks: 1, deathFrames: 0 },
  { name: 'mid-step, the cells sliding under the player', level: 1, keys: 'R4', ticks: 2, deathFrames: 0 },
  { name: 'a frame of the death animation over the halted view', level: 1, keys: 'E', ticks: 2, deathFrames: 3 },
  { name: 'the empty cell that ends the death animation', level: 1, keys: 'E', ticks: 2, deathFrames: 7 },
  { name: 'a spirit between two cells', level: 7, keys: '.', ticks: 6, deathFrames: 0 },
  { name: 'a step taken on level 7, the spirit gliding on', level: 7, keys: 'R3 .', ticks: 14, deathFrames: 0 },
];

const scratch = mkdtempSync(join(tmpdir(), 'gemrush-frames-'));
let served;
let browser;
let page;
before(async () => {
  served = await servePage();
  browser = await launchBrowser();
  page = await openGame(browser, served.url);
});
after(async () => {
  await browser?.close();
  served?.server.close();
});

function desktopFrame({ level, keys, ticks, deathFrames }) {
  const out = join(scratch, 'frame.rgba');
  native(join('tools', 'gemrush_reference_frames'), [String(level), String(ticks), String(deathFrames), keys, out]);
  return readFileSync(out);
}

async function pageFrame(state) {
  const base64 = await page.evaluate(({ level, keys, ticks, deathFrames }) => {
    const { driver, game, view } = window.gemrush;
    driver.stopGame();
    game.showScriptedState(level, keys, ticks, deathFrames);
    view.paint();
    const pixels = view.canvas.getContext('2d').getImageData(0, 0, view.canvas.width, view.canvas.height).data;
    let text = '';
    for (const byte of pixels) text += String.fromCharCode(byte);
    return btoa(text);
  }, state);
  return Buffer.from(base64, 'base64');
}

function firstDifference(a, b) {
  for (let at = 0; at < a.length; at += BytesPerPixel) {
    if (a.compare(b, at, at + BytesPerPixel, at, at + BytesPerPixel) !== 0) {
      const pixel = at / BytesPerPixel;
      return `first at (${pixel % Width}, ${Math.floor(pixel / Width)})`;
    }
  }
  return 'none';
}

for (const state of States) {
  test(`the canvas shows the desktop's frame: ${state.name}`, async () => {
    const desktop = desktopFrame(state);
    assert.equal(desktop.length, Width * Height * BytesPerPixel);
    const shown = await pageFrame(state);
    assert.ok(shown.equals(desktop), `the frames differ, ${firstDifference(shown, desktop)}`);
  });
}

test('the states of the table are frames of their own', async () => {
  const frames = States.map(desktopFrame);
  for (let one = 0; one < frames.length; ++one) {
    for (let other = one + 1; other < frames.length; ++other) {
      assert.ok(!frames[one].equals(frames[other]), `${States[one].name} and ${States[other].name} look alike`);
    }
  }
});
