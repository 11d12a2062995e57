// The page's budgets measured in headless Chromium (Debian's), each printed on a line
// of its own, as the desktop's window_*.sh print theirs:
//   first frame: ms from the start of the page's load to its first frame on the
//     canvas, the median of RUNS fresh loads (nothing cached) (goal <= 300 ms);
//   ticks: game ticks per second at the Maximum speed over SECONDS;
//   cpu: the CPU the page's own process uses, and all of the browser's processes
//     with it, while a game runs at Normal speed with no key held, over SECONDS, in %
//     of one core.
// Usage: node bench/web_page.mjs [SECONDS] [RUNS]   (the page built in build-web/page)
import { execFileSync } from 'node:child_process';
import { readFileSync, readdirSync } from 'node:fs';
import { join } from 'node:path';
import { launchBrowser, servePage } from '../web/tests/browser.mjs';

const seconds = Number(process.argv[2] ?? 10);
const runs = Number(process.argv[3] ?? 10);
const clockTicks = Number(execFileSync('getconf', ['CLK_TCK'], { encoding: 'latin1' }));

// The CPU time, in clock ticks, of every process this one started, and theirs: all of
// them, and the renderers (the pages' own processes) alone.
function childrenCpu() {
  const processes = readdirSync('/proc').filter((name) => /^\d+$/.test(name)).map((pid) => {
    try {
      const fields = readFileSync(join('/proc', pid, 'stat'), 'latin1').replace(/^.*\) /, '').split(' ');
      const renderer = readFileSync(join('/proc', pid, 'cmdline'), 'latin1').includes('--type=renderer');
      return { pid: Number(pid), parent: Number(fields[1]), cpu: Number(fields[11]) + Number(fields[12]), renderer };
    } catch {
      return null;
    }
  }).filter(Boolean);
  const ours = new Set([process.pid]);
  let grew = true;
  while (grew) {
    grew = false;
    for (const entry of processes) {
      if (!ours.has(entry.pid) && ours.has(entry.parent)) { ours.add(entry.pid); grew = true; }
    }
  }
  const browser = processes.filter((entry) => entry.pid !== process.pid && ours.has(entry.pid));
  const sum = (entries) => entries.reduce((total, entry) => total + entry.cpu, 0);
  return { all: sum(browser), page: sum(browser.filter((entry) => entry.renderer)) };
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const pause = (milliseconds) => new Promise((resolve) => setTimeout(resolve, milliseconds));

async function freshPage(browser, url) {
  const context = await browser.newContext({ viewport: { width: 900, height: 700 } });
  const page = await context.newPage();
  await page.goto(url);
  await page.waitForFunction(() => window.gemrushReady === true);
  return { context, page };
}

async function newGame(page, speedItem) {
  await page.click('#cmdClose');
  await page.click('#mnuOptions > .title');
  await page.hover('#mnuSpeed');
  await page.click(`#${speedItem}`);
  await page.click('#mnuFile > .title');
  await page.click('#mnuNewGame');
  await pause(1000);
}

const { server, url } = await servePage();
const browser = await launchBrowser();

// From the start of the navigation, and from the moment the page itself had arrived:
// the part a busy server or browser start adds, and the page's own.
const firstFrames = [];
const afterArrival = [];
for (let run = 0; run < runs; ++run) {
  const { context, page } = await freshPage(browser, url);
  const [frame, arrived] = await page.evaluate(() =>
    [window.gemrushFirstFrame, performance.getEntriesByType('navigation')[0].responseEnd]);
  firstFrames.push(frame);
  afterArrival.push(frame - arrived);
  await context.close();
}
console.log(`web_first_frame: median ${median(firstFrames).toFixed(0)} ms from load to the first frame over ${runs} ` +
  `fresh loads (min ${Math.min(...firstFrames).toFixed(0)}, max ${Math.max(...firstFrames).toFixed(0)}), ` +
  `${median(afterArrival).toFixed(0)} ms after the page had arrived (goal <= 300 ms)`);

{
  const { context, page } = await freshPage(browser, url);
  await newGame(page, 'mnuMaximum');
  const count = () => page.evaluate(() => [window.gemrush.driver.ticksRun, performance.now()]);
  const [ticksBefore, before] = await count();
  await pause(seconds * 1000);
  const [ticksAfter, after] = await count();
  const perSecond = ((ticksAfter - ticksBefore) * 1000) / (after - before);
  console.log(`web_ticks: ${ticksAfter - ticksBefore} ticks in ${((after - before) / 1000).toFixed(1)} s = ` +
    `${perSecond.toFixed(0)} ticks per second at Maximum`);
  await context.close();
}

{
  const { context, page } = await freshPage(browser, url);
  await newGame(page, 'mnuNormal');
  const before = childrenCpu();
  await pause(seconds * 1000);
  const after = childrenCpu();
  const percent = (used) => ((100 * used) / clockTicks / seconds).toFixed(2);
  console.log(`web_cpu: the page ${percent(after.page - before.page)} % of one core, all of the browser ` +
    `${percent(after.all - before.all)} %, over ${seconds} s of play at Normal speed, no key held`);
  await context.close();
}

await browser.close();
server.close();
