// The page in Debian's Chromium, driven headless: the page served from its build
// folder on localhost, and a page of the game opened and ready. (Apart from the Node
// tests, which run without Node's fetch, that this driver needs.)
import { createReadStream, existsSync } from 'node:fs';
import { createServer } from 'node:http';
import { extname, join, normalize } from 'node:path';
import { chromium } from 'playwright-core';
import { pageDir } from './support.mjs';

export const chromiumPath = process.env.GEMRUSH_CHROMIUM ?? '/usr/bin/chromium';

const Types = {
  '.html': 'text/html', '.js': 'text/javascript', '.mjs': 'text/javascript', '.css': 'text/css',
  '.wasm': 'application/wasm', '.png': 'image/png', '.wav': 'audio/wav', '.keys': 'text/plain',
};

// Serves the page on a free port of localhost; resolves to its address.
export async function servePage() {
  const server = createServer((request, response) => {
    const path = normalize(join(pageDir, decodeURIComponent(new URL(request.url, 'http://page').pathname)));
    const file = path.endsWith('/') ? join(path, 'index.html') : path;
    if (!file.startsWith(pageDir) || !existsSync(file)) {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, { 'Content-Type': Types[extname(file)] ?? 'application/octet-stream' });
    createReadStream(file).pipe(response);
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return { server, url: `http://127.0.0.1:${server.address().port}/` };
}

export async function launchBrowser() {
  return chromium.launch({
    executablePath: chromiumPath,
    // Root in a container has no user namespace for Chromium's sandbox.
    args: ['--no-sandbox', '--autoplay-policy=no-user-gesture-required'],
  });
}

// A page of the game, opened and ready (its pictures read), with its errors kept.
export async function openGame(browser, url) {
  const page = await browser.newPage({ viewport: { width: 900, height: 700 } });
  page.errors = [];
  page.on('pageerror', (error) => page.errors.push(error.message));
  await page.goto(url);
  await page.waitForFunction(() => window.gemrushReady === true);
  return page;
}


// Chooses a menu item as a player does: the menu opened, then each submenu on the
// way hovered, then the item clicked.
export async function choose(page, menu, ...items) {
  await page.click(`#${menu} > .title`);
  for (const submenu of items.slice(0, -1)) await page.hover(`#${submenu}`);
  await page.click(`#${items.at(-1)}`);
}

export const caption = (page) => page.textContent('#caption');
export const isShown = (page, id) => page.isVisible(`#${id}`);
export const player = (page) => page.evaluate(() => [window.gemrush.game.playerX(), window.gemrush.game.playerY()]);

// The text of the message box once it is up, closed with its first answer.
export async function answerMessage(page, answer = 0) {
  await page.waitForSelector('#messageBox[open]');
  const text = await page.textContent('#messageBox .text');
  await page.click(`#messageBox .buttons button:nth-child(${answer + 1})`);
  return text;
}
