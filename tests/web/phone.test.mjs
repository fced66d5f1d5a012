// The web build played as a phone plays it: headless Chromium (Debian's) with
// a phone's screen and touch, driven by puppeteer-core. The page must load and
// draw, fingers must reach the game's UI (two at once), the pause signal must
// arrive when the tab is hidden, and a save must survive a reload.
import {test, before, after} from 'node:test';
import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import {createReadStream, existsSync, mkdirSync, mkdtempSync, rmSync, statSync, writeFileSync} from 'node:fs';
import {createServer} from 'node:http';
import {tmpdir} from 'node:os';
import {dirname, extname, join, normalize, resolve} from 'node:path';
import {fileURLToPath} from 'node:url';
import puppeteer from 'puppeteer-core';

const here = dirname(fileURLToPath(import.meta.url));
const root = resolve(here, '../..');
const site = resolve(process.env.TURNBUCKLE_WEB_DIR || join(root, 'build/web/app'));
const out = resolve(process.env.TURNBUCKLE_WEB_OUT || join(root, 'build/web'));

// The on-screen controls the fingers press: the first finger's, then the
// second's, held together (a punch while walking).
const FINGER_TARGETS = ['PunchButton', 'Joystick'];

// A phone held sideways (a large Android phone's CSS size and pixel ratio).
const PHONE = {width: 915, height: 412, deviceScaleFactor: 2.625, isMobile: true, hasTouch: true,
               isLandscape: true};
const PHONE_AGENT = 'Mozilla/5.0 (Linux; Android 14; Pixel 8 Pro) AppleWebKit/537.36 ' +
                    '(KHTML, like Gecko) Chrome/156.0.0.0 Mobile Safari/537.36';
const LOAD_TIMEOUT_MS = 90000;

const TYPES = {'.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
               '.data': 'application/octet-stream', '.webmanifest': 'application/manifest+json'};

let server, browser, page, cdp, profile;
const log = [];
const figures = {};

function serve(dir) {
  return new Promise((done) => {
    const s = createServer((req, res) => {
      const path = normalize(decodeURIComponent(new URL(req.url, 'http://x').pathname));
      const file = join(dir, path === '/' ? 'index.html' : path);
      if (!file.startsWith(dir) || !existsSync(file) || !statSync(file).isFile()) {
        res.writeHead(404).end();
        return;
      }
      res.writeHead(200, {'Content-Type': TYPES[extname(file)] || 'application/octet-stream',
                          'Cache-Control': 'no-store'});
      createReadStream(file).pipe(res);
    });
    s.listen(0, '127.0.0.1', () => done(s));
  });
}

function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
    try {
      return execFileSync('which', [name], {encoding: 'utf8'}).trim();
    } catch {
      // not this one
    }
  }
  throw new Error('no Chromium on PATH (scripts/install-web-deps installs Debian\'s)');
}

async function loadGame(scene = 'Training') {
  const url = `http://127.0.0.1:${server.address().port}/index.html?arg=--scene&arg=${scene}`;
  await page.goto(url, {waitUntil: 'load'});
  await page.waitForFunction(() => window.Module && Module.firstFrameMs !== null,
                             {timeout: LOAD_TIMEOUT_MS});
}

// The career fight with five opponents in the ring at once: every shipped
// level's waves as one wave of five whose area lies under the player's feet,
// so that all of them come in on the first frames. Written over the bundled
// file once the runtime is up and before the game's main reads it.
function fiveAtOnce() {
  let module;
  Object.defineProperty(window, 'Module', {configurable: true, get: () => module, set: (m) => {
    module = m;
    m.onRuntimeInitialized = () => {
      const path = '/data/waves.json';
      const data = JSON.parse(FS.readFile(path, {encoding: 'utf8'}));
      for (const level of data.levels) {
        level.waves = [{...level.waves[0], opponents: 5,
                        area: {centre: [1.2, 1.0, 0.0], size: [3.0, 2.0, 6.0]}}];
      }
      FS.writeFile(path, JSON.stringify(data));
    };
  }});
}

const game = (fn, ...args) => page.evaluate(fn, ...args);
const nextFrames = (n) => game((n) => new Promise((done) => {
  const target = Module.frames + n;
  (function wait() { Module.frames >= target ? done() : requestAnimationFrame(wait); })();
}), n);

// Where a UI object's centre is, in the page's CSS pixels (what touches use).
async function centreOf(name) {
  const widget = await game((name) => Module.turnbuckle.widget(name), name);
  assert.ok(widget, `no UI object named ${name} in the running scene`);
  const ratio = await game(() => Module.canvas.width / Module.canvas.clientWidth);
  const [left, top, right, bottom] = widget.rect;
  return {x: (left + right) / 2 / ratio, y: (top + bottom) / 2 / ratio, pressable: widget.pressable};
}

// Each held finger is over its target; one that can be pressed was pressed.
function assertHolding(held, targets) {
  assert.deepEqual(held.map((p) => p.over), targets.map((t) => t.name));
  held.forEach((p, i) => {
    if (targets[i].pressable) assert.equal(p.pressed, targets[i].name);
  });
}

const touch = (type, points) => cdp.send('Input.dispatchTouchEvent', {type, touchPoints: points});

before(async () => {
  assert.ok(existsSync(join(site, 'turnbuckle.wasm')), `no web build in ${site} (scripts/build-web)`);
  mkdirSync(out, {recursive: true});
  server = await serve(site);
  profile = mkdtempSync(join(tmpdir(), 'turnbuckle-chromium-'));
  const args = ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--no-first-run',
                '--disable-background-networking', '--disable-component-update', '--disable-sync',
                '--disable-quic', '--disable-background-timer-throttling',
                '--disable-renderer-backgrounding'];
  // Chromium refuses to start as root with its sandbox; users are not root.
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  browser = await puppeteer.launch({executablePath: findChromium(), headless: true, args,
                                    userDataDir: profile});
  page = await browser.newPage();
  page.on('console', (message) => log.push(message.text()));
  page.on('pageerror', (error) => log.push(`page error: ${error.message}`));
  await page.setUserAgent(PHONE_AGENT);
  await page.setViewport(PHONE);
  cdp = await page.createCDPSession();
  await loadGame();
  figures.firstFrameMs = await game(() => Math.round(Module.firstFrameMs));
});

after(async () => {
  writeFileSync(join(out, 'web-figures.json'), JSON.stringify(figures, null, 2) + '\n');
  console.log(`web figures: ${JSON.stringify(figures)}`);
  await browser?.close();
  server?.close();
  if (profile) rmSync(profile, {recursive: true, force: true});
});

test('the page fills a landscape phone screen with device pixels and WebGL 2', async () => {
  const view = await game(() => ({
    css: [Module.canvas.clientWidth, Module.canvas.clientHeight],
    pixels: [Module.canvas.width, Module.canvas.height],
    scrolls: document.scrollingElement.scrollHeight > innerHeight,
    status: getComputedStyle(document.getElementById('status')).display,
  }));
  assert.deepEqual(view.css, [915, 412]);
  assert.deepEqual(view.pixels, [Math.floor(915 * 2.625), Math.floor(412 * 2.625)]);
  assert.equal(view.scrolls, false);
  assert.equal(view.status, 'none');
  assert.ok(log.some((line) => /window: \d+x\d+, OpenGL ES 3\.0 \(WebGL 2\.0/.test(line)),
            `no WebGL 2 context in the log:\n${log.join('\n')}`);
});

test('the game draws: the phone-size screenshot is not blank', async () => {
  await nextFrames(30);
  const shot = await page.screenshot({type: 'png', encoding: 'base64'});
  writeFileSync(join(out, 'web-phone.png'), Buffer.from(shot, 'base64'));
  // Decoded in the page: the share of pixels unlike the commonest colour.
  const varied = await game(async (png) => {
    const image = new Image();
    image.src = `data:image/png;base64,${png}`;
    await image.decode();
    const c = document.createElement('canvas');
    c.width = image.width;
    c.height = image.height;
    const g = c.getContext('2d');
    g.drawImage(image, 0, 0);
    const px = new Uint32Array(g.getImageData(0, 0, c.width, c.height).data.buffer);
    const counts = new Map();
    for (let i = 0; i < px.length; i += 7) counts.set(px[i], (counts.get(px[i]) || 0) + 1);
    const commonest = Math.max(...counts.values());
    return {colours: counts.size, unlike: 1 - commonest / Math.ceil(px.length / 7)};
  }, shot);
  assert.ok(varied.colours > 50, `only ${varied.colours} colours on the screen`);
  assert.ok(varied.unlike > 0.2, `${Math.round(varied.unlike * 100)}% of the screen is drawn`);
});

test('two fingers at once reach the UI as separate touches, and both lift', async () => {
  const targets = await Promise.all(FINGER_TARGETS.map(async (name) => ({name,
                                                                          ...await centreOf(name)})));
  const [first, second] = targets.map(({x, y}) => ({x, y}));
  await touch('touchStart', [{id: 1, ...first}]);
  // The game sees the press: its player punches (for a few frames only).
  await page.waitForFunction(
      () => Module.turnbuckle.dumpState().units.some((u) => u.tag === 'Player' && u.state === 'PUNCH'),
      {polling: 'raf', timeout: 5000});
  let held = await game(() => Module.turnbuckle.pointers());
  assertHolding(held, targets.slice(0, 1));

  await touch('touchStart', [{id: 1, ...first}, {id: 2, ...second}]);
  await nextFrames(3);
  held = await game(() => Module.turnbuckle.pointers());
  assertHolding(held, targets);
  assert.notEqual(held[0].id, held[1].id);

  await touch('touchEnd', []);
  await nextFrames(3);
  assert.deepEqual(await game(() => Module.turnbuckle.pointers()), []);
});

test('a hidden tab tells the game it went to the background, and back', async () => {
  const setHidden = (hidden) => game((hidden) => {
    Object.defineProperty(document, 'hidden', {value: hidden, configurable: true});
    Object.defineProperty(document, 'visibilityState',
                          {value: hidden ? 'hidden' : 'visible', configurable: true});
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
  await setHidden(true);
  await nextFrames(2);
  await setHidden(false);
  await nextFrames(2);
  const away = log.indexOf('app: sent to the background');
  assert.ok(away >= 0, `no background line in the log:\n${log.join('\n')}`);
  assert.ok(log.indexOf('app: back in front', away) > away);
});

// Frames the page draws in five seconds, per second: a figure, not a check of
// speed (the machine may be busy).
async function framesPerSecond() {
  const seconds = 5;
  const frames = await game((ms) => new Promise((done) => {
    const start = Module.frames;
    setTimeout(() => done(Module.frames - start), ms);
  }), seconds * 1000);
  assert.ok(frames > 0, 'no frame ran in five seconds');
  return Math.round((frames / seconds) * 10) / 10;
}

const opponentsIn = () =>
  game(() => Module.turnbuckle.dumpState().units.filter((u) => u.tag === 'Enemy').length);

test('frames per second at the phone size', async () => {
  figures.framesPerSecond = await framesPerSecond();
});

test('a save survives a reload of the page', async () => {
  const value = 4000 + Math.floor(Math.random() * 1000);
  const saved = await game((value) => new Promise((done) => {
    Module.onSaved = () => done(true);
    if (!Module.turnbuckle.saveInt('cash', value)) done(false);
  }), value);
  assert.equal(saved, true);
  await loadGame();
  const state = await game(() => Module.turnbuckle.dumpState());
  assert.equal(state.prefs.cash, value);
});

// The page must hear of a save that did not reach the file: here a folder
// stands where the saved file goes, then is taken away again.
test('a save that fails is reported to the page', async () => {
  const saved = await game(() => {
    const file = '/save/prefs.json';
    try { FS.unlink(file); } catch (e) { /* no file yet */ }
    FS.mkdir(file);
    const result = Module.turnbuckle.saveInt('cash', 1);
    FS.rmdir(file);
    return result;
  });
  assert.equal(saved, false);
});

test('frames per second of a career fight with five opponents in the ring', async () => {
  const hook = await page.evaluateOnNewDocument(fiveAtOnce);
  await loadGame('Game');
  await page.removeScriptToEvaluateOnNewDocument(hook.identifier);
  const ok = await centreOf('ObjectiveOkButton');
  await touch('touchStart', [{id: 1, x: ok.x, y: ok.y}]);
  await touch('touchEnd', []);
  await page.waitForFunction(
      () => Module.turnbuckle.dumpState().units.filter((u) => u.tag === 'Enemy').length === 5,
      {polling: 'raf', timeout: 10000});
  figures.fightFramesPerSecond = await framesPerSecond();
  figures.fightOpponentsAtTheEnd = await opponentsIn();
});
