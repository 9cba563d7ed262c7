// The browser build, end to end, in the machine's own headless Chromium (Debian's chromium) over the
// DevTools protocol: the site is served from this process on the loopback address, a phone-sized
// landscape touch screen is emulated, and a player's first session is walked from the page's plain
// address with real touch events, reading the game back through the page's test hook
// (window.radarlineTest, the same JSON as `radarline --dump`). Every button is found from its
// rectangle in that dump, as a player finds it on the screen.
//
//   node tests/web/browser-test.mjs SITE_FOLDER DEVELOPER_SITE_FOLDER SCREENSHOT_FOLDER
import http from 'node:http';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import puppeteer from 'puppeteer-core';

// A landscape phone: 844x390 CSS pixels at device scale 3; the same phone held upright.
const PHONE = { width: 844, height: 390, deviceScaleFactor: 3, isMobile: true, hasTouch: true, isLandscape: true };
const UPRIGHT = { ...PHONE, width: PHONE.height, height: PHONE.width, isLandscape: false };
const SCALE = PHONE.deviceScaleFactor;
const NAME = 'Ana';
// What the service worker keeps (sw.js's list), as the server sees the requests.
const SITE_FILES = ['/', '/index.html', '/page.js', '/radarline.js', '/radarline.wasm', '/manifest.webmanifest',
                    '/icon-192.png', '/icon-512.png'];

const [siteFolder, developerFolder, shotFolder] = process.argv.slice(2);
if (!siteFolder || !developerFolder || !shotFolder) {
  console.error('usage: node browser-test.mjs SITE_FOLDER DEVELOPER_SITE_FOLDER SCREENSHOT_FOLDER');
  process.exit(2);
}

let passed = 0;
let failed = 0;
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
const started = Date.now();
const note = (text) => console.log(`  [${((Date.now() - started) / 1000).toFixed(1)} s] ${text}`);
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// ---- the sites, served as any static file server would; every request is kept with the headers that
// show where its answer may come from
const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm', '.png': 'image/png',
                '.webmanifest': 'application/manifest+json' };
async function serve(folder, requests) {
  const root = path.resolve(folder);
  const server = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, 'http://x').pathname);
    requests.push({ path: name, pragma: request.headers.pragma, cacheControl: request.headers['cache-control'] });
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
      // Cacheable for a day, as a static host would send it: a service worker that filled its cache
      // from the browser's HTTP cache would take whatever copy is there.
      response.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream',
                                'Cache-Control': 'max-age=86400' });
      response.end(data);
    });
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return { server, base: `http://127.0.0.1:${server.address().port}/` };
}
const siteRequests = [];
const site = await serve(siteFolder, siteRequests);
const developer = await serve(developerFolder, []);
const base = site.base;

const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'radarline-chromium-'));
const browser = await puppeteer.launch({
  executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
  headless: true,
  userDataDir: profile,
  // As root Chromium needs --no-sandbox; WebGL on a machine without a GPU is SwiftShader's.
  args: ['--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
         '--no-first-run', '--no-default-browser-check'],
});
const pageErrors = [];
const consoleErrors = [];
// Everything the page said, shown when a check fails.
const consoleLines = [];
let page;
let cdp;
let canvas;

async function openPage() {
  page = await browser.newPage();
  await page.emulate({ viewport: PHONE, userAgent: await browser.userAgent() });
  page.on('console', (message) => {
    const from = message.location()?.url ?? '';
    consoleLines.push(`${message.type()}: ${message.text()}${from ? ` (${from})` : ''}`);
    // A document that is not the site's page (the visit before the first) asks for a favicon the site has not;
    // the page asks its own origin for the game server's health check, which a plain file server has not.
    if (message.type() === 'error' && !from.endsWith('/favicon.ico') && !from.endsWith('/healthz')) {
      consoleErrors.push(message.text());
    }
  });
  page.on('pageerror', (error) => {
    consoleLines.push(`uncaught: ${error}`);
    pageErrors.push(String(error));
  });
  cdp = await page.createCDPSession();
}

async function load(url, options = {}) {
  await page.goto(url, { waitUntil: 'load', ...options });
  await page.waitForFunction(() => window.radarlineTest && window.radarlineTest.running(), { timeout: 30000 });
  canvas = await page.evaluate(() => {
    const element = document.getElementById('canvas');
    return { width: element.width, height: element.height, cssWidth: element.clientWidth, cssHeight: element.clientHeight };
  });
}

const state = () => page.evaluate(() => window.radarlineTest.state());
const touches = () => page.evaluate(() => window.radarlineTest.touches());
const frames = (count) => page.evaluate((n) => new Promise((resolve) => {
  const next = () => (n-- <= 0 ? resolve() : requestAnimationFrame(next));
  next();
}), count);
const find = (dump, name) => dump.objects.find((object) => object.name === name);
const count = (dump, name) => dump.objects.filter((object) => object.name === name).length;
const widget = (dump, name) => (dump.widgets || []).find((w) => w.object === name);
const label = (dump, name) => (dump.labels || []).find((l) => l.object === name);

// Waits until the game's dump passes the test, and gives that dump (or the last one seen).
async function until(test, timeoutMs, pollMs = 100) {
  const end = Date.now() + timeoutMs;
  let dump = await state();
  while (!test(dump) && Date.now() < end) {
    await sleep(pollMs);
    dump = await state();
  }
  return dump;
}
// A scene swapped in between two frames has not started yet (its first frame starts it, then draws it):
// the dump is read again once it has run, as the player first sees it.
async function waitScene(name, timeoutMs) {
  const dump = await until((d) => d.scene === name && !d.pendingLoad, timeoutMs);
  if (dump.scene !== name) {
    return dump;
  }
  await frames(2);
  return state();
}

// ---- touches: one point per finger in whole CSS pixels. A start or a move gives every finger that is
// down (the protocol makes one touch event for each that changed); an end gives the fingers that lift,
// or none to lift them all.
const down = new Map();
const point = (id, at) => ({ x: Math.round(at.x), y: Math.round(at.y), id });
const sendTouches = (type, points) => cdp.send('Input.dispatchTouchEvent', { type, touchPoints: points });
const allDown = () => [...down.entries()].map(([id, at]) => point(id, at));
async function fingerDown(id, at) {
  down.set(id, at);
  await sendTouches('touchStart', allDown());
}
async function fingerMove(id, at) {
  down.set(id, at);
  await sendTouches('touchMove', allDown());
}
async function fingerUp(id) {
  const at = down.get(id);
  down.delete(id);
  await sendTouches('touchEnd', [point(id, at)]);
}
async function allUp() {
  down.clear();
  await sendTouches('touchEnd', []);
}

// The centre of a widget on the page in CSS pixels, from its rectangle in the dump ([left, bottom,
// right, top] in the canvas's pixels, origin bottom-left).
function centreOf(dump, name) {
  const w = widget(dump, name);
  if (!w || !Array.isArray(w.rect)) {
    throw new Error(`no ${name} in the dump's widgets of scene ${dump.scene}`);
  }
  const [left, bottom, right, top] = w.rect;
  return { x: (left + right) / 2 / SCALE, y: (canvas.height - (bottom + top) / 2) / SCALE };
}
// A tap as a thumb gives it: down for a couple of frames, then up.
async function tap(dump, name, id = 9) {
  await fingerDown(id, centreOf(dump, name));
  await frames(2);
  await fingerUp(id);
  await frames(2);
}

// World units to CSS pixels on the page through the battle camera in the dump.
function projector(dump) {
  const camera = dump.objects.find((object) => object.tag === 'MainCamera');
  const perUnit = canvas.height / 2 / dump.camera.orthographicSize;
  return {
    perUnit,
    css: (world) => ({ x: (canvas.width / 2 + (world[0] - camera.position[0]) * perUnit) / SCALE,
                       y: (canvas.height - (canvas.height / 2 + (world[1] - camera.position[1]) * perUnit)) / SCALE }),
  };
}
// The game's pixels (origin bottom-left) of a CSS point, to match the touches the game was handed.
const near = (position, css) => Math.abs(position[0] - css.x * SCALE) <= 2 &&
                                Math.abs(position[1] - (canvas.height - css.y * SCALE)) <= 2;

async function screenshot(name) {
  const file = path.join(shotFolder, name);
  await page.screenshot({ path: file });
  note(`screenshot ${file}`);
  return file;
}

// What the saves hold in the browser's storage (Emscripten's IDBFS keeps the data folder in the
// IndexedDB database named after it), as bytes in hex: the record itself, not what the game shows.
const storedFile = (file) => page.evaluate((key) => new Promise((resolve, reject) => {
  const open = indexedDB.open('/data');
  open.onerror = () => reject(open.error);
  open.onsuccess = () => {
    const db = open.result;
    const get = db.transaction('FILE_DATA').objectStore('FILE_DATA').get(key);
    get.onsuccess = () => {
      db.close();
      const contents = get.result && get.result.contents;
      resolve(contents ? Array.from(contents, (b) => (b & 0xff).toString(16).padStart(2, '0')).join('') : null);
    };
    get.onerror = () => reject(get.error);
  };
}), '/data/' + file);
const storageIdle = () => page.waitForFunction(() => window.radarlineTest.storageIdle(), { timeout: 10000 });

// ---- the battle, played for points: the test reads where the aircraft are from the dump (a player sees
// them on the radar), steers the crosshair with the trackball onto the nearest and fires. The first
// days' aircraft fire nothing (they would every 100 s), so the day cannot be lost; what is fought for
// is a kill, whose points advance the campaign to day 2.
async function playBattle(timeoutMs) {
  const end = Date.now() + timeoutMs;
  let lastFire = 0;
  let shots = 0;
  let dump = await state();
  const project = projector(dump);
  const ball = find(dump, 'TraceBallOkvir');
  const ballCentre = project.css(ball.position);
  const ballRadius = 190 * project.perUnit / SCALE;
  // The trackball moves the sight one world unit per pixel of a screen 1080 pixels high.
  const unitsPerCss = 1080 / Math.min(canvas.width, canvas.height) * SCALE;
  const fireAt = centreOf(dump, 'btnFire');
  const press = async (at) => {
    // One thumb at a time here: the ball is let go before a button is pressed.
    if (down.size > 0) {
      await allUp();
    }
    await fingerDown(1, at);
    await frames(1);
    await allUp();
  };
  while (Date.now() < end) {
    dump = await state();
    if (dump.scene !== '01' || dump.pendingLoad) {
      break;
    }
    const radar = dump.objects.find((o) => o.tag === 'Radar_Player' && o.active);
    const crosshair = find(dump, 'Presek');
    const distance = (a, b) => Math.hypot(a[0] - b[0], a[1] - b[1]);
    const aircraft = dump.objects.filter((o) => o.active && o.tag === 'Enemy' && o.name.endsWith('(Clone)') &&
                                                o.position[0] > -570 && o.position[0] < 270 &&
                                                o.position[1] > -340 && o.position[1] < 500);
    if (aircraft.length === 0 || !crosshair || !radar) {
      await frames(2);
      continue;
    }
    aircraft.sort((a, b) => distance(a.position, radar.position) - distance(b.position, radar.position));
    const aim = aircraft[0].position;
    const needed = { x: (aim[0] - crosshair.position[0]) / unitsPerCss, y: -(aim[1] - crosshair.position[1]) / unitsPerCss };
    const length = Math.hypot(needed.x, needed.y);
    if (length * unitsPerCss < 10) {
      if (Date.now() - lastFire > 700 && dump.state.Ammo > 0) {
        await press(fireAt);
        lastFire = Date.now();
        shots++;
      } else {
        await frames(2);
      }
      continue;
    }
    const way = { x: needed.x / length, y: needed.y / length };
    const finger = down.get(0);
    if (!finger) {
      await fingerDown(0, { x: ballCentre.x - way.x * ballRadius * 0.7, y: ballCentre.y - way.y * ballRadius * 0.7 });
      await frames(1);
      continue;
    }
    const stroke = Math.min(length, 12);
    const next = { x: finger.x + way.x * stroke, y: finger.y + way.y * stroke };
    if (Math.hypot(next.x - ballCentre.x, next.y - ballCentre.y) > ballRadius * 0.85) {
      await allUp();
    } else {
      await fingerMove(0, next);
    }
    await frames(1);
  }
  if (down.size > 0) {
    await allUp();
  }
  return shots;
}

try {
  fs.mkdirSync(shotFolder, { recursive: true });
  await openPage();

  // ---- before the first visit, the origin already holds another site's cache and an old build of
  // the game's own: the new service worker is to clear only the latter
  await page.goto(base + 'manifest.webmanifest');
  await page.evaluate(async (scope) => {
    await (await caches.open('another-app')).put('/another-app/data', new Response('kept'));
    await (await caches.open(`radarline ${scope} 000000000000`)).put('/index.html', new Response('old'));
  }, base);

  // ---- the start-up scene, from the plain address
  await load(base);
  const firstFrameMs = await page.evaluate(() => window.radarlineFirstFrameMs);
  console.log(`first frame ${firstFrameMs.toFixed(0)} ms after navigation start`);
  check('the canvas fills the landscape screen in device pixels',
        canvas.width === PHONE.width * SCALE && canvas.height === PHONE.height * SCALE &&
        canvas.cssWidth === PHONE.width && canvas.cssHeight === PHONE.height, JSON.stringify(canvas));
  let dump = await state();
  check('the plain address opens the start-up scene', dump.scene === 'Start', `scene ${dump.scene}`);

  // ---- the menu, which the start-up scene opens by itself
  dump = await waitScene('Menu3D', 15000);
  check('the start-up scene opens the menu', dump.scene === 'Menu3D', `scene ${dump.scene}`);

  // Headless Chromium lets audio start without a gesture, so the test puts the sound where a phone's
  // browser starts it: suspended.
  const audioBefore = await page.evaluate(async () => {
    const audio = Module.SDL2 && Module.SDL2.audioContext;
    if (audio) {
      await audio.suspend();
    }
    return audio && audio.state;
  });

  // ---- the name: a tap on the field opens the phone's keyboard, and what it types lands in the field
  dump = await state();
  const fieldAt = centreOf(dump, 'txtPlayerName');
  await fingerDown(0, fieldAt);
  await frames(2);
  await fingerUp(0);
  await frames(2);
  const seen = await touches();
  const began = seen.find((t) => t.phase === 'began');
  check('a touch reaches the game in pixels with the origin at the bottom-left',
        began !== undefined && near(began.position, fieldAt), `${JSON.stringify(began)} for ${JSON.stringify(fieldAt)}`);
  check('a tap on the name field gives the keyboard element the focus',
        await page.evaluate(() => document.activeElement && document.activeElement.id === 'keyboard'));
  const audioAfter = await page.evaluate(() => Module.SDL2 && Module.SDL2.audioContext && Module.SDL2.audioContext.state);
  check('the first touch takes the page full screen', await page.evaluate(() => document.fullscreenElement !== null));
  check('suspended sound starts with a touch', audioBefore === 'suspended' && audioAfter === 'running',
        `${audioBefore} -> ${audioAfter}`);
  await page.keyboard.type(NAME);
  await page.keyboard.press('Enter');
  await frames(3);
  dump = await state();
  check('the keyboard types the name into the field, in place of the offered one',
        widget(dump, 'txtPlayerName').text === NAME && dump.state.PlayerName === NAME,
        `${widget(dump, 'txtPlayerName').text} / ${dump.state.PlayerName}`);
  await screenshot('browser-menu.png');

  // ---- NEW GAME, the instructions, and their CONTINUE into the battle
  await tap(dump, 'btnNewGame');
  dump = await waitScene('Instructions', 10000);
  check('NEW GAME opens the instructions', dump.scene === 'Instructions', `scene ${dump.scene}`);
  await storageIdle();
  check('NEW GAME saves the campaign into the browser\'s storage', (await storedFile(`${NAME}.dat`)) !== null);

  // ---- the intro video plays in the instructions: its frames count up, from a clip of known length
  const video = (d) => find(d, 'VideoPlayer')?.video;
  const videoEarly = video(dump);
  dump = await until((d) => video(d)?.frame >= 50 && find(d, 'rawImage')?.active, 15000);
  const videoLater = video(dump);
  check('the instructions play the intro video: frames shown grow, and the clip\'s length is known',
        videoEarly?.playing === true && videoLater?.playing === true && videoLater.frame > videoEarly.frame &&
        videoLater.frames >= 250 && Math.abs(videoLater.length - videoLater.frames / 25) < 1e-9 &&
        videoLater.picture === true && find(dump, 'rawImage')?.active === true,
        `${JSON.stringify(videoEarly)} -> ${JSON.stringify(videoLater)}`);
  check('the credits name the video decoder this build holds',
        label(dump, 'txtCredits')?.text === 'RADARLINE  -  MADE WITH SDL, BOX2D AND THEORA', label(dump, 'txtCredits')?.text);
  await screenshot('browser-instructions.png');
  await tap(dump, 'btnQuitInstruction');
  dump = await waitScene('01', 10000);
  check('CONTINUE on the instructions opens the battle of a new campaign',
        dump.scene === '01' && dump.state.Level === 1 && dump.state.Ammo === 60 && dump.state.Money === 25000 &&
        dump.state.PlayerName === NAME, `scene ${dump.scene} ${JSON.stringify(dump.state)}`);

  // ---- one thumb steers while the other fires
  await frames(5);
  dump = await state();
  const project = projector(dump);
  const ball = find(dump, 'TraceBallOkvir');
  const ballAt = project.css(ball.position);
  check('the trackball is on the screen', ballAt.x > 0 && ballAt.x < PHONE.width && ballAt.y > 0 && ballAt.y < PHONE.height,
        JSON.stringify(ballAt));
  const crosshairBefore = find(dump, 'Presek').position;
  const ammoBefore = dump.state.Ammo;
  const stroke = [];
  for (let k = 0; k <= 12; ++k) {
    stroke.push({ x: Math.round(ballAt.x) + 20 - 4 * k, y: Math.round(ballAt.y) + 12 - 2 * k });
  }
  const fireAt = centreOf(dump, 'btnFire');
  const firstFrame = seen.at(-1)?.frame ?? 0;
  await fingerDown(0, stroke[0]);
  await frames(2);
  let shot = null;
  for (const [k, point] of stroke.slice(1).entries()) {
    await fingerMove(0, point);
    await frames(1);
    if (k === 4) {
      await fingerDown(1, fireAt);
      await frames(2);
      shot = await screenshot('browser-battle.png');
    }
    if (k === 6) {
      await fingerUp(1);
      await frames(1);
    }
  }
  await fingerUp(0);
  await frames(3);
  dump = await state();
  const log = (await touches()).filter((t) => t.frame > firstFrame);
  const lastPoint = stroke.at(-1);
  check('the drag reaches the game as moves and an end where the finger lifted',
        log.some((t) => t.finger === 0 && t.phase === 'moved') &&
        log.some((t) => t.finger === 0 && t.phase === 'ended' && near(t.position, lastPoint)), JSON.stringify(log.slice(-3)));
  // The thumb on FIRE goes down and up while the other keeps dragging: it lifts alone.
  const steerDown = log.find((t) => t.phase === 'began');
  const fireDown = log.find((t) => t.phase === 'began' && near(t.position, fireAt));
  const fireUp = fireDown && log.find((t) => t.finger === fireDown.finger && t.phase === 'ended');
  const steerEnd = log.find((t) => t.phase === 'ended' && near(t.position, lastPoint));
  check('a second finger on FIRE reaches the game, and lifts, while the first one steers on',
        fireDown !== undefined && fireUp !== undefined && steerEnd !== undefined && fireDown.finger !== steerDown.finger &&
        steerEnd.finger === steerDown.finger && fireUp.frame < steerEnd.frame &&
        log.some((t) => t.finger === steerDown.finger && t.phase === 'moved' && t.frame > fireUp.frame),
        JSON.stringify(log.filter((t) => t.phase !== 'moved')));
  const crosshairAfter = find(dump, 'Presek').position;
  check('dragging the trackball moves the crosshair',
        crosshairAfter[0] !== crosshairBefore[0] || crosshairAfter[1] !== crosshairBefore[1],
        `${JSON.stringify(crosshairBefore)} -> ${JSON.stringify(crosshairAfter)}`);
  check('a second finger\'s tap on FIRE while the first steers launches an interceptor',
        dump.state.Ammo === ammoBefore - 1 && count(dump, 'bulletPrefab(Clone)') >= 1,
        `missiles ${ammoBefore} -> ${dump.state.Ammo}, ${count(dump, 'bulletPrefab(Clone)')} interceptors flying`);
  const view = await page.evaluate(() => ({ x: scrollX, y: scrollY, scale: visualViewport.scale }));
  check('touches neither scroll nor zoom the page', view.x === 0 && view.y === 0 && view.scale === 1, JSON.stringify(view));

  // ---- what the screenshot of the battle shows: many colours, not a blank or a single fill
  const png = fs.readFileSync(shot);
  const size = { width: png.readUInt32BE(16), height: png.readUInt32BE(20) };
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
    const kinds = new Set();
    for (let i = 0; i < pixels.length; i += 4) {
      kinds.add((pixels[i] >> 4) << 8 | (pixels[i + 1] >> 4) << 4 | pixels[i + 2] >> 4);
    }
    return kinds.size;
  }, png.toString('base64'));
  check(`the screenshot ${shot} is the phone's landscape screen with the battle drawn`,
        size.width === canvas.width && size.height === canvas.height && colours >= 8,
        `${size.width}x${size.height}, ${colours} colours`);

  // ---- FLARES
  dump = await state();
  const flaresBefore = count(dump, 'RadarMamac(Clone)');
  const moneyBefore = dump.state.Money;
  await tap(dump, 'btnFlares');
  dump = await state();
  check('FLARES spends 1000 W on a ring of 13 flares',
        dump.state.Money === moneyBefore - 1000 && count(dump, 'RadarMamac(Clone)') === flaresBefore + 13,
        `power ${moneyBefore} -> ${dump.state.Money}, flares ${flaresBefore} -> ${count(dump, 'RadarMamac(Clone)')}`);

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

  // ---- PAUSE holds everything: FIRE, FLARES and the trackball change nothing until RESUME
  dump = await state();
  await tap(dump, 'btnPause');
  dump = await state();
  const panelShown = widget(dump, 'btnResume')?.shown && label(dump, 'txtPaused')?.shown;
  check('PAUSE stops the battle and shows the pause panel', dump.timeScale === 0 && panelShown,
        `time scale ${dump.timeScale}, panel ${panelShown}`);
  const pausedBefore = { Ammo: dump.state.Ammo, Money: dump.state.Money, flares: count(dump, 'RadarMamac(Clone)'),
                         interceptors: count(dump, 'bulletPrefab(Clone)'), crosshair: find(dump, 'Presek').position };
  await tap(dump, 'btnFire');
  await tap(dump, 'btnFlares');
  await fingerDown(0, { x: Math.round(ballAt.x), y: Math.round(ballAt.y) });
  await frames(2);
  for (let k = 1; k <= 6; ++k) {
    await fingerMove(0, { x: Math.round(ballAt.x) - 5 * k, y: Math.round(ballAt.y) - 3 * k });
    await frames(1);
  }
  await fingerUp(0);
  await frames(3);
  dump = await state();
  const pausedAfter = { Ammo: dump.state.Ammo, Money: dump.state.Money, flares: count(dump, 'RadarMamac(Clone)'),
                        interceptors: count(dump, 'bulletPrefab(Clone)'), crosshair: find(dump, 'Presek').position };
  check('while paused, FIRE, FLARES and the trackball change nothing (missiles, power, flares, sight)',
        JSON.stringify(pausedAfter) === JSON.stringify(pausedBefore),
        `${JSON.stringify(pausedBefore)} -> ${JSON.stringify(pausedAfter)}`);
  await screenshot('browser-pause.png');
  await tap(dump, 'btnResume');
  dump = await state();
  check('RESUME goes on with the battle', dump.timeScale === 1 && !widget(dump, 'btnResume').shown,
        `time scale ${dump.timeScale}`);

  // ---- held upright, the page shows the turn screen and the battle pauses as for a lost focus; turned
  // back, the pause panel waits for RESUME
  const turnScreen = () => page.evaluate(() => {
    const turn = document.getElementById('turn');
    const box = turn.getBoundingClientRect();
    return { shown: getComputedStyle(turn).display !== 'none', width: box.width, height: box.height,
             text: turn.innerText.replace(/\s+/g, ' ').trim() };
  });
  check('held in landscape, the page shows no turn screen', !(await turnScreen()).shown);
  await page.setViewport(UPRIGHT);
  dump = await until((d) => d.timeScale === 0, 5000);
  const upright = await turnScreen();
  check('held upright, the page shows the turn screen over the whole screen',
        upright.shown && upright.width === UPRIGHT.width && upright.height === UPRIGHT.height &&
        upright.text.startsWith('Turn your phone'), JSON.stringify(upright));
  check('held upright, the battle pauses: time stands and the pause panel is up',
        dump.scene === '01' && dump.timeScale === 0 && widget(dump, 'btnResume')?.shown === true,
        `scene ${dump.scene}, time scale ${dump.timeScale}, RESUME ${widget(dump, 'btnResume')?.shown}`);
  const uprightStep = dump.step;
  await frames(10);
  check('the battle stays still while the phone is upright', (await state()).step === uprightStep);
  await screenshot('browser-turn.png');
  await page.setViewport(PHONE);
  await page.waitForFunction((width) => document.getElementById('canvas').width === width, { timeout: 5000 },
                             PHONE.width * SCALE);
  await frames(3);
  canvas = await page.evaluate(() => ({ width: document.getElementById('canvas').width,
                                        height: document.getElementById('canvas').height }));
  dump = await state();
  check('turned back, the turn screen goes and the pause panel waits',
        !(await turnScreen()).shown && dump.timeScale === 0 && widget(dump, 'btnResume')?.shown === true,
        `time scale ${dump.timeScale}`);
  await tap(dump, 'btnResume');
  dump = await state();
  check('RESUME after the turn goes on with the battle', dump.timeScale === 1, `time scale ${dump.timeScale}`);

  // ---- the day to its end
  note('playing the day out');
  const shots = await playBattle(150000);
  dump = await waitScene('Tabela', 10000);
  note(`the day ended: ${shots} shots; ${JSON.stringify(
    { Hits: dump.state.Hits, Miss: dump.state.Miss, LevelPoints: dump.state.LevelPoints, GameOver: dump.state.GameOver })}`);
  check('the day runs to its end and the table follows, the battle won with kills',
        dump.scene === 'Tabela' && dump.state.GameOver === false && dump.state.Hits > 0,
        `scene ${dump.scene}, GameOver ${dump.state.GameOver}, Hits ${dump.state.Hits}`);
  const dayPoints = dump.state.LevelPoints;
  dump = await until((d) => widget(d, 'btnNextLevel')?.usable && d.state.LevelPoints === 0, 30000);
  check('the table counts the day\'s points into the total, advances to day 2 and offers NEXT DAY',
        widget(dump, 'btnNextLevel')?.usable === true && dump.state.Level === 2 && dump.state.Points >= dayPoints &&
        dayPoints > 0, `Level ${dump.state.Level}, points of the day ${dayPoints}, total ${dump.state.Points}`);
  const tableDump = dump;
  await frames(5);
  await screenshot('browser-table.png');
  await tap(dump, 'btnNextLevel');
  dump = await waitScene('01', 10000);
  check('NEXT DAY opens the next battle', dump.scene === '01' && dump.state.Level === 2,
        `scene ${dump.scene}, Level ${dump.state.Level}`);
  await storageIdle();

  // ---- a reload, and the saved campaign continued from the menu
  await load(base);
  dump = await waitScene('Menu3D', 15000);
  check('after a reload the menu offers the player\'s name', widget(dump, 'txtPlayerName')?.text === NAME,
        `${widget(dump, 'txtPlayerName')?.text}`);
  await tap(dump, 'btnContinue');
  dump = await waitScene('Tabela', 10000);
  check('CONTINUE after a reload opens the table of the saved campaign',
        dump.scene === 'Tabela' && dump.state.PlayerName === NAME && dump.state.Level === tableDump.state.Level &&
        dump.state.Points === tableDump.state.Points && dump.state.GameOver === false,
        `scene ${dump.scene} ${JSON.stringify({ Level: dump.state.Level, Points: dump.state.Points, PlayerName: dump.state.PlayerName })}`);
  await storageIdle();

  // ---- the shipped site takes no game options from its address: a link naming the table and another
  // player's name would otherwise save over that player's campaign at its first step
  const savedBefore = await storedFile(`${NAME}.dat`);
  await load(base + `?arg=--scene&arg=Tabela&arg=--set&arg=PlayerName=${NAME}&arg=Money=1&arg=Level=99`);
  await frames(30);
  dump = await state();
  await sleep(1000);
  await storageIdle();
  const savedAfter = await storedFile(`${NAME}.dat`);
  check('a link with ?arg= options opens the start-up scene with none of them taken',
        dump.scene === 'Start' && dump.state.Money !== 1 && dump.state.Level !== 99,
        `scene ${dump.scene}, Money ${dump.state.Money}, Level ${dump.state.Level}`);
  check('a link with ?arg= options leaves the saved campaign as it was', savedBefore !== null && savedAfter === savedBefore,
        `${savedBefore} -> ${savedAfter}`);

  // ---- the service worker: fresh copies of the site, and only the game's own old caches cleared
  await page.evaluate(() => navigator.serviceWorker.ready);
  const cacheNames = await page.evaluate(() => caches.keys());
  check('the service worker clears the game\'s older cache and keeps another site\'s',
        cacheNames.includes('another-app') && !cacheNames.includes(`radarline ${base} 000000000000`) &&
        cacheNames.filter((name) => name.startsWith('radarline ')).length === 1, JSON.stringify(cacheNames));
  const fresh = SITE_FILES.filter((file) => !siteRequests.some((r) => r.path === file && r.pragma === 'no-cache' &&
                                                                      r.cacheControl === 'no-cache'));
  check('the service worker fills its cache from the server, not the browser\'s HTTP cache', fresh.length === 0,
        `not fetched afresh: ${fresh.join(' ')}`);

  // ---- plays offline after the first visit
  await page.setOfflineMode(true);
  try {
    await load(base);
    await frames(5);
    check('with no network the page loads from the service worker and plays', (await state()).scene === 'Start');
  } finally {
    await page.setOfflineMode(false);
  }
  const manifest = await page.evaluate(async () => (await fetch('manifest.webmanifest')).json());
  check('the web app manifest asks for full screen in landscape',
        manifest.display === 'fullscreen' && manifest.orientation === 'landscape' && manifest.icons.length >= 2);

  // ---- a developer site (tools/web-build.sh --developer) does take options from its address
  await load(developer.base + '?arg=--seed&arg=7&arg=--scene&arg=01&arg=--set&arg=Money=4321');
  await frames(5);
  dump = await state();
  check('a developer site takes the game\'s options from its address', dump.scene === '01' && dump.state.Money === 4321,
        `scene ${dump.scene}, Money ${dump.state.Money}`);

  // The page's own word when the game stops (Module.onAbort), besides what the browser reports.
  const stopped = await page.evaluate(() => document.getElementById('status').textContent);
  check('no page exception anywhere', pageErrors.length === 0 && !stopped.startsWith('Radarline stopped'),
        [...pageErrors, stopped].join(' | '));
  check('no console errors', consoleErrors.length === 0, consoleErrors.join(' | '));
} catch (error) {
  check('the browser test ran to its end', false, error.stack || String(error));
  check('no page exception anywhere', pageErrors.length === 0, pageErrors.join(' | '));
} finally {
  await browser.close();
  site.server.close();
  developer.server.close();
  fs.rmSync(profile, { recursive: true, force: true });
}

if (failed > 0) {
  console.log('the page\'s console:\n  ' + consoleLines.slice(-200).join('\n  '));
}
console.log(`${passed} passed, ${failed} failed in ${((Date.now() - started) / 1000).toFixed(0)} s`);
process.exit(failed === 0 ? 0 : 1);
