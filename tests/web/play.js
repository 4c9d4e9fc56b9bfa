// The browser build played in headless Chromium with the real mouse: the page starts,
// the start screen comes, a new game, the starting pack opened, a settler dragged onto
// a wild vine; then the page is reloaded, the game continued, and the table must be the
// one left. Then 300 cards on the table and the median frame time. Screenshots of each
// step go to the output folder (look at them).
//   node tests/web/play.js [--web build/web] [--out build/web-test]
// Needs playwright-core (tools/web-test installs it) and Debian's chromium on PATH.
'use strict';
const fs = require('fs');
const http = require('http');
const path = require('path');
const { execFileSync } = require('child_process');
const { chromium } = require('playwright-core');

const kSettler = 1000;
const kVine = 4002;
const kBenchCards = 300;
const kFrameAimMs = 8.33;
const kStartAimMs = 3000;

function arg(name, fallback) {
  const i = process.argv.indexOf(name);
  return i > 0 ? process.argv[i + 1] : fallback;
}
const root = path.resolve(__dirname, '..', '..');
const webDir = path.resolve(arg('--web', path.join(root, 'build/web')));
const outDir = path.resolve(arg('--out', path.join(root, 'build/web-test')));

const kTypes = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.data': 'application/octet-stream' };

// The page served as a local server would (python3 -m http.server does the same).
function serve(dir) {
  const server = http.createServer((req, res) => {
    const url = decodeURIComponent(req.url.split('?')[0]);
    const file = path.join(dir, url === '/' ? 'index.html' : url);
    if (!file.startsWith(dir) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      res.writeHead(404);
      res.end();
      return;
    }
    res.writeHead(200, { 'Content-Type': kTypes[path.extname(file)] || 'application/octet-stream' });
    fs.createReadStream(file).pipe(res);
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

function chromiumPath() {
  return execFileSync('sh', ['-c', 'command -v chromium || command -v chromium-browser'])
    .toString().trim();
}

function fail(message) {
  throw new Error(message);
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

// A game pixel in page coordinates (the canvas may be drawn scaled).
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

async function click(page, name) {
  const p = await elementAt(page, name);
  await page.mouse.click(p.x, p.y);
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

async function openPage(page, url) {
  const start = Date.now();
  await page.goto(url);
  const state = await page.waitForFunction(() => window.Module && Module.emberRunning, null,
    { timeout: 60000 }).then(() => waitForState(page, 'the start screen',
    (s) => s.screen === 'login', 30));
  return { state, ms: Date.now() - start };
}

async function main() {
  fs.mkdirSync(outDir, { recursive: true });
  const server = await serve(webDir);
  const url = `http://127.0.0.1:${server.address().port}/?arg=--skip-tutorial&arg=--seed&arg=7`;
  const args = process.getuid && process.getuid() === 0 ? ['--no-sandbox'] : [];
  const browser = await chromium.launch({ executablePath: chromiumPath(), args });
  const errors = [];
  try {
    const page = await browser.newPage({ viewport: { width: 1280, height: 720 } });
    page.on('pageerror', (e) => errors.push(e.message));
    page.on('console', (m) => {
      // The game's own log: an error line means something a player would miss.
      if (m.type() === 'error' && /emberdeck|^\[error\]/.test(m.text())) errors.push(m.text());
    });

    const first = await openPage(page, url);
    console.log(`web test: start to start screen ${first.ms} ms (aim ${kStartAimMs})`);
    await shot(page, '01-start-screen.png');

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
    const from = await worldAt(page, settler.x, settler.y);
    const to = await worldAt(page, vine.x, vine.y);
    await page.mouse.move(from.x, from.y);
    await page.mouse.down();
    await page.mouse.move(to.x, to.y, { steps: 12 });
    await page.mouse.up();
    state = await waitForSettled(page, 'the settler on the vine', (s) => s.cards.some((c) =>
      c.id === kSettler && c.parent && s.cards.find((p) => p.uid === c.parent).id === kVine), 20);
    await shot(page, '03-settler-on-vine.png');

    // Leave the page as a player would: hidden first (that writes the saves), then reloaded.
    const written = await page.evaluate(() => Module.emberSavesWritten || 0);
    await page.evaluate(() => {
      Object.defineProperty(document, 'visibilityState', { value: 'hidden', configurable: true });
      document.dispatchEvent(new Event('visibilitychange'));
    });
    await page.waitForFunction((n) => (Module.emberSavesWritten || 0) > n, written,
      { timeout: 10000 });
    const before = table(await dump(page));

    const second = await openPage(page, url);
    console.log(`web test: reload to start screen ${second.ms} ms`);
    await click(page, 'LoginPanel.continueBtn');
    state = await waitForState(page, 'the continued game', (s) => s.screen === 'table' &&
      s.cards.length > 0);
    await shot(page, '04-continued.png');
    const differs = sameTable(before, table(state));
    if (differs) fail(`the continued table differs: ${differs}`);
    console.log(`web test: the table came back whole (${before.length} cards)`);

    // The frame at 300 cards: rocks spread over the table, two seconds of frames measured.
    const have = state.cards.length;
    for (let i = have; i < kBenchCards; ++i) {
      const x = -3.6 + (i % 20) * 0.38, y = -1.9 + Math.floor(i / 20) * 0.17;
      await command(page, `card 4005 ${x.toFixed(2)} ${y.toFixed(2)}`);
    }
    await page.evaluate(() => Module.UTF8ToString(Module._emberdeck_frame_times()));
    await page.waitForTimeout(3000);
    const times = (await page.evaluate(() => Module.UTF8ToString(Module._emberdeck_frame_times())))
      .split(',').filter(Boolean).map(Number);
    const cards = (await dump(page)).cards.length;
    await shot(page, '05-300-cards.png');
    const m = median(times);
    console.log(`web test: frame at ${cards} cards: median ${m.toFixed(2)} ms over ${times.length}` +
      ` frames (aim ${kFrameAimMs})`);
    fs.writeFileSync(path.join(outDir, 'bench.json'), JSON.stringify({ startMs: first.ms,
      reloadMs: second.ms, cards, frames: times.length, medianFrameMs: m }) + '\n');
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
