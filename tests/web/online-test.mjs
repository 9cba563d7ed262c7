// The browser build online: radarline-server serves the site and the API on one origin (--site), and
// the page, finding the game's server on its own origin, plays the day's challenge from the menu in
// headless Chromium; the run is handed in through the page's fetch, proved and ranked, and the result
// screen shows the rank.
//
//   node tests/web/online-test.mjs SITE_FOLDER RADARLINE_SERVER
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import puppeteer from 'puppeteer-core';

const [siteFolder, serverBinary] = process.argv.slice(2);
const PHONE = { width: 844, height: 390, deviceScaleFactor: 3, isMobile: true, hasTouch: true, isLandscape: true };
const SCALE = PHONE.deviceScaleFactor;
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'radarline-online-'));
fs.writeFileSync(path.join(scratch, 'secret'), 'radarline browser test secret\n', { mode: 0o600 });

const server = spawn(serverBinary, ['--listen', '127.0.0.1:0', '--db', `sqlite:${path.join(scratch, 'db.sqlite')}`,
  '--secret-file', path.join(scratch, 'secret'), '--day', '2027-01-06', '--site', siteFolder],
{ stdio: ['ignore', 'ignore', 'pipe'] });
const serverLog = [];
const port = await new Promise((resolve, reject) => {
  let text = '';
  server.stderr.on('data', (chunk) => {
    text += chunk;
    serverLog.push(...String(chunk).split('\n').filter(Boolean));
    const ready = /ready on http:\/\/127\.0\.0\.1:(\d+)/.exec(text);
    if (ready) {
      resolve(Number(ready[1]));
    }
  });
  server.on('exit', () => reject(new Error(`the server stopped:\n${text}`)));
});

const browser = await puppeteer.launch({
  executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
  headless: true,
  userDataDir: path.join(scratch, 'profile'),
  args: ['--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--no-first-run'],
});
const consoleLines = [];
let failed = false;
try {
  const page = await browser.newPage();
  await page.emulate({ viewport: PHONE, userAgent: await browser.userAgent() });
  page.on('console', (message) => consoleLines.push(`${message.type()}: ${message.text()}`));
  const cdp = await page.createCDPSession();
  await page.goto(`http://127.0.0.1:${port}/`, { waitUntil: 'load' });
  await page.waitForFunction(() => window.radarlineTest && window.radarlineTest.running(), { timeout: 60000 });
  const canvasHeight = await page.evaluate(() => document.getElementById('canvas').height);
  const state = () => page.evaluate(() => window.radarlineTest.state());
  const until = async (test, ms) => {
    const end = Date.now() + ms;
    let dump = await state();
    while (!test(dump) && Date.now() < end) {
      await sleep(200);
      dump = await state();
    }
    return dump;
  };
  const frames = (count) => page.evaluate((n) => new Promise((resolve) => {
    const next = () => (n-- <= 0 ? resolve() : requestAnimationFrame(next));
    next();
  }), count);
  const tap = async (dump, name) => {
    const w = dump.widgets.find((widget) => widget.object === name);
    const [left, bottom, right, top] = w.rect;
    const at = { x: Math.round((left + right) / 2 / SCALE), y: Math.round((canvasHeight - (bottom + top) / 2) / SCALE), id: 0 };
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [at] });
    await frames(2);
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    await frames(2);
  };
  const label = (dump, name) => (dump.labels.find((l) => l.object === name) || {}).text;
  const check = (what, ok, detail = '') => {
    console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}${ok || !detail ? '' : `: ${detail}`}`);
    failed ||= !ok;
  };

  let dump = await until((d) => d.scene === 'Menu3D' && !d.pendingLoad, 20000);
  check('the menu', dump.scene === 'Menu3D', dump.scene);
  check('the page found the game\'s server on its own origin',
        consoleLines.some((line) => line.includes('online: the leaderboard and the daily challenge use')));
  await tap(dump, 'txtPlayerName');
  await page.keyboard.type('Ana');
  await page.keyboard.press('Enter');
  await frames(3);
  dump = await state();
  await tap(dump, 'btnDailyChallenge');
  dump = await until((d) => d.scene === '01', 20000);
  check('DAILY CHALLENGE takes the server\'s challenge into its battle', dump.scene === '01', dump.scene);
  dump = await until((d) => d.scene === 'DailyResult' && label(d, 'txtDailyRank') !== 'Sending the run...', 120000);
  check('the result screen shows the server\'s rank', label(dump, 'txtDailyRank') === 'RANK 1 OF THE DAY',
        label(dump, 'txtDailyRank'));
  const board = await (await fetch(`http://127.0.0.1:${port}/v1/boards/daily/20824`)).json();
  check('the run is on the day\'s board, proved', board.entries.length === 1 && board.entries[0].player === 'Ana' &&
        String(board.entries[0].points) === label(dump, 'txtDailyPoints'), JSON.stringify(board));
} catch (error) {
  console.log(`FAIL ${error.stack || error}`);
  failed = true;
} finally {
  await browser.close();
  server.kill('SIGTERM');
  fs.rmSync(scratch, { recursive: true, force: true });
}
if (failed) {
  console.log(['-- the page said:', ...consoleLines.slice(-40), '-- the server said:', ...serverLog.slice(-20)].join('\n'));
  process.exit(1);
}
