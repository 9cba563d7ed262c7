// The browser build, end to end, in the machine's own headless Chromium (Debian's chromium) over the
// DevTools protocol: the site is served from this process on the loopback address, a phone-sized
// landscape touch screen is emulated, and the game is read back through the page's test hook
// (window.radarlineTest, the same JSON as `radarline --dump`).
//
//   node tests/web/browser-test.mjs SITE_FOLDER SCREENSHOT.png
import http from 'node:http';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import puppeteer from 'puppeteer-core';

// A landscape phone: 844x390 CSS pixels at device scale 3.
const PHONE = { width: 844, height: 390, deviceScaleFactor: 3, isMobile: true, hasTouch: true, isLandscape: true };
// The battle's trackball frame, where the scene builds it (world units); the dump's position wins.
const TRACKBALL = { name: 'TraceBallOkvir', centre: [560, -160], radius: 190 };
// The page opens on the start-up scene like the app; the checks want the battle at once.
const SEED_ARGS = '?arg=--seed&arg=7&arg=--scene&arg=01';

const [siteFolder, screenshotFile] = process.argv.slice(2);
if (!siteFolder || !screenshotFile) {
  console.error('usage: node browser-test.mjs SITE_FOLDER SCREENSHOT.png');
  process.exit(2);
}

let passed = 0;
let failed = 0;
let skipped = 0;
function check(what, ok, detail = '') {
  if (ok) {
    passed++;
    console.log(`PASS ${what}`);
  } else {
    failed++;
    console.log(`FAIL ${what}${detail ? ': ' + detail : ''}`);
  }
  return ok;
}
function skip(what, why) {
  skipped++;
  console.log(`SKIP ${what} (${why})`);
}

// ---- the site, served as any static file server would
const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm', '.png': 'image/png',
                '.webmanifest': 'application/manifest+json' };
const server = http.createServer((request, response) => {
  const name = decodeURIComponent(new URL(request.url, 'http://x').pathname);
  const root = path.resolve(siteFolder);
  const file = path.resolve(root, '.' + (name.endsWith('/') ? name + 'index.html' : name));
  if (!file.startsWith(root + path.sep)) {
    response.writeHead(403).end();
    return;
  }
  fs.readFile(file, (error, data) => {
    if (error) {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream',
                              'Cache-Control': 'no-cache' });
    response.end(data);
  });
});
await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
const base = `http://127.0.0.1:${server.address().port}/`;

const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'radarline-chromium-'));
const browser = await puppeteer.launch({
  executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
  headless: true,
  userDataDir: profile,
  // As root Chromium needs --no-sandbox; WebGL on a machine without a GPU is SwiftShader's.
  args: ['--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
         '--no-first-run', '--no-default-browser-check'],
});
const consoleErrors = [];
// Everything the page said, shown when a check fails.
const consoleLines = [];
let page;
let cdp;

async function openPage() {
  page = await browser.newPage();
  await page.emulate({ viewport: PHONE, userAgent: await browser.userAgent() });
  page.on('console', (message) => {
    consoleLines.push(`${message.type()}: ${message.text()}`);
    if (message.type() === 'error') {
      consoleErrors.push(message.text());
    }
  });
  page.on('pageerror', (error) => {
    consoleLines.push(`uncaught: ${error}`);
    consoleErrors.push(String(error));
  });
  cdp = await page.createCDPSession();
}

async function load(query, options = {}) {
  await page.goto(base + query, { waitUntil: 'load', ...options });
  await page.waitForFunction(() => window.radarlineTest && window.radarlineTest.running(), { timeout: 30000 });
}

const state = () => page.evaluate(() => window.radarlineTest.state());
const touches = () => page.evaluate(() => window.radarlineTest.touches());
const frames = (count) => page.evaluate((n) => new Promise((resolve) => {
  const next = () => (n-- <= 0 ? resolve() : requestAnimationFrame(next));
  next();
}), count);
const touch = (type, points) => cdp.send('Input.dispatchTouchEvent', { type, touchPoints: points });
const find = (dump, name) => dump.objects.find((object) => object.name === name);

// World units to CSS pixels on the page, through the battle camera in the dump; and the game's screen
// pixels (origin bottom-left) for the same point.
function projector(dump, canvas) {
  const camera = dump.objects.find((object) => object.tag === 'MainCamera');
  const size = dump.camera.orthographicSize;
  const perUnit = canvas.height / 2 / size;
  return (world) => {
    const pixel = [canvas.width / 2 + (world[0] - camera.position[0]) * perUnit,
                   canvas.height / 2 + (world[1] - camera.position[1]) * perUnit];
    return { pixel, css: { x: pixel[0] / PHONE.deviceScaleFactor, y: (canvas.height - pixel[1]) / PHONE.deviceScaleFactor } };
  };
}

// A widget's screen rectangle [x, y, width, height] in the game's pixels (origin bottom-left), from the
// dump's widget list, which gives [left, bottom, right, top].
function widgetRect(dump, name) {
  const widget = (dump.widgets || []).find((w) => w.object === name);
  if (!widget || !Array.isArray(widget.rect)) {
    return null;
  }
  const [left, bottom, right, top] = widget.rect;
  return [left, bottom, right - left, top - bottom];
}

try {
  await openPage();

  // ---- loads, fills the screen, runs the battle
  await load(SEED_ARGS);
  const firstFrameMs = await page.evaluate(() => window.radarlineFirstFrameMs);
  console.log(`first frame ${firstFrameMs.toFixed(0)} ms after navigation start`);
  const canvas = await page.evaluate(() => {
    const element = document.getElementById('canvas');
    return { width: element.width, height: element.height, cssWidth: element.clientWidth, cssHeight: element.clientHeight };
  });
  check('the canvas fills the landscape screen in device pixels',
        canvas.width === PHONE.width * PHONE.deviceScaleFactor && canvas.height === PHONE.height * PHONE.deviceScaleFactor &&
        canvas.cssWidth === PHONE.width && canvas.cssHeight === PHONE.height, JSON.stringify(canvas));
  let dump = await state();
  await frames(10);
  const later = await state();
  check('the battle scene runs', dump.scene === '01' && later.step > dump.step, `scene ${dump.scene}, steps ${dump.step} -> ${later.step}`);

  // ---- sound starts with a touch. Headless Chromium lets audio start without a gesture, so the test
  // puts the sound where a phone's browser starts it: suspended.
  const audioBefore = await page.evaluate(async () => {
    const audio = Module.SDL2 && Module.SDL2.audioContext;
    if (audio) {
      await audio.suspend();
    }
    return audio && audio.state;
  });

  // ---- a real touch drag over the trackball
  dump = await state();
  const project = projector(dump, canvas);
  const ball = find(dump, TRACKBALL.name);
  const at = project(ball ? ball.position : TRACKBALL.centre);
  check('the trackball is on the screen', at.css.x > 0 && at.css.x < PHONE.width && at.css.y > 0 && at.css.y < PHONE.height,
        JSON.stringify(at.css));
  const crosshairBefore = find(dump, 'Presek');
  const path_ = [];
  // Whole CSS pixels: the protocol's touch points are.
  for (let k = 0; k <= 8; ++k) {
    path_.push({ x: Math.round(at.css.x) - 10 * k, y: Math.round(at.css.y) - 6 * k });
  }
  await touch('touchStart', [{ ...path_[0], id: 0 }]);
  await frames(2);
  for (const point of path_.slice(1)) {
    await touch('touchMove', [{ ...point, id: 0 }]);
    await frames(1);
  }
  await touch('touchEnd', []);
  await frames(3);
  const seen = await touches();
  const began = seen.find((t) => t.phase === 'began');
  const last = path_[path_.length - 1];
  const near = (position, css) => Math.abs(position[0] - css.x * PHONE.deviceScaleFactor) <= 2 &&
                                  Math.abs(position[1] - (canvas.height - css.y * PHONE.deviceScaleFactor)) <= 2;
  check('a touch reaches the game in pixels with the origin at the bottom-left',
        began !== undefined && near(began.position, path_[0]), `${JSON.stringify(began)} for ${JSON.stringify(path_[0])}`);
  check('the drag reaches the game as moves and an end where the finger lifted',
        seen.some((t) => t.phase === 'moved') && seen.some((t) => t.phase === 'ended' && near(t.position, last)),
        JSON.stringify(seen.slice(-3)));
  dump = await state();
  const crosshairAfter = find(dump, 'Presek');
  check('dragging the trackball moves the crosshair',
        crosshairBefore && crosshairAfter &&
        (crosshairAfter.position[0] !== crosshairBefore.position[0] || crosshairAfter.position[1] !== crosshairBefore.position[1]),
        `${JSON.stringify(crosshairBefore?.position)} -> ${JSON.stringify(crosshairAfter?.position)}`);
  const audioAfter = await page.evaluate(() => Module.SDL2 && Module.SDL2.audioContext && Module.SDL2.audioContext.state);
  const fullScreen = await page.evaluate(() => document.fullscreenElement !== null);
  check('the first touch takes the page full screen', fullScreen);
  check('suspended sound starts with a touch', audioBefore === 'suspended' && audioAfter === 'running',
        `${audioBefore} -> ${audioAfter}`);

  // ---- two fingers at once
  await touch('touchStart', [{ x: 100, y: 100, id: 0 }, { x: 700, y: 300, id: 1 }]);
  await frames(2);
  await touch('touchEnd', []);
  await frames(2);
  // Both fingers are down together: each begins before either ends (the browser may hand the second
  // one over a frame later).
  const pair = (await touches()).filter((t) => t.frame >= (seen.at(-1)?.frame ?? 0) + 1);
  const beginnings = pair.filter((t) => t.phase === 'began');
  const firstEnd = pair.find((t) => t.phase === 'ended');
  check('two fingers reach the game as two touches at once',
        beginnings.length === 2 && beginnings[0].finger !== beginnings[1].finger && firstEnd !== undefined &&
        beginnings.every((t) => t.frame <= firstEnd.frame) &&
        beginnings.some((t) => near(t.position, { x: 100, y: 100 })) && beginnings.some((t) => near(t.position, { x: 700, y: 300 })),
        JSON.stringify(pair));
  const view = await page.evaluate(() => ({ x: scrollX, y: scrollY, scale: visualViewport.scale }));
  check('touches neither scroll nor zoom the page', view.x === 0 && view.y === 0 && view.scale === 1, JSON.stringify(view));

  // ---- the fire button launches an interceptor
  dump = await state();
  const fire = widgetRect(dump, 'btnFire');
  {
    if (check('the dump shows the fire button on the screen', fire !== null, 'no btnFire in the dump\'s widgets')) {
      const centre = { x: (fire[0] + fire[2] / 2) / PHONE.deviceScaleFactor,
                       y: (canvas.height - (fire[1] + fire[3] / 2)) / PHONE.deviceScaleFactor };
      await touch('touchStart', [{ ...centre, id: 0 }]);
      await frames(2);
      await touch('touchEnd', []);
      await frames(5);
      dump = await state();
      check('a tap on the fire button launches an interceptor',
            dump.objects.some((object) => object.name === 'bulletPrefab(Clone)'));
    }
  }

  // ---- the screenshot of the running battle
  fs.mkdirSync(path.dirname(screenshotFile), { recursive: true });
  await page.screenshot({ path: screenshotFile });
  const png = fs.readFileSync(screenshotFile);
  const shot = { width: png.readUInt32BE(16), height: png.readUInt32BE(20) };
  // What the canvas drew: many colours, not a blank or a single fill.
  const colours = await page.evaluate(async (data) => {
    const image = new Image();
    image.src = 'data:image/png;base64,' + data;
    await image.decode();
    const scratch = document.createElement('canvas');
    scratch.width = 422;
    scratch.height = 195;
    const context = scratch.getContext('2d');
    context.drawImage(image, 0, 0, scratch.width, scratch.height);
    const pixels = context.getImageData(0, 0, scratch.width, scratch.height).data;
    const seen = new Set();
    for (let i = 0; i < pixels.length; i += 4) {
      seen.add((pixels[i] >> 4) << 8 | (pixels[i + 1] >> 4) << 4 | pixels[i + 2] >> 4);
    }
    return seen.size;
  }, png.toString('base64'));
  check(`the screenshot ${screenshotFile} is the phone's landscape screen with the battle drawn`,
        shot.width === canvas.width && shot.height === canvas.height && colours >= 8,
        `${shot.width}x${shot.height}, ${colours} colours`);

  // ---- switching away holds the battle
  const hide = (hidden) => page.evaluate((value) => {
    Object.defineProperty(document, 'hidden', { configurable: true, get: () => value });
    Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => (value ? 'hidden' : 'visible') });
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
  await hide(true);
  await frames(2);
  const heldAt = (await state()).step;
  await frames(20);
  const stillAt = (await state()).step;
  await hide(false);
  await frames(20);
  const goneOnAt = (await state()).step;
  check('a hidden page holds the battle and a shown one goes on', heldAt === stillAt && goneOnAt > stillAt,
        `${heldAt}, ${stillAt} hidden, ${goneOnAt} shown`);

  // ---- a save survives a reload
  await load(SEED_ARGS + '&arg=--set&arg=PlayerName=WebPilot&arg=Level=7&arg=Money=31337');
  const saved = await page.evaluate(() => window.radarlineTest.saveCampaign());
  check('the campaign saves into the browser\'s storage', saved === '', saved);
  await page.waitForFunction(() => window.radarlineTest.storageIdle(), { timeout: 10000 });
  await load(SEED_ARGS);
  const fresh = (await state()).state;
  const loaded = await page.evaluate(() => window.radarlineTest.loadCampaign());
  const back = (await state()).state;
  check('after a reload the campaign loads back', fresh.Level === 1 && loaded === '' && back.PlayerName === 'WebPilot' &&
        back.Level === 7 && back.Money === 31337, `${loaded} ${JSON.stringify({ fresh: fresh.Level, ...back })}`);

  // ---- plays offline after the first visit
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.setOfflineMode(true);
  try {
    await load(SEED_ARGS);
    await frames(5);
    check('with no network the page loads from the service worker and plays', (await state()).scene === '01');
  } finally {
    await page.setOfflineMode(false);
  }
  const manifest = await page.evaluate(async () => (await fetch('manifest.webmanifest')).json());
  check('the web app manifest asks for full screen in landscape',
        manifest.display === 'fullscreen' && manifest.orientation === 'landscape' && manifest.icons.length >= 2);

  check('no console errors', consoleErrors.length === 0, consoleErrors.join(' | '));
} catch (error) {
  check('the browser test ran to its end', false, error.stack || String(error));
} finally {
  await browser.close();
  server.close();
  fs.rmSync(profile, { recursive: true, force: true });
}

if (failed > 0) {
  console.log('the page\'s console:\n  ' + consoleLines.join('\n  '));
}
console.log(`${passed} passed, ${failed} failed, ${skipped} skipped`);
process.exit(failed === 0 ? 0 : 1);
