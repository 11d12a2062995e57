// The page played in Debian's Chromium, headless, as a player plays it: the menus,
// the keys held by their place, a life given up and resumed, passwords, level files
// loaded and refused, a level opened by a link, and level 1's solution watched to
// its end. Every text is the game's own.
import assert from 'node:assert/strict';
import { mkdtempSync, readFileSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';
import { answerMessage, caption, choose, isShown, launchBrowser, openGame, player, servePage } from './browser.mjs';
import { levelLink } from '../page/link.js';
import { levelsDir, native } from './support.mjs';

const LevelOneStart = [9, 7];
const StartDelay = 100;
// A step takes four ticks of 50 ms at Normal speed.
const StepTime = 200;
const scratch = mkdtempSync(join(tmpdir(), 'gemrush-page-'));

let served;
let browser;
before(async () => {
  served = await servePage();
  browser = await launchBrowser();
});
after(async () => {
  await browser?.close();
  served?.server.close();
});

async function newGame(page) {
  if (await isShown(page, 'pnlAbout')) await page.click('#cmdClose');
  await choose(page, 'mnuFile', 'mnuNewGame');
  await page.waitForTimeout(StartDelay * 2);
}

// Holds a key for about `steps` steps, then lets it go and lets the step end.
async function walk(page, place, steps) {
  await page.keyboard.down(place);
  await page.waitForTimeout(steps * StepTime);
  await page.keyboard.up(place);
  await page.waitForTimeout(StepTime * 2);
}

async function loadLevelFile(page, path) {
  const chooser = page.waitForEvent('filechooser');
  await choose(page, 'mnuFile', 'mnuOpen');
  await (await chooser).setFiles(path);
}

// What the native game says of a refused level file: its --check line, less the name.
function refusal(path) {
  const line = native('gemrush', ['--check', path]).split('\n')[0];
  return line.slice(path.length + ': '.length);
}

describe('the page', () => {
  test('opens with the about panel, in the game\'s words', async () => {
    const page = await openGame(browser, served.url);
    assert.equal(await caption(page), 'Gemrush');
    assert.ok(await isShown(page, 'pnlAbout'));
    assert.equal(await page.textContent('#Label1'), 'Gemrush');
    assert.equal(await page.textContent('#Label2'), 'Version 1.2');
    assert.equal(await page.textContent('#cmdClose'), 'OK');
    // Before the first game nothing is counted.
    assert.equal(await page.textContent('#lblDiamonds'), '');
    assert.equal(await page.textContent('#lblLives'), '');
    const menus = await page.$$eval('.menubar > .menu > .title', (titles) => titles.map((title) => title.textContent));
    assert.deepEqual(menus, ['File', 'Options', 'View', 'Help']);
    await choose(page, 'mnuAbout', 'mnuInstructions');
    assert.ok(await isShown(page, 'frmInstructions'));
    assert.equal(await page.textContent('#instr-Label2'), '1.  Collect the diamonds');
    assert.equal(await page.textContent('#instr-Label18'), 'ESCAPE');
    await page.click('#cmdCloseInstructions');
    assert.equal(await isShown(page, 'frmInstructions'), false);
    assert.deepEqual(page.errors, []);
    await page.close();
  });

  test('New Game lays level 1, and held keys walk by their place', async () => {
    const page = await openGame(browser, served.url);
    await newGame(page);
    const password = await page.evaluate(() => window.gemrush.game.levelPassword(1));
    assert.equal(await caption(page), `Gemrush - Level: (1)  Password: ${password}`);
    assert.deepEqual(await player(page), LevelOneStart);
    await walk(page, 'ArrowRight', 2);
    const [right] = await player(page);
    assert.ok(right > LevelOneStart[0], `walked right to ${right}`);
    // The key left of X, whatever the layout labels it.
    await walk(page, 'KeyZ', 1);
    const [left, row] = await player(page);
    assert.ok(left < right, `walked back left to ${left}`);
    assert.equal(row, LevelOneStart[1]);
    assert.deepEqual(page.errors, []);
    await page.close();
  });

  test('a game pad\'s d-pad walks, by the standard layout', async () => {
    const page = await openGame(browser, served.url);
    await newGame(page);
    // A pad whose d-pad right (button 15) is held, as the browser reports one.
    await page.evaluate(() => {
      const buttons = Array.from({ length: 17 }, (_, index) => ({ pressed: index === 15, value: index === 15 ? 1 : 0 }));
      const pad = { id: 'test pad', index: 0, connected: true, mapping: 'standard', buttons, axes: [0, 0, 0, 0] };
      navigator.getGamepads = () => [pad];
      window.heldPad = pad;
      dispatchEvent(new Event('gamepadconnected'));
    });
    await page.waitForTimeout(StepTime * 2);
    await page.evaluate(() => { window.heldPad.buttons[15].pressed = false; });
    await page.waitForTimeout(StepTime * 2);
    const [x, y] = await player(page);
    assert.ok(x > LevelOneStart[0], `walked right to ${x}`);
    assert.equal(y, LevelOneStart[1]);
    await page.close();
  });

  test('a key held when the page loses the focus is let go', async () => {
    const page = await openGame(browser, served.url);
    await newGame(page);
    await page.keyboard.down('ArrowRight');
    await page.waitForTimeout(StepTime);
    await page.evaluate(() => dispatchEvent(new Event('blur')));
    // The step under way ends; held, the key would walk on along the corridor.
    await page.waitForTimeout(StepTime * 3);
    const stopped = await player(page);
    await page.waitForTimeout(StepTime * 3);
    assert.deepEqual(await player(page), stopped);
    await page.keyboard.up('ArrowRight');
    await page.close();
  });

  test('Escape gives up a life: the death cue, the died panel, then Resume at the start', async () => {
    const page = await openGame(browser, served.url);
    await newGame(page);
    await page.evaluate(() => {
      const { cues } = window.gemrush;
      const play = cues.play.bind(cues);
      window.cuesPlayed = [];
      cues.play = (name) => { window.cuesPlayed.push(name); play(name); };
    });
    await walk(page, 'ArrowRight', 1);
    await page.keyboard.press('Escape');
    await page.waitForSelector('#pnlDied:not([hidden])');
    // The first key opened the audio, with every cue's sound read.
    assert.deepEqual(await page.evaluate(() => window.cuesPlayed), ['ID_DIE']);
    assert.equal(await page.evaluate(() => window.gemrush.cues.buffers.size), 7);
    assert.equal(await page.textContent('#lblLives2'), 'Lives Left: 1');
    assert.match(await page.textContent('#lblDiamonds2'), /^Diamonds Left: [1-9]\d*$/);
    assert.equal(await page.textContent('#cmdTryAgain'), 'Resume');
    assert.equal(await page.textContent('#cmdRestart'), 'Restart');
    await page.click('#cmdTryAgain');
    assert.equal(await isShown(page, 'pnlDied'), false);
    await page.waitForTimeout(StartDelay * 2);
    assert.deepEqual(await player(page), LevelOneStart);
    await walk(page, 'ArrowRight', 1);
    assert.ok((await player(page))[0] > LevelOneStart[0], 'play goes on after Resume');
    await page.close();
  });

  test('a password opens its level; a wrong one is refused', async () => {
    const page = await openGame(browser, served.url);
    await newGame(page);
    await choose(page, 'mnuFile', 'mnuJump', 'mnuLev2');
    await page.waitForSelector('#askText[open]');
    assert.equal(await page.textContent('#askText .dialog-caption'), 'Password');
    assert.equal(await page.textContent('#askText .prompt span'), 'Enter Password (Level 2)');
    await page.fill('#askText input', 'not the password');
    await page.click('#askText button[value=ok]');
    assert.equal(await answerMessage(page), 'Incorrect Password');
    assert.match(await caption(page), /Level: \(1\)/);

    const password = await page.evaluate(() => window.gemrush.game.levelPassword(2));
    await choose(page, 'mnuFile', 'mnuJump', 'mnuLev2');
    await page.fill('#askText input', password.toLowerCase());
    await page.click('#askText button[value=ok]');
    await page.waitForFunction(() => document.getElementById('caption').textContent.includes('(2)'));
    assert.equal(await caption(page), `Gemrush - Level: (2)  Password: ${password}`);
    await page.close();
  });

  test('a level file loads by the file picker; a refused one shows the game\'s message', async () => {
    const page = await openGame(browser, served.url);
    await loadLevelFile(page, join(levelsDir, 'first_dig.glv'));
    await page.waitForFunction(() => document.getElementById('caption').textContent.endsWith('first_dig.glv'));
    assert.equal(await caption(page), 'Gemrush - first_dig.glv');

    const refused = join(scratch, 'refused.glv');
    writeFileSync(refused, '#####\r\n#R?d#\r\n#####\r\n');
    await loadLevelFile(page, refused);
    assert.equal(await answerMessage(page), refusal(refused));
    assert.equal(await caption(page), 'Gemrush - refused.glv');
    await page.close();
  });

  test('a level file dropped on the page is loaded', async () => {
    const page = await openGame(browser, served.url);
    const bytes = [...readFileSync(join(levelsDir, 'safe_cracker.glv'))];
    await page.evaluate((bytes) => {
      const files = new DataTransfer();
      files.items.add(new File([new Uint8Array(bytes)], 'safe_cracker.glv'));
      dispatchEvent(new DragEvent('drop', { dataTransfer: files, cancelable: true }));
    }, bytes);
    await page.waitForFunction(() => document.getElementById('caption').textContent.endsWith('safe_cracker.glv'));
    assert.equal(await caption(page), 'Gemrush - safe_cracker.glv');
    assert.equal(await isShown(page, 'pnlAbout'), false);
    await page.close();
  });

  test('a link opens the level it carries; a damaged link says so', async () => {
    // The page's own link maker, run here: Node has the same compression streams.
    const link = await levelLink(readFileSync(join(levelsDir, 'first_dig.glv')), 'first_dig.glv', served.url);

    const linked = await openGame(browser, link);
    assert.equal(await caption(linked), 'Gemrush - first_dig.glv');
    await linked.close();

    const damaged = await openGame(browser, `${served.url}#level=AAAA-_`);
    assert.match(await answerMessage(damaged), /no level that can be read/);
    assert.equal(await caption(damaged), 'Gemrush');
    await damaged.close();
  });

  test('level 1\'s solution, watched, ends in "Level Complete"', async () => {
    const page = await openGame(browser, served.url);
    await newGame(page);
    await choose(page, 'mnuOptions', 'mnuSpeed', 'mnuMaximum');
    await choose(page, 'mnuAbout', 'mnuWatchSolution');
    // A game is under way: the page asks before throwing it away.
    assert.equal(await answerMessage(page), 'Stop this game and watch?');
    await page.waitForFunction(() => document.getElementById('statusLine').textContent.startsWith('Watching'));
    await page.waitForSelector('#pnlComplete:not([hidden])', { timeout: 60000 });
    assert.equal(await page.textContent('#labInfo'), 'Level Complete');
    assert.equal(await answerMessage(page, 2), 'End of the replay: the level is complete.');
    assert.deepEqual(page.errors, []);
    await page.close();
  });

  test('Save Replay hands over the keys played, headed by their level', async () => {
    const page = await openGame(browser, served.url);
    await newGame(page);
    await walk(page, 'ArrowRight', 1);
    const download = page.waitForEvent('download');
    await choose(page, 'mnuFile', 'mnuSaveReplay');
    const path = await (await download).path();
    assert.match(readFileSync(path, 'latin1'), /^# Gemrush keys of level 1: running after \d+ ticks\n/);
    await page.close();
  });

  test('the zoom chosen is kept for the next visit', async () => {
    const context = await browser.newContext({ viewport: { width: 1400, height: 1100 } });
    const page = await context.newPage();
    await page.goto(served.url);
    await page.waitForFunction(() => window.gemrushReady === true);
    await choose(page, 'mnuView', 'mnuZoom2');
    assert.equal(await page.$eval('#picView', (canvas) => canvas.style.width), '1152px');
    await page.reload();
    await page.waitForFunction(() => window.gemrushReady === true);
    assert.equal(await page.$eval('#picView', (canvas) => canvas.style.width), '1152px');
    assert.ok(await page.$eval('#mnuZoom2', (item) => item.classList.contains('checked')));
    await context.close();
  });
});
