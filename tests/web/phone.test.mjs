// The web build played as a phone plays it: headless Chromium (Debian's) with
// a phone's screen and touch, driven by puppeteer-core, from the project's own
// server. The page must load and draw, fingers must reach the game's UI (two at
// once), the pause signal must arrive when the tab is hidden or the phone held
// upright, a save must survive a reload, a second visit must start offline, and
// what cannot run or load must say so.
import {test, before, after} from 'node:test';
import assert from 'node:assert/strict';
import {execFileSync, spawn} from 'node:child_process';
import {existsSync, mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {dirname, join, resolve} from 'node:path';
import {fileURLToPath} from 'node:url';
import puppeteer from 'puppeteer-core';

const here = dirname(fileURLToPath(import.meta.url));
const root = resolve(here, '../..');
const site = resolve(process.env.TURNBUCKLE_WEB_DIR || join(root, 'build/web/site'));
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

let server, browser, page, cdp, profile, firstLoad;
const log = [];
const levels = [];  // each console line's level, beside it in log
const figures = {};

// The packed page (scripts/pack-web) through the project's own server, as a
// phone gets it: gzipped, content-named files cached for good.
function serve(dir) {
  return new Promise((done, fail) => {
    const child = spawn('python3', [join(root, 'scripts/web-server.py'), '--dir', dir,
                                    '--port', '0', '--quiet'], {stdio: ['ignore', 'pipe', 'inherit']});
    child.on('error', fail);
    child.on('exit', (code) => fail(new Error(`web-server.py ended with ${code}`)));
    let printed = '';
    child.stdout.on('data', (chunk) => {
      printed += chunk;
      const listening = printed.match(/on (http:\/\/[^/]+\/)/);
      if (listening) done({url: listening[1], close: () => child.kill()});
    });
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
  const url = `${server.url}index.html?arg=--scene&arg=${scene}`;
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
  assert.ok(existsSync(join(site, 'index.html')), `no packed web build in ${site} (scripts/build-web)`);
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
  page.on('console', (message) => {
    log.push(message.text());
    levels.push(message.type());
  });
  page.on('pageerror', (error) => log.push(`page error: ${error.message}`));
  await page.setUserAgent(PHONE_AGENT);
  await page.setViewport(PHONE);
  cdp = await page.createCDPSession();
  await loadGame();
  figures.firstFrameMs = await game(() => Math.round(Module.firstFrameMs));
  // What the first visit fetched, before any reload can take it from the cache.
  firstLoad = await game(() => performance.getEntriesByType('resource').map((r) => (
    {name: new URL(r.name).pathname.slice(1), encoded: r.encodedBodySize, decoded: r.decodedBodySize,
     transfer: r.transferSize})));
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
    status: getComputedStyle(document.getElementById('loading')).display,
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

test("the game's log reaches the console only at its debug level, out of a player's sight", () => {
  const game = log.map((line, i) => ({line, level: levels[i]}))
                  .filter(({line}) => /^(window: |app: |objective:|Enemy names : )/.test(line));
  assert.ok(game.length > 0, `no line of the game's log in the console:\n${log.join('\n')}`);
  const shown = game.filter(({level}) => level !== 'debug');
  assert.deepEqual(shown, [], 'game log lines shown at a level a player sees');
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

// The shop's fighter buttons carry faces drawn from the fighters' bodies
// off screen through WebGL 2 and read back: Rex Ryder's skin on his button.
test('the shop shows each fighter\'s face, drawn from its body', async () => {
  await loadGame('CarSelection');
  await nextFrames(30);
  const face = await game((name) => Module.turnbuckle.widget(name), 'CharacterButton1Portrait');
  assert.ok(face, 'no portrait on the first fighter\'s button');
  const shot = await page.screenshot({type: 'png', encoding: 'base64'});
  writeFileSync(join(out, 'web-shop.png'), Buffer.from(shot, 'base64'));
  const skin = await game(async (png, rect) => {
    const image = new Image();
    image.src = `data:image/png;base64,${png}`;
    await image.decode();
    const c = document.createElement('canvas');
    c.width = image.width;
    c.height = image.height;
    const g = c.getContext('2d');
    g.drawImage(image, 0, 0);
    const [left, top, right, bottom] = rect.map(Math.round);
    const d = g.getImageData(left, top, right - left, bottom - top).data;
    let n = 0;
    for (let i = 0; i < d.length; i += 4) {
      const [r, gr, b] = [d[i], d[i + 1], d[i + 2]];
      if (r > 200 && gr > 140 && gr < 215 && b > 100 && b < 170 && r - b > 70) ++n;
    }
    return {n, area: d.length / 4};
  }, shot, face.rect);
  assert.ok(skin.n > skin.area * 0.05, `${skin.n} of ${skin.area} pixels are the face's skin`);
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

test('the page arrives gzipped, its content-named files cached for good', async () => {
  const names = JSON.parse(readFileSync(join(site, 'index.html'), 'utf8')
    .match(/const FILES = (\{.*?\});/)[1]);
  const loaded = firstLoad;
  for (const file of Object.values(names)) {
    assert.match(file, /\.[0-9a-f]{12}\./, `${file} is not named by its content`);
    const entry = loaded.find((r) => r.name === file);
    assert.ok(entry, `the page did not load ${file}`);
    assert.ok(entry.encoded < entry.decoded * 0.8, `${file} came uncompressed: ${JSON.stringify(entry)}`);
    for (const encoding of ['gzip', 'br']) {
      const response = await fetch(server.url + file, {headers: {'Accept-Encoding': encoding}});
      assert.equal(response.headers.get('content-encoding'), encoding);
    }
    const response = await fetch(server.url + file);
    assert.match(response.headers.get('cache-control'), /immutable/);
  }
  const front = await fetch(server.url + 'index.html');
  assert.equal(front.headers.get('cache-control'), 'no-cache');
  assert.equal((await fetch(server.url + '../README.md')).status, 404);
  figures.transferKB = Math.round(loaded.reduce((sum, r) => sum + r.transfer, 0) / 1024);
  figures.decodedKB = Math.round(loaded.reduce((sum, r) => sum + r.decoded, 0) / 1024);
});

// The game's shared run state (isGamePause and the rest) out of a dump-state.
const runState = (state) =>
  Object.values(state).find((v) => v && typeof v === 'object' && 'isGamePause' in v);

test('held upright, the fight waits in its pause dialog until RESUME', async () => {
  const health = () => game(() => Module.turnbuckle.dumpState().units
    .filter((u) => u.tag === 'Player').map((u) => u.hp)[0]);
  await page.setViewport({...PHONE, width: PHONE.height, height: PHONE.width, isLandscape: false});
  await page.waitForFunction(() => Object.values(Module.turnbuckle.dumpState())
    .some((v) => v && v.isGamePause === true), {polling: 'raf', timeout: 5000});
  const before = await game(() => Module.turnbuckle.dumpState());
  const hp = await health();
  assert.equal(await game(() => getComputedStyle(document.getElementById('rotate')).display), 'flex');
  writeFileSync(join(out, 'web-portrait.png'), await page.screenshot({type: 'png'}));
  await nextFrames(60);
  const upright = await game(() => Module.turnbuckle.dumpState());
  assert.equal(upright.time, before.time, 'game time went on behind the notice');

  await page.setViewport(PHONE);
  await nextFrames(30);
  assert.equal(runState(await game(() => Module.turnbuckle.dumpState())).isGamePause, true,
               'turning back alone must not resume the fight');
  assert.equal(await health(), hp, 'the fight went on while paused');
  const resume = await centreOf('ResumeButton');
  assert.ok(resume.pressable, 'RESUME is not pressable after turning back');
  await touch('touchStart', [{id: 1, x: resume.x, y: resume.y}]);
  await touch('touchEnd', []);
  await page.waitForFunction(() => Object.values(Module.turnbuckle.dumpState())
    .some((v) => v && v.isGamePause === false), {polling: 'raf', timeout: 5000});
  figures.fightFramesPerSecondAfterPortrait = await framesPerSecond();
});

// A page of its own in a fresh browser context (no cache, no service worker).
async function freshPage(prepare = async () => {}) {
  const context = await browser.createBrowserContext();
  const fresh = await context.newPage();
  const lines = [];
  fresh.on('console', (message) => lines.push(message.text()));
  await fresh.setUserAgent(PHONE_AGENT);
  await fresh.setViewport(PHONE);
  await prepare(fresh);
  return {page: fresh, context, lines};
}

async function failureShown(fresh) {
  await fresh.waitForFunction(() => !document.getElementById('failed').hidden, {timeout: 30000});
  return fresh.evaluate(() => ({
    reason: document.getElementById('reason').textContent,
    retry: getComputedStyle(document.getElementById('retry')).display !== 'none',
    loading: getComputedStyle(document.getElementById('loading')).display,
  }));
}

test('a browser without WebGL 2 is told so in plain words', async () => {
  const {page: fresh, context} = await freshPage((p) => p.evaluateOnNewDocument(() => {
    const getContext = HTMLCanvasElement.prototype.getContext;
    HTMLCanvasElement.prototype.getContext = function (kind, ...rest) {
      return kind === 'webgl2' ? null : getContext.call(this, kind, ...rest);
    };
  }));
  await fresh.goto(`${server.url}index.html`, {waitUntil: 'load'});
  const shown = await failureShown(fresh);
  assert.match(shown.reason, /lacks WebGL 2/);
  assert.equal(shown.loading, 'none');
  await context.close();
});

test('a wasm the browser rejects shows an error with a retry', async () => {
  const {page: fresh, context} = await freshPage(async (p) => {
    await p.setRequestInterception(true);
    p.on('request', (request) => {
      if (request.url().endsWith('.wasm')) {
        request.respond({status: 200, contentType: 'application/wasm', body: 'not a wasm module'});
      } else {
        request.continue();
      }
    });
  });
  await fresh.goto(`${server.url}index.html`, {waitUntil: 'load'});
  const shown = await failureShown(fresh);
  assert.match(shown.reason, /could not be loaded/);
  assert.equal(shown.retry, true);
  writeFileSync(join(out, 'web-error.png'), await fresh.screenshot({type: 'png'}));
  await context.close();
});

test('EXIT, YES ends on a page that says so, and full screen is asked for once', async () => {
  const {page: fresh, context} = await freshPage((p) => p.evaluateOnNewDocument(() => {
    window.fullScreenAsked = 0;
    Element.prototype.requestFullscreen = function () {
      window.fullScreenAsked++;
      return Promise.reject(new Error('not in this test'));
    };
  }));
  await fresh.goto(`${server.url}index.html?arg=--scene&arg=MainMenu`, {waitUntil: 'load'});
  await fresh.waitForFunction(() => window.Module && Module.firstFrameMs !== null,
                              {timeout: LOAD_TIMEOUT_MS});
  const freshCdp = await fresh.createCDPSession();
  const tap = async (name) => {
    await fresh.waitForFunction((name) => {
      const w = Module.turnbuckle.widget(name);
      return w && w.pressable;
    }, {polling: 'raf', timeout: 10000}, name);
    const {x, y} = await fresh.evaluate((name) => {
      const [l, t, r, b] = Module.turnbuckle.widget(name).rect;
      const ratio = Module.canvas.width / Module.canvas.clientWidth;
      const box = Module.canvas.getBoundingClientRect();
      return {x: box.left + (l + r) / 2 / ratio, y: box.top + (t + b) / 2 / ratio};
    }, name);
    await freshCdp.send('Input.dispatchTouchEvent', {type: 'touchStart', touchPoints: [{x, y, id: 1}]});
    await freshCdp.send('Input.dispatchTouchEvent', {type: 'touchEnd', touchPoints: []});
  };
  await tap('ExitButton');
  await tap('ExitYesButton');
  await fresh.waitForFunction(() => !document.getElementById('ended').hidden, {timeout: 10000});
  assert.equal(await fresh.evaluate(() => window.fullScreenAsked), 1);
  await context.close();
});

test('the page installs to the home screen and a second visit starts offline', async () => {
  await game(() => navigator.serviceWorker.ready.then(() => true));
  const manifest = JSON.parse(readFileSync(join(site, 'manifest.webmanifest'), 'utf8'));
  for (const size of ['192x192', '512x512']) {
    const icon = manifest.icons.find((i) => i.sizes === size);
    assert.ok(icon && existsSync(join(site, icon.src)), `no ${size} icon`);
  }
  const {installabilityErrors} = await cdp.send('Page.getInstallabilityErrors');
  assert.deepEqual(installabilityErrors, []);

  await page.setOfflineMode(true);
  try {
    await loadGame();
  } finally {
    await page.setOfflineMode(false);
  }
  assert.ok(await game(() => Module.frames > 0));
});

// First frame with the network of a phone: every file fetched anew, none from a cache. Besides
// the first frame: when each file was in (responseEnd), bytes per file, and the page's own marks
// (downloads begun, data, JS, wasm compiled, instantiated), in ms since the page was asked for.
async function firstFrameOver(network) {
  const {page: fresh, context} = await freshPage();
  const freshCdp = await fresh.createCDPSession();
  await freshCdp.send('Network.enable');
  await freshCdp.send('Network.setCacheDisabled', {cacheDisabled: true});
  await freshCdp.send('Network.emulateNetworkConditions', {offline: false, ...network});
  let bytes = 0;
  freshCdp.on('Network.loadingFinished', (event) => { bytes += event.encodedDataLength; });
  await fresh.goto(`${server.url}index.html?arg=--scene&arg=Training`, {waitUntil: 'load'});
  await fresh.waitForFunction(() => window.Module && Module.firstFrameMs !== null,
                              {timeout: LOAD_TIMEOUT_MS});
  const timeline = await fresh.evaluate(() => ({
    ms: Math.round(Module.firstFrameMs),
    files: Object.fromEntries(performance.getEntriesByType('resource').map((r) => [
      new URL(r.name).pathname.slice(1).replace(/\.[0-9a-f]{12}\./, '.'),
      {askedMs: Math.round(r.startTime), inMs: Math.round(r.responseEnd),
       KB: Math.round(r.transferSize / 1024)}])),
    marks: Object.fromEntries(performance.getEntriesByType('mark')
      .filter((m) => m.name.startsWith('turnbuckle:'))
      .map((m) => [m.name.slice('turnbuckle:'.length), Math.round(m.startTime)])),
  }));
  await context.close();
  return {ms: timeline.ms, transferKB: Math.round(bytes / 1024), files: timeline.files,
          marks: timeline.marks};
}

test('first frame over a slow and a normal 4G network (figures)', async () => {
  // The game the tests above left running in the other tab would share the processor with the
  // page being timed; a phone loads one game at a time.
  await page.goto('about:blank');
  // 1.6 and 9 Mbit/s down, 150 and 85 ms of latency.
  figures.slow4G = await firstFrameOver({latency: 150, downloadThroughput: 1.6e6 / 8,
                                         uploadThroughput: 0.75e6 / 8});
  figures.normal4G = await firstFrameOver({latency: 85, downloadThroughput: 9e6 / 8,
                                           uploadThroughput: 4e6 / 8});
  // The three files are asked for together, not one after another.
  const marks = figures.normal4G.marks;
  for (const name of ['download', 'data', 'js', 'compiled', 'instantiated', 'first-frame']) {
    assert.ok(Number.isFinite(marks[name]), `no ${name} mark: ${JSON.stringify(marks)}`);
  }
  const files = figures.normal4G.files;
  assert.ok(files['turnbuckle.js'].askedMs < files['turnbuckle.data'].inMs,
            `the JS was asked for only after the data was in: ${JSON.stringify(files)}`);
});

// The one build runs in browsers without WebAssembly tail calls (before Chrome 112, Firefox 121,
// Safari 18.2): the served wasm has none, and the page does not ask for them.
test('the served wasm has no tail call, and a browser without them plays', async () => {
  const names = JSON.parse(readFileSync(join(site, 'index.html'), 'utf8')
    .match(/const FILES = (\{.*?\});/)[1]);
  const wasm = join(site, names['turnbuckle.wasm']);
  execFileSync('wasm-opt', [wasm, '--disable-tail-call'], {stdio: ['ignore', 'ignore', 'pipe']});

  const {page: old, context} = await freshPage((p) => p.evaluateOnNewDocument(() => {
    // What such a browser answers for a module with a return_call in it.
    const validate = WebAssembly.validate;
    const TAIL_CALL = [0, 97, 115, 109, 1, 0, 0, 0, 1, 4, 1, 96, 0, 0, 3, 2, 1, 0, 10, 6, 1, 4, 0,
                       18, 0, 11];
    WebAssembly.validate = function (bytes) {
      const b = new Uint8Array(bytes.buffer || bytes);
      if (b.length === TAIL_CALL.length && b.every((v, i) => v === TAIL_CALL[i])) return false;
      return validate.call(WebAssembly, bytes);
    };
  }));
  await old.goto(`${server.url}index.html?arg=--scene&arg=Training`, {waitUntil: 'load'});
  await old.waitForFunction(() => window.Module && Module.firstFrameMs !== null,
                            {timeout: LOAD_TIMEOUT_MS});
  assert.equal(await old.evaluate(() => document.getElementById('failed').hidden), true);
  await context.close();
});

// The player's controls (settings, CONTROLS): the tunables they start from.
const controls = JSON.parse(readFileSync(join(root, 'data/controls.json'), 'utf8'));

// A page of its own for the fingers that hold and slide: on the page the tests
// above have used, a touch sent through the protocol came to the game as a
// mouse press on its release (a tap still works that way; a drag does not).
async function touchPage() {
  const {page: own, context} = await freshPage();
  const ownCdp = await own.createCDPSession();
  const on = {
    page: own,
    close: () => context.close(),
    async open(scene) {
      await own.goto(`${server.url}index.html?arg=--scene&arg=${scene}`, {waitUntil: 'load'});
      await own.waitForFunction(() => window.Module && Module.firstFrameMs !== null,
                                {timeout: LOAD_TIMEOUT_MS});
    },
    touch: (type, points) => ownCdp.send('Input.dispatchTouchEvent', {type, touchPoints: points}),
    frames: (n) => own.evaluate((n) => new Promise((done) => {
      const target = Module.frames + n;
      (function wait() { Module.frames >= target ? done() : requestAnimationFrame(wait); })();
    }), n),
    // A UI object's centre in the page's CSS pixels, once it is pressable.
    async centre(name) {
      await own.waitForFunction((name) => Module.turnbuckle.widget(name)?.pressable,
                                {polling: 'raf', timeout: 10000}, name);
      return own.evaluate((name) => {
        const [l, t, r, b] = Module.turnbuckle.widget(name).rect;
        const ratio = Module.canvas.width / Module.canvas.clientWidth;
        const box = Module.canvas.getBoundingClientRect();
        return {x: box.left + (l + r) / 2 / ratio, y: box.top + (t + b) / 2 / ratio};
      }, name);
    },
    async tap(name) {
      const at = await on.centre(name);
      await on.touch('touchStart', [{id: 1, ...at}]);
      await on.touch('touchEnd', []);
      await on.frames(2);
    },
  };
  return on;
}

const savedOnce = () => game(() => { window.savedOnce = false; Module.onSaved = () => { window.savedOnce = true; }; });
const waitSaved = () => page.waitForFunction(() => window.savedOnce, {timeout: 10000});
const near = (a, b) => Math.abs(a.x - b.x) < 1.5 && Math.abs(a.y - b.y) < 1.5;

test('the layout editor moves a button by touch, and the fight has it there after a reload', async () => {
  const phone = await touchPage();
  try {
    await phone.open('MainMenu');
    for (const name of ['SettingsButton', 'ControlsButton', 'EditLayoutButton']) await phone.tap(name);
    await phone.centre('LayoutDoneButton');
    const from = await phone.centre('PunchButton');
    const to = {x: from.x - 160, y: from.y - 90};
    await phone.touch('touchStart', [{id: 1, ...from}]);
    await phone.frames(2);
    assert.equal((await phone.page.evaluate(() => Module.turnbuckle.pointers()))[0]?.pressed,
                 'PunchButton', 'the thumb did not take the stand-in');
    for (let i = 1; i <= 8; ++i) {
      await phone.touch('touchMove', [{id: 1, x: from.x + (to.x - from.x) * i / 8,
                                       y: from.y + (to.y - from.y) * i / 8}]);
      await phone.frames(1);
    }
    await phone.touch('touchEnd', []);
    await phone.frames(3);
    const moved = await phone.centre('PunchButton');
    assert.ok(near(moved, to), `the editor's PUNCH is at ${JSON.stringify(moved)}, not ${JSON.stringify(to)}`);
    writeFileSync(join(out, 'web-layout-editor.png'), await phone.page.screenshot({type: 'png'}));

    await phone.page.evaluate(() => { window.savedOnce = false; Module.onSaved = () => { window.savedOnce = true; }; });
    await phone.tap('LayoutDoneButton');
    await phone.page.waitForFunction(() => window.savedOnce, {timeout: 10000});
    await phone.open('Training');
    const inFight = await phone.centre('PunchButton');
    assert.ok(near(inFight, to),
              `after the reload the fight's PUNCH is at ${JSON.stringify(inFight)}, not ${JSON.stringify(to)}`);
  } finally {
    await phone.close();
  }
});

// The training arena driven by the game's own script: walk up to the dummy and
// punch through the chain, whose third punch knocks it down. (A run whose
// script is done ends, so it is given a minute.)
const CHAIN = 'at 1.0 stick 1 0 for 0.45\nat 1.7 press PUNCH\nat 1.8 press PUNCH\nat 2.1 press PUNCH\n';

function chainAndVibrationStub(script) {
  window.vibrations = [];
  Object.defineProperty(Navigator.prototype, 'vibrate', {configurable: true, value(pattern) {
    window.vibrations.push(pattern);
    return true;
  }});
  let module;
  Object.defineProperty(window, 'Module', {configurable: true, get: () => module, set: (m) => {
    module = m;
    m.onRuntimeInitialized = () => FS.writeFile('/controls-chain.txt', script);
  }});
}

// Plays the chain and looks at the camera and the dummy every frame until it lies down.
async function playTheChain() {
  const hook = await page.evaluateOnNewDocument(chainAndVibrationStub, CHAIN);
  try {
    await page.goto(`${server.url}index.html?arg=--scene&arg=Training&arg=--script&arg=/controls-chain.txt` +
                    '&arg=--seconds&arg=60',
                    {waitUntil: 'load'});
    await page.waitForFunction(() => window.Module && Module.firstFrameMs !== null,
                               {timeout: LOAD_TIMEOUT_MS});
  } finally {
    await page.removeScriptToEvaluateOnNewDocument(hook.identifier);
  }
  return game(() => new Promise((done) => {
    const seen = {furthestShake: 0, knockedDown: false, slowed: false};
    const giveUp = performance.now() + 30000;
    (function look() {
      const state = Module.turnbuckle.dumpState();
      for (const v of (state.camera && state.camera.shake) || []) {
        seen.furthestShake = Math.max(seen.furthestShake, Math.abs(v));
      }
      seen.slowed = seen.slowed || state.timeScale < 1;
      if (state.units.some((u) => u.name === 'SparringDummy' && u.state === 'KNOCKDOWNGROUNDED')) {
        seen.knockedDown = true;
      }
      if (state.time > 4 || performance.now() > giveUp) {
        done({...seen, time: state.time, vibrations: window.vibrations});
      }
      else requestAnimationFrame(look);
    })();
  }));
}

test('vibration is asked on a landed blow, and the knock-down shakes the camera', async () => {
  const seen = await playTheChain();
  assert.ok(seen.knockedDown, `the chain did not knock the dummy down: ${JSON.stringify(seen)}`);
  assert.equal(seen.vibrations[0], controls.vibration.blowLanded.milliseconds,
               `asked: ${JSON.stringify(seen.vibrations)}`);
  assert.ok(seen.vibrations.includes(controls.vibration.knockDown.milliseconds));
  assert.ok(seen.furthestShake > 0.01, 'the blows did not shake the camera');
  figures.vibrationsOnTheChain = seen.vibrations;
});

test('with reduce shake and flashes on, the camera stays still on a knock-down', async () => {
  await savedOnce();
  assert.ok(await game(() => Module.turnbuckle.saveInt('controls.reduceshake', 1)));
  await waitSaved();
  try {
    const seen = await playTheChain();
    assert.ok(seen.knockedDown, 'the chain did not knock the dummy down');
    assert.equal(seen.furthestShake, 0, 'the camera moved');
    assert.equal(seen.slowed, false);
  } finally {
    await savedOnce();
    await game(() => Module.turnbuckle.saveInt('controls.reduceshake', 0));
    await waitSaved();
  }
});
