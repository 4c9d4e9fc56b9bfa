// The browser build played in headless Chromium as a player would, on a desktop page at
// device pixel ratio 2 and on a phone with touch: the picture the page shows must be
// the whole frame (compared with the same frame drawn off the page, scaled); the
// saves must survive a real reload, a navigation away and back, and the browser closed
// and opened again on the same profile; a phone held upright is asked to turn; a second
// tab plays without saving and says so; without IndexedDB the game still runs and says
// so once; after a first visit it starts again offline, and a new build replaces the
// old one cleanly; a flag the game does not know is said on the page; Quit leaves a
// closing screen; the splash shows; a lost note of the language mends itself.
// Then 300 cards on the table and the frame times. Any error on the console fails the
// run. Screenshots of each step go to the output folder (look at them).
//   node tests/web/play.js [--web build/web] [--out build/web-test]
// Needs playwright-core (tools/web-test installs it) and Debian's chromium on PATH.
'use strict';
const fs = require('fs');
const http = require('http');
const os = require('os');
const path = require('path');
const { execFileSync } = require('child_process');
const { chromium } = require('playwright-core');

const kSettler = 1000;
const kVine = 4002;
const kBenchCards = 300;
const kMoving = 20;
const kFrameAimMs = 8.33;
const kIdleAimMs = 1;
const kStartAimMs = 3000;
const kFirstDownloadAim = 3 * 1024 * 1024;

function arg(name, fallback) {
  const i = process.argv.indexOf(name);
  return i > 0 ? process.argv[i + 1] : fallback;
}
const root = path.resolve(__dirname, '..', '..');
const webDir = path.resolve(arg('--web', path.join(root, 'build/web')));
const outDir = path.resolve(arg('--out', path.join(root, 'build/web-test')));

const kTypes = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.data': 'application/octet-stream', '.gz': 'application/gzip',
  '.webmanifest': 'application/manifest+json', '.svg': 'image/svg+xml' };

// The page served as a plain static server would (python3 -m http.server does the
// same); it counts the bytes sent and names every file asked for (sent or not modified).
// With sent.nextBuild set, its worker is served as another build's would be.
function serve(dir) {
  const sent = { bytes: 0, files: [], nextBuild: false };
  const server = http.createServer((req, res) => {
    const url = decodeURIComponent(req.url.split('?')[0]);
    const file = path.join(dir, url === '/' ? 'index.html' : url);
    if (!file.startsWith(dir) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      res.writeHead(404);
      res.end();
      return;
    }
    const stat = fs.statSync(file);
    sent.files.push(path.basename(file));
    if (req.headers['if-modified-since'] &&
        new Date(req.headers['if-modified-since']) >= new Date(stat.mtime.toUTCString())) {
      res.writeHead(304);
      res.end();
      return;
    }
    sent.bytes += stat.size;
    const type = kTypes[path.extname(file)] || 'application/octet-stream';
    if (sent.nextBuild && url === '/sw.js') {
      const next = fs.readFileSync(file, 'utf8').replace(/const kBuild = '([^']*)'/,
        "const kBuild = '$1-next'");
      res.writeHead(200, { 'Content-Type': type, 'Cache-Control': 'no-cache' });
      res.end(next);
      return;
    }
    res.writeHead(200, { 'Content-Type': type, 'Last-Modified': stat.mtime.toUTCString(),
      'Cache-Control': 'no-cache' });
    fs.createReadStream(file).pipe(res);
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve({ server, sent })));
}

function chromiumPath() {
  return execFileSync('sh', ['-c', 'command -v chromium || command -v chromium-browser'])
    .toString().trim();
}

function fail(message) {
  throw new Error(message);
}

// Every console error and uncaught exception of a page fails the run; the lines the
// game or the page only tell (logs, warnings) are kept for the checks that count them.
function watch(page, errors, label) {
  const lines = [];
  page.on('pageerror', (e) => errors.push(`${label}: ${e.message}`));
  page.on('console', (m) => {
    lines.push({ type: m.type(), text: m.text() });
    if (m.type() === 'error') errors.push(`${label}: ${m.text()}`);
  });
  return lines;
}

async function dump(page) {
  const text = await page.evaluate(() => Module.UTF8ToString(Module._emberdeck_dump()));
  return JSON.parse(text);
}

// Waits until the dump satisfies test, or fails with what it last saw.
async function waitForState(page, what, test, seconds = 30) {
  const until = Date.now() + seconds * 1000;
  let last = null;
  while (Date.now() < until) {
    last = await dump(page);
    if (test(last)) return last;
    await page.waitForTimeout(100);
  }
  fail(`timed out waiting for ${what}; last screen "${last && last.screen}"`);
}

// A game pixel in page coordinates (the canvas holds the device's pixels).
async function toPage(page, xy) {
  const [x, y] = xy.split(' ').map(Number);
  return page.evaluate(([gx, gy]) => {
    const c = Module.canvas;
    const r = c.getBoundingClientRect();
    return { x: r.left + gx * r.width / c.width, y: r.top + gy * r.height / c.height };
  }, [x, y]);
}

async function elementAt(page, name) {
  const xy = await page.evaluate((n) => Module.UTF8ToString(
    Module.ccall('emberdeck_element_xy', 'number', ['string'], [n])), name);
  if (!xy) fail(`element ${name} is not shown`);
  return toPage(page, xy);
}

async function worldAt(page, x, y) {
  const xy = await page.evaluate(([wx, wy]) => Module.UTF8ToString(
    Module._emberdeck_world_xy(wx, wy)), [x, y]);
  return toPage(page, xy);
}

async function click(page, name, touch = false) {
  const p = await elementAt(page, name);
  if (touch) await page.touchscreen.tap(p.x, p.y);
  else await page.mouse.click(p.x, p.y);
}

async function command(page, line) {
  const error = await page.evaluate((l) => Module.UTF8ToString(
    Module.ccall('emberdeck_command', 'number', ['string'], [l])), line);
  if (error) fail(`driver command "${line}": ${error}`);
}

async function shot(page, name) {
  const file = path.join(outDir, name);
  await page.screenshot({ path: file });
  console.log(`web test: screenshot ${file}`);
}

// What the page shows against the same frame drawn off the page at the page's size in
// points: both cut into cells whose mean colours must agree. A picture cut to its
// top-left corner, drawn at the wrong size or not at all differs in most cells.
async function compareWithReference(page, label) {
  const shown = (await page.screenshot()).toString('base64');
  const diff = await page.evaluate(async (png) => {
    const w = window.innerWidth, h = window.innerHeight;
    const ok = Module.ccall('emberdeck_reference_frame', 'number', ['string', 'number', 'number'],
      ['/reference.png', w, h]);
    if (!ok) return { error: 'the reference frame could not be drawn' };
    const ref = await createImageBitmap(new Blob([Module.FS.readFile('/reference.png')],
      { type: 'image/png' }));
    const pageBytes = Uint8Array.from(atob(png), (c) => c.charCodeAt(0));
    const seen = await createImageBitmap(new Blob([pageBytes], { type: 'image/png' }));
    const cells = 32;
    function means(bitmap) {
      const c = new OffscreenCanvas(w, h);
      const ctx = c.getContext('2d');
      ctx.drawImage(bitmap, 0, 0, w, h);
      const d = ctx.getImageData(0, 0, w, h).data;
      const out = new Float64Array(cells * cells * 3);
      const n = new Float64Array(cells * cells);
      for (let y = 0; y < h; ++y) {
        for (let x = 0; x < w; ++x) {
          const cell = Math.floor(y * cells / h) * cells + Math.floor(x * cells / w);
          const i = (y * w + x) * 4;
          out[cell * 3] += d[i];
          out[cell * 3 + 1] += d[i + 1];
          out[cell * 3 + 2] += d[i + 2];
          n[cell] += 1;
        }
      }
      for (let k = 0; k < cells * cells; ++k) for (let j = 0; j < 3; ++j) out[k * 3 + j] /= n[k] || 1;
      return out;
    }
    const a = means(seen), b = means(ref);
    let off = 0, worst = 0;
    for (let k = 0; k < cells * cells; ++k) {
      let cell = 0;
      for (let j = 0; j < 3; ++j) cell = Math.max(cell, Math.abs(a[k * 3 + j] - b[k * 3 + j]));
      worst = Math.max(worst, cell);
      if (cell > 24) ++off;
    }
    return { w, h, canvas: [Module.canvas.width, Module.canvas.height],
      ratio: window.devicePixelRatio, offShare: off / (cells * cells), worst };
  }, shown);
  if (diff.error) fail(`${label}: ${diff.error}`);
  console.log(`web test: ${label}: ${diff.w}x${diff.h} points at ratio ${diff.ratio}, canvas ` +
    `${diff.canvas.join('x')}; ${(diff.offShare * 100).toFixed(1)}% of the cells differ from ` +
    'the frame drawn off the page');
  const want = [Math.floor(diff.w * diff.ratio), Math.floor(diff.h * diff.ratio)];
  if (Math.abs(diff.canvas[0] - want[0]) > 1 || Math.abs(diff.canvas[1] - want[1]) > 1) {
    fail(`${label}: the canvas holds ${diff.canvas.join('x')} pixels, not the device's ` +
      `${want.join('x')}`);
  }
  // A few cells may differ where something moves between the two pictures.
  if (diff.offShare > 0.03) fail(`${label}: the page does not show the whole frame`);
}

// The table as the player sees it: each card's kind, the kind under it, and where it lies.
function table(state) {
  const byUid = new Map(state.cards.map((c) => [c.uid, c]));
  return state.cards
    .map((c) => ({ id: c.id, under: c.parent ? byUid.get(c.parent).id : null,
      x: c.x, y: c.y }))
    .sort((a, b) => a.id - b.id || a.x - b.x || a.y - b.y);
}

function sameTable(a, b) {
  if (a.length !== b.length) return `${a.length} cards before, ${b.length} after`;
  for (let i = 0; i < a.length; ++i) {
    const p = a[i], q = b[i];
    if (p.id !== q.id || p.under !== q.under) {
      return `card ${i}: ${JSON.stringify(p)} became ${JSON.stringify(q)}`;
    }
    if (Math.abs(p.x - q.x) > 0.01 || Math.abs(p.y - q.y) > 0.01) {
      return `card ${p.id} moved from (${p.x}, ${p.y}) to (${q.x}, ${q.y})`;
    }
  }
  return '';
}

// Waits until the table stops changing (the pack's cards fly and push each other apart
// for a while) and test holds; the settled state.
async function waitForSettled(page, what, test, seconds = 60) {
  const until = Date.now() + seconds * 1000;
  let last = await dump(page);
  while (Date.now() < until) {
    await page.waitForTimeout(1000);
    const now = await dump(page);
    if (test(now) && !sameTable(table(last), table(now))) return now;
    last = now;
  }
  fail(`timed out waiting for ${what}`);
}

function median(values) {
  const s = [...values].sort((a, b) => a - b);
  return s.length ? s[Math.floor(s.length / 2)] : NaN;
}

async function running(page) {
  await page.waitForFunction(() => window.Module && Module.emberRunning, null, { timeout: 60000 });
}

async function openPage(page, url, goto = true) {
  const start = Date.now();
  if (goto) await page.goto(url);
  await running(page);
  const state = await waitForState(page, 'the start screen', (s) => s.screen === 'login', 30);
  return { state, ms: Date.now() - start };
}

// Drags the card at one point of the table onto another with the real mouse.
async function dragCard(page, from, to) {
  const a = await worldAt(page, from.x, from.y);
  const b = await worldAt(page, to.x, to.y);
  await page.mouse.move(a.x, a.y);
  await page.mouse.down();
  await page.mouse.move(b.x, b.y, { steps: 12 });
  await page.mouse.up();
}

async function continueGame(page, what) {
  await click(page, 'LoginPanel.continueBtn');
  return waitForState(page, what, (s) => s.screen === 'table' && s.cards.length > 0);
}

// Leaves the table by a way a player has, right after a change, and checks the game
// comes back as it was: leave(page) returns once the page is back on the start screen.
async function leaveAndReturn(page, how, leave) {
  let state = await dump(page);
  const rock = state.cards.find((c) => c.id !== kSettler && !c.parent);
  // A last move just before leaving: it must be kept too.
  await dragCard(page, rock, { x: rock.x + 0.6, y: rock.y - 0.3 });
  const before = table(await waitForSettled(page, `the move before ${how}`, () => true, 20));
  page = await leave(page);
  state = await continueGame(page, `the game after ${how}`);
  const differs = sameTable(before, table(state));
  if (differs) fail(`after ${how} the table differs: ${differs}`);
  console.log(`web test: ${how}: the table came back whole (${before.length} cards)`);
  return page;
}

async function launch(userDataDir, options) {
  const args = process.getuid && process.getuid() === 0 ? ['--no-sandbox'] : [];
  return chromium.launchPersistentContext(userDataDir, { executablePath: chromiumPath(), args,
    ...options });
}

async function desktop(base, sent, errors) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'emberdeck-profile-'));
  const view = { viewport: { width: 1280, height: 720 }, deviceScaleFactor: 2 };
  const url = `${base}/?arg=--skip-tutorial&arg=--seed&arg=7&arg=--splash&arg=0`;
  let context = await launch(profile, view);
  let page = context.pages()[0] || await context.newPage();
  let lines = watch(page, errors, 'desktop');
  try {
    sent.bytes = 0;
    const first = await openPage(page, url);
    const firstBytes = sent.bytes;
    console.log(`web test: start to start screen ${first.ms} ms (aim ${kStartAimMs}), ` +
      `${(firstBytes / 1024).toFixed(0)} KB downloaded (aim under ${kFirstDownloadAim / 1024})`);
    if (firstBytes >= kFirstDownloadAim) fail(`the first start downloads ${firstBytes} bytes`);
    if (lines.some((l) => l.type === 'error' && /\[info\]/.test(l.text))) {
      fail('an info line of the game was logged as an error');
    }
    await shot(page, '01-start-screen.png');
    await compareWithReference(page, 'start screen at ratio 2');

    await click(page, 'LoginPanel.newGameBtn');
    await waitForState(page, 'a new game', (s) => s.screen === 'table');
    await click(page, 'StackSceneMgr.startCardFactory');
    // The pack throws its cards one every two seconds.
    let state = await waitForSettled(page, 'the starting cards',
      (s) => s.cards.some((c) => c.id === kSettler) && s.cards.some((c) => c.id === kVine));
    await shot(page, '02-pack-opened.png');

    const settler = state.cards.find((c) => c.id === kSettler && !c.parent);
    const vine = state.cards.find((c) => c.id === kVine && !c.parent);
    if (!settler || !vine) fail('no loose settler and vine after the pack');
    await dragCard(page, settler, vine);
    state = await waitForSettled(page, 'the settler on the vine', (s) => s.cards.some((c) =>
      c.id === kSettler && c.parent && s.cards.find((p) => p.uid === c.parent).id === kVine), 20);
    await shot(page, '03-settler-on-vine.png');
    await compareWithReference(page, 'the table at ratio 2');

    // A second tab on the same saves plays without writing them, and says so.
    const second = await context.newPage();
    const secondLines = watch(second, errors, 'second tab');
    await openPage(second, url);
    await second.waitForFunction(() => document.getElementById('notice').style.display === 'block');
    const said = await second.evaluate(() => document.getElementById('notice').textContent);
    if (!/another tab/.test(said)) fail(`the second tab says "${said}"`);
    await shot(second, '04-second-tab.png');
    if (secondLines.filter((l) => /progress is not kept/.test(l.text)).length !== 1) {
      fail('the second tab did not log once that it does not save');
    }
    await second.close();

    // A real reload, then a navigation away and back, each right after a move.
    page = await leaveAndReturn(page, 'a reload', async (p) => {
      await p.reload();
      await openPage(p, url, false);
      return p;
    });
    await shot(page, '05-after-reload.png');
    page = await leaveAndReturn(page, 'a navigation away and back', async (p) => {
      await p.goto('about:blank');
      await openPage(p, url);
      return p;
    });
    // The browser closed and opened again on the same profile: what was played up to
    // two seconds before is kept.
    page = await leaveAndReturn(page, 'the browser closed and opened again', async () => {
      await page.waitForTimeout(2500);
      await context.close();
      context = await launch(profile, view);
      const p = context.pages()[0] || await context.newPage();
      lines = watch(p, errors, 'desktop again');
      await openPage(p, url);
      return p;
    });
    await shot(page, '06-after-browser-closed.png');
    return { first, firstBytes, page, context };
  } catch (e) {
    await context.close();
    throw e;
  }
}

// The frame times at 300 cards, kMoving of them being dragged about, then at rest.
async function bench(page, label) {
  const have = (await dump(page)).cards.length;
  for (let i = have; i < kBenchCards; ++i) {
    const x = -3.6 + (i % 20) * 0.38, y = -1.9 + Math.floor(i / 20) * 0.17;
    await command(page, `card 4005 ${x.toFixed(2)} ${y.toFixed(2)}`);
  }
  const cards = (await dump(page)).cards.length;
  // Moving: one stack of kMoving cards carried round the table by the mouse.
  const at = { x: 0, y: 1.2 };
  await command(page, `stack ${at.x} ${at.y} ${Array(kMoving).fill(4005).join(' ')}`);
  const start = await worldAt(page, at.x, at.y);
  await page.mouse.move(start.x, start.y);
  await page.mouse.down();
  await page.evaluate(() => Module.UTF8ToString(Module._emberdeck_frame_times()));
  for (let k = 0; k < 60; ++k) {
    const p = await worldAt(page, at.x + 1.5 * Math.cos(k / 6), at.y - 0.6 + 0.6 * Math.sin(k / 6));
    await page.mouse.move(p.x, p.y, { steps: 2 });
  }
  const moving = (await page.evaluate(() => Module.UTF8ToString(Module._emberdeck_frame_times())))
    .split(',').filter(Boolean).map(Number);
  await page.mouse.up();
  await page.waitForTimeout(3000);
  await page.evaluate(() => Module.UTF8ToString(Module._emberdeck_frame_times()));
  await page.waitForTimeout(2000);
  const idle = (await page.evaluate(() => Module.UTF8ToString(Module._emberdeck_frame_times())))
    .split(',').filter(Boolean).map(Number);
  const m = median(moving), i = median(idle);
  console.log(`web test: ${label}: frame at ${cards} cards, ${kMoving} moving: median ` +
    `${m.toFixed(2)} ms over ${moving.length} frames (aim ${kFrameAimMs}); at rest ` +
    `${i.toFixed(2)} ms over ${idle.length} frames (aim ${kIdleAimMs})`);
  return { cards, movingMs: m, idleMs: i, movingFrames: moving.length, idleFrames: idle.length };
}

async function phone(browser, base, errors) {
  // A phone held sideways, 915x412 points at ratio 2.625, played with a finger.
  const context = await browser.newContext({ viewport: { width: 915, height: 412 },
    deviceScaleFactor: 2.625, isMobile: true, hasTouch: true });
  const page = await context.newPage();
  watch(page, errors, 'phone');
  const url = `${base}/?arg=--skip-tutorial&arg=--seed&arg=7&arg=--splash&arg=0`;
  await openPage(page, url);
  const turn = () => page.evaluate(() =>
    getComputedStyle(document.getElementById('turn')).display !== 'none');
  if (await turn()) fail('a phone held sideways is asked to turn');
  await shot(page, '07-phone-landscape.png');
  await compareWithReference(page, 'phone in landscape at ratio 2.625');
  await click(page, 'LoginPanel.newGameBtn', true);
  await waitForState(page, 'a new game by touch', (s) => s.screen === 'table');
  // The first touch asked for the whole screen (headless Chromium grants it).
  if (!await page.evaluate(() => !!document.fullscreenElement)) {
    fail('the first touch did not ask for the whole screen');
  }
  await page.waitForTimeout(500);
  await shot(page, '08-phone-table.png');
  await compareWithReference(page, 'phone table');
  const timing = await bench(page, 'phone 915x412 at ratio 2.625');
  await compareWithReference(page, 'the phone table after a stack was carried about');
  // Held upright: the game asks to be turned.
  await page.setViewportSize({ width: 412, height: 915 });
  await page.waitForTimeout(300);
  if (!await turn()) fail('a phone held upright is not asked to turn');
  await shot(page, '09-phone-portrait.png');
  await context.close();
  return timing;
}

// A browser without IndexedDB: the game runs, says so once in the player's language.
async function noStorage(browser, base, errors) {
  const context = await browser.newContext({ viewport: { width: 1280, height: 720 },
    locale: 'fr-FR' });
  await context.addInitScript(() => {
    Object.defineProperty(window, 'indexedDB', { value: undefined, configurable: true });
  });
  const page = await context.newPage();
  const lines = watch(page, errors, 'no storage');
  await openPage(page, `${base}/?arg=--skip-tutorial&arg=--splash&arg=0`);
  await click(page, 'LoginPanel.newGameBtn');
  await waitForState(page, 'a new game without storage', (s) => s.screen === 'table');
  await page.waitForTimeout(4500);  // two rounds of saving
  const said = await page.evaluate(() => document.getElementById('notice').textContent);
  if (!/progression ne sera pas conservée/.test(said)) fail(`without storage the page says "${said}"`);
  const logged = lines.filter((l) => /progress is not kept/.test(l.text)).length;
  if (logged !== 1) fail(`without storage the page logged it ${logged} times`);
  await shot(page, '10-no-storage.png');
  await context.close();
}

// The save says Chinese but the browser lost the page's note of it (and speaks English):
// the page must start again by itself with the Chinese fonts, not show boxes.
async function lostLanguageNote(base, sent, errors) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'emberdeck-profile-'));
  const url = `${base}/?arg=--skip-tutorial&arg=--splash&arg=0`;
  const view = { viewport: { width: 1280, height: 720 } };
  let context = await launch(profile, { ...view, locale: 'zh-CN' });
  let page = context.pages()[0] || await context.newPage();
  watch(page, errors, 'Chinese browser');
  await openPage(page, url);
  await page.evaluate(() => new Promise((done) => Module.emberWriteSaves(done)));
  await context.close();

  context = await launch(profile, { ...view, locale: 'en-US' });
  await context.addInitScript(() => {
    if (!sessionStorage.getItem('emberdeck-test-cleared')) {
      localStorage.removeItem('emberdeck-language');
      sessionStorage.setItem('emberdeck-test-cleared', '1');
    }
  });
  page = context.pages()[0] || await context.newPage();
  watch(page, errors, 'lost language note');
  sent.files.length = 0;
  await page.goto(url);
  await page.waitForFunction(() => performance.getEntriesByType('navigation')[0].type === 'reload',
    null, { timeout: 60000 });
  await openPage(page, url, false);
  if (!sent.files.includes('emberdeck-cjk.data.gz')) fail('the page did not load the Chinese fonts');
  await shot(page, '15-language-note-lost.png');
  console.log('web test: a lost language note: the page started again with the Chinese fonts');
  await context.close();
}

// After a first visit the game starts again with the network gone (its worker's copy).
async function offline(browser, base, errors) {
  const context = await browser.newContext({ viewport: { width: 1280, height: 720 } });
  const page = await context.newPage();
  watch(page, errors, 'offline');
  const url = `${base}/?arg=--skip-tutorial&arg=--splash&arg=0`;
  await openPage(page, url);
  await page.waitForFunction(() => navigator.serviceWorker && navigator.serviceWorker.controller,
    null, { timeout: 60000 });
  await context.setOffline(true);
  await page.reload();
  await openPage(page, url, false);
  await shot(page, '14-offline.png');
  console.log('web test: the game started again with the network gone');
  await context.close();
}

// A new build's worker waits while a page of the old build is open, then takes over
// and leaves only its own copy.
async function newBuild(browser, base, sent, errors) {
  const context = await browser.newContext({ viewport: { width: 1280, height: 720 } });
  let page = await context.newPage();
  watch(page, errors, 'old build');
  const url = `${base}/?arg=--skip-tutorial&arg=--splash&arg=0`;
  await openPage(page, url);
  await page.waitForFunction(() => navigator.serviceWorker.controller, null, { timeout: 60000 });
  const old = await page.evaluate(() => caches.keys());
  sent.nextBuild = true;
  try {
    await page.evaluate(() => navigator.serviceWorker.getRegistration().then((r) => r.update()));
    await page.waitForFunction(() => navigator.serviceWorker.getRegistration()
      .then((r) => !!(r && r.waiting)), null, { timeout: 60000 });
    await page.close();
    page = await context.newPage();
    watch(page, errors, 'new build');
    await openPage(page, url);
    await page.waitForFunction(() => caches.keys().then((k) => k.length === 1 &&
      /-next$/.test(k[0])), null, { timeout: 30000 }).catch(async () => {
      fail(`after the new build the caches are ${JSON.stringify(await page.evaluate(() =>
        caches.keys()))} (before: ${JSON.stringify(old)})`);
    });
    console.log(`web test: a new build replaced ${old.join(', ')} once the old page closed`);
  } finally {
    sent.nextBuild = false;
    await context.close();
  }
}

// A flag the game does not know is said on the page; Quit leaves a closing screen; the
// splash shows unless skipped.
async function flagsAndSplash(browser, base, errors) {
  const context = await browser.newContext({ viewport: { width: 1280, height: 720 } });
  const page = await context.newPage();
  const ignored = [];
  watch(page, ignored, 'flags');  // the game's own complaint about the flag is expected
  await page.goto(`${base}/?arg=--no-such-flag`);
  await page.waitForFunction(() => /--no-such-flag/.test(document.getElementById('status')
    .textContent), null, { timeout: 60000 });
  await shot(page, '11-unknown-flag.png');
  if (ignored.some((e) => !/no-such-flag/.test(e))) fail(`unexpected errors: ${ignored.join('; ')}`);
  // The network notice's Quit ends the game: the page says so instead of freezing.
  const quit = await context.newPage();
  const quitErrors = [];
  watch(quit, quitErrors, 'quit');
  await openPage(quit, `${base}/?arg=--skip-tutorial&arg=--splash&arg=0&arg=--offline`);
  // The notice comes after ten seconds without a network; until then the probe says
  // (as an error) that its button is not shown.
  const shown = () => quit.evaluate(() => Module.UTF8ToString(Module.ccall(
    'emberdeck_element_xy', 'number', ['string'], ['NetworkTipsPanel.okBtn'])) !== '');
  for (let until = Date.now() + 60000; !await shown();) {
    if (Date.now() > until) fail('the network notice did not come');
    await quit.waitForTimeout(500);
  }
  errors.push(...quitErrors.filter((e) => !/web probe: element .* is not shown/.test(e)));
  await click(quit, 'NetworkTipsPanel.okBtn');
  await quit.waitForFunction(() => getComputedStyle(document.getElementById('ended')).display
    !== 'none', null, { timeout: 10000 });
  await shot(quit, '16-quit.png');
  await quit.close();
  const splash = await context.newPage();
  watch(splash, errors, 'splash');
  await splash.goto(`${base}/?arg=--skip-tutorial&arg=--splash&arg=2`);
  await running(splash);
  await waitForState(splash, 'the splash', (s) => s.screen === 'splash', 10);
  await shot(splash, '12-splash.png');
  await waitForState(splash, 'the start screen after the splash', (s) => s.screen === 'login', 20);
  await context.close();
}

// With --frames, only the frame times at 300 cards, at each pixel ratio and phone view,
// into frames.json.
const kFrameViews = [
  { label: 'desktop 1280x720 at ratio 1', width: 1280, height: 720, ratio: 1 },
  { label: 'desktop 1280x720 at ratio 2', width: 1280, height: 720, ratio: 2 },
  { label: 'desktop 1280x720 at ratio 3', width: 1280, height: 720, ratio: 3 },
  { label: 'phone 915x412 at ratio 2.625', width: 915, height: 412, ratio: 2.625, phone: true },
  { label: 'phone 412x915 at ratio 2.625', width: 412, height: 915, ratio: 2.625, phone: true },
];
async function frameViews(browser, base, errors) {
  const out = [];
  for (const v of kFrameViews) {
    const context = await browser.newContext({ viewport: { width: v.width, height: v.height },
      deviceScaleFactor: v.ratio, isMobile: !!v.phone, hasTouch: !!v.phone });
    const page = await context.newPage();
    watch(page, errors, v.label);
    await openPage(page, `${base}/?arg=--skip-tutorial&arg=--seed&arg=7&arg=--splash&arg=0`);
    await command(page, 'new');  // a phone held upright has its start screen covered
    await waitForState(page, `a new game (${v.label})`, (s) => s.screen === 'table');
    out.push({ view: v.label, ...await bench(page, v.label) });
    await context.close();
  }
  return out;
}

async function main() {
  fs.mkdirSync(outDir, { recursive: true });
  if (process.argv.includes('--frames')) {
    const { server } = await serve(webDir);
    const errors = [];
    const args = process.getuid && process.getuid() === 0 ? ['--no-sandbox'] : [];
    const browser = await chromium.launch({ executablePath: chromiumPath(), args });
    try {
      const views = await frameViews(browser, `http://127.0.0.1:${server.address().port}`, errors);
      fs.writeFileSync(path.join(outDir, 'frames.json'), JSON.stringify(views) + '\n');
      if (errors.length) fail(`the page logged errors:\n  ${errors.join('\n  ')}`);
    } finally {
      await browser.close();
      server.close();
    }
    return;
  }
  const { server, sent } = await serve(webDir);
  const base = `http://127.0.0.1:${server.address().port}`;
  const errors = [];
  const args = process.getuid && process.getuid() === 0 ? ['--no-sandbox'] : [];
  const browser = await chromium.launch({ executablePath: chromiumPath(), args });
  try {
    const { first, firstBytes, page, context } = await desktop(base, sent, errors);
    const desk = await bench(page, 'desktop 1280x720 at ratio 2');
    await shot(page, '13-300-cards.png');
    // Only the changed parts of each frame reach the canvas: a carried stack leaves
    // no trail behind it.
    await compareWithReference(page, 'the table after a stack was carried about');
    await context.close();
    const phoneTiming = await phone(browser, base, errors);
    await noStorage(browser, base, errors);
    await offline(browser, base, errors);
    await newBuild(browser, base, sent, errors);
    await lostLanguageNote(base, sent, errors);
    await flagsAndSplash(browser, base, errors);
    fs.writeFileSync(path.join(outDir, 'bench.json'), JSON.stringify({ startMs: first.ms,
      firstDownloadBytes: firstBytes, desktopRatio2: desk, phone: phoneTiming }) + '\n');
    if (errors.length) fail(`the page logged errors:\n  ${errors.join('\n  ')}`);
  } finally {
    await browser.close();
    server.close();
  }
}

main().then(() => console.log('web test: passed'), (e) => {
  console.error(`web test: FAILED: ${e.message}`);
  process.exit(1);
});
