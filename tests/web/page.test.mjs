// The page in headless Chromium over a local static server: its text is the
// native program's standard output byte for byte for every kind over a few
// hundred seeds and choices, its refusals are the program's, its address
// holds the choice, its downloads are the program's text and JSON Lines (the
// latter passing the schemas in share/talewright), it is usable by keyboard,
// on a narrow screen and in print, and it asks nothing of any server but its
// own.
//
//   SITE        the built site (default build-web/site)
//   TALEWRIGHT  the native program (default build/talewright)
//   PYTHON      a Python with jsonschema (default /usr/bin/python3, else python3)
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { existsSync, mkdtempSync, readdirSync, readFileSync, rmSync, statSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { launchChromium, serveSite } from './site_server.mjs';

const ROOT = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const SITE = path.resolve(process.env.SITE ?? path.join(ROOT, 'build-web/site'));
const PROGRAM = path.resolve(process.env.TALEWRIGHT ?? path.join(ROOT, 'build/talewright'));
const PYTHON = process.env.PYTHON ?? (existsSync('/usr/bin/python3') ? '/usr/bin/python3' : 'python3');
const SCHEMAS = path.join(ROOT, 'share/talewright');

// --- The native program ----------------------------------------------------

function native(args) {
  const r = spawnSync(PROGRAM, args, { maxBuffer: 1 << 28 });
  if (r.error) throw r.error;
  return { status: r.status, bytes: r.stdout, out: r.stdout.toString('utf8'), err: r.stderr.toString('utf8') };
}

// A choice as the command line takes it, written apart from the page's own
// code so that each checks the other.
function commandLine(c, format) {
  const args = [c.kind];
  if (c.kind === 'roll') args.push(c.expr);
  if (c.kind === 'gems' || c.kind === 'jewellery') args.push(c.n);
  if (c.kind === 'magic') args.push(c.category, c.n);
  if (c.kind === 'hoard') args.push(c.letters);
  if (c.detailed) args.push('--detailed');
  if (c.supplement) args.push('--supplement');
  for (const o of ['class', 'classes', 'race', 'subrace', 'sex', 'level', 'alignment', 'name']) {
    if (c[o]) args.push(`--${o}`, c[o]);
  }
  args.push('--seed', String(c.seed), '--count', String(c.count ?? 1));
  if (c.index) args.push('--index', String(c.index));
  if (format) args.push('--format', format);
  return args;
}

// The address's query for a choice, as the page writes it.
function permalink(c) {
  const q = new URLSearchParams();
  for (const [k, v] of Object.entries(c)) {
    if (v === true) q.set(k, '1');
    else if (v !== false && v !== undefined && v !== '') q.set(k, String(v));
  }
  return `/?${q}`;
}

// Seeds the same on every run: mulberry32.
function seeds(start) {
  let a = start >>> 0;
  return () => {
    a = (a + 0x6d2b79f5) >>> 0;
    let t = a;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0);
  };
}

// --- The site's server, every request recorded ----------------------------

const served = [];  // [path, status]
let server;
let origin;
let browser;
const requests = [];  // every URL any page of the tests asked for

before(async () => {
  assert.ok(existsSync(path.join(SITE, 'index.html')), `no site in ${SITE}: run scripts/build-web.sh`);
  assert.ok(existsSync(PROGRAM), `no native program ${PROGRAM}`);
  ({ server, origin } = await serveSite(SITE, (p, status) => served.push([p, status])));
  browser = await launchChromium();
});

after(async () => {
  await browser?.close();
  server?.close();
});

async function newPage(options = {}) {
  const context = await browser.newContext({ acceptDownloads: true, ...options });
  context.on('request', (r) => requests.push(r.url()));
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  page.errors = errors;
  return page;
}

async function open(page, address = '/') {
  await page.goto(origin + address);
  await page.waitForSelector('html[data-ready]');
  assert.deepEqual(page.errors, [], 'the page raised errors');
}

// Fills the form with a choice (what it leaves out as the page starts) and
// generates by the form's own submit; returns what the page shows.
async function generate(page, c) {
  await page.evaluate((choice) => {
    const form = document.getElementById('choice');
    form.reset();
    const kind = document.getElementById('kind');
    kind.value = choice.kind;
    kind.dispatchEvent(new Event('change'));
    for (const [k, v] of Object.entries(choice)) {
      const el = document.getElementById(k);
      if (k === 'kind') continue;
      if (el.type === 'checkbox') el.checked = Boolean(v);
      else el.value = String(v);
    }
    form.requestSubmit();
  }, c);
  return shown(page);
}

async function shown(page) {
  return page.evaluate(() => {
    const error = document.getElementById('error');
    return {
      text: document.getElementById('result').textContent,
      error: error.hidden ? null : document.getElementById('error-text').textContent,
      status: error.hidden ? 0 : document.getElementById('error-status').textContent,
      seed: document.getElementById('seed').value,
      index: document.getElementById('index').value,
      search: location.search,
    };
  });
}

// The page shows exactly what the program writes: its standard output, or
// its refusal and status.
function assertSame(got, c, what) {
  const want = native(commandLine(c));
  const label = `${what}: talewright ${commandLine(c).join(' ')}`;
  if (want.status === 0) {
    assert.equal(got.error, null, `${label}: the page refused: ${got.error}`);
    assert.ok(Buffer.from(got.text, 'utf8').equals(want.bytes), `${label}: the page's text differs from the program's` +
      ` (${got.text.length} and ${want.out.length} characters; first difference at ${firstDifference(got.text, want.out)})`);
  } else {
    assert.equal(got.error, want.err, `${label}: the refusal differs`);
    assert.equal(got.status, String(want.status), `${label}: the status differs`);
    assert.equal(got.text, '', `${label}: a refusal shows no result`);
  }
}

function firstDifference(a, b) {
  let i = 0;
  while (i < a.length && i < b.length && a[i] === b[i]) ++i;
  return `${i}: ${JSON.stringify(a.slice(i, i + 40))} against ${JSON.stringify(b.slice(i, i + 40))}`;
}

// --- The choices ------------------------------------------------------------

const CHOICES = {
  roll: [
    { expr: '3D6' }, { expr: '1D20' }, { expr: '10*1D20+2' }, { expr: '4*6D6+3' }, { expr: '255*1D255+255' },
    { expr: '1d1' }, { expr: '3D0' }, { expr: 'D6' },
  ],
  gems: [
    { n: '1' }, { n: '10' }, { n: '1000' }, { n: '10', detailed: true }, { n: '100', detailed: true },
    { n: '101', detailed: true }, { n: '0' },
  ],
  jewellery: [
    { n: '1' }, { n: '25' }, { n: '1000' }, { n: '7', detailed: true }, { n: '100', detailed: true },
    { n: '3', supplement: true, detailed: true },
  ],
  magic: [
    ...['potions', 'scrolls', 'rings', 'rods', 'misc-magic', 'armour', 'swords', 'misc-weapons']
      .flatMap((category) => [{ category, n: '1' }, { category, n: '9', supplement: true }]),
    { category: 'scrolls', n: '25' }, { category: 'misc-magic', n: '100' }, { category: 'swords', n: '26' },
  ],
  hoard: [
    { letters: 'A,H,V' }, { letters: 'A' }, { letters: 'Z' }, { letters: 'J,K,L,M,N' },
    { letters: 'A,B,C,D,E,F,G,H,I,J,K,L,M,N,O,P,Q,R,S,T,U,V,W,X,Y,Z' }, { letters: 'A,H,V', supplement: true },
    { letters: 'Q', supplement: true }, { letters: 'a,h' }, { letters: 'AH' },
  ],
  character: [
    {}, { supplement: true },
    ...['CLERIC', 'DRUID', 'FIGHTER', 'PALADIN', 'RANGER', 'MAGIC-USER', 'ILLUSIONIST', 'THIEF', 'ASSASSIN', 'MONK']
      .map((cls) => ({ class: cls })),
    { class: 'CAVALIER', supplement: true }, { class: 'BARBARIAN', supplement: true }, { class: 'CAVALIER' },
    { classes: 'FIGHTER/MAGIC-USER/THIEF' }, { classes: 'CLERIC/RANGER', race: 'HALF-ELF' },
    { classes: 'FIGHTER/THIEF', race: 'HALFLING', subrace: 'STOUT' },
    { race: 'DWARF', sex: 'FEMALE', alignment: 'LAWFUL-GOOD' }, { race: 'ELF', level: '7' },
    { class: 'FIGHTER', level: '12', name: 'BRANDOC' }, { classes: 'CLERIC/FIGHTER', level: '3/4' },
    { class: 'PALADIN', alignment: 'CHAOTIC-EVIL' }, { class: 'FIGHTER', classes: 'FIGHTER/THIEF' },
    { class: 'CAVALIER', race: 'ELF', subrace: 'GRAY', supplement: true }, { level: '0' },
  ],
};
const COUNTS = [1, 2, 3, 1, 5];

describe('the page shows what the program writes', () => {
  let page;
  before(async () => {
    page = await newPage();
    await open(page);
  });

  for (const [kind, choices] of Object.entries(CHOICES)) {
    test(`${kind}: every choice over several seeds and counts`, async () => {
      const next = seeds(kind.length * 7919);
      let runs = 0;
      for (const [i, extra] of choices.entries()) {
        for (let s = 0; s < 5; ++s) {
          const c = { kind, ...extra, seed: next(), count: COUNTS[(i + s) % COUNTS.length] };
          assertSame(await generate(page, c), c, `choice ${i}, seed ${c.seed}`);
          ++runs;
        }
      }
      assert.ok(runs >= 25);
    });
  }

  test('the seeds at the ends of the range, and counts up to the page\'s 1,000', async () => {
    const table = [
      { kind: 'hoard', letters: 'A,H,V', seed: 0 },
      { kind: 'character', seed: 4294967295 },
      { kind: 'gems', n: '10', detailed: true, seed: 2147483648, count: 20 },
      { kind: 'roll', expr: '3D6', seed: 1, count: 1000 },
      { kind: 'gems', n: '10', seed: 99, count: 1000 },
      { kind: 'character', seed: 314159, count: 200 },
    ];
    for (const c of table) assertSame(await generate(page, c), c, 'edge');
  });

  test('the page refuses what it cannot run, and says so plainly', async () => {
    const table = [
      [{ kind: 'hoard', letters: 'A', seed: 1, count: 1001 }, /from 1 to 1,000 on this page, not '1001'/],
      [{ kind: 'hoard', letters: 'A', seed: 1, count: 0 }, /from 1 to 1,000/],
      [{ kind: 'hoard', letters: 'A', seed: 1, count: '2.5' }, /from 1 to 1,000/],
      [{ kind: 'hoard', letters: 'A', seed: '4294967296' }, /seed must be a number from 0 to 4294967295/],
      [{ kind: 'hoard', letters: 'A', seed: '12x' }, /seed must be/],
      [{ kind: 'hoard', letters: 'A', seed: 1, index: '-1' }, /index must be a whole number/],
      [{ kind: 'treasure', seed: 1 }, /kind takes roll, gems, jewellery, magic, hoard or character, not 'treasure'/],
    ];
    for (const [c, message] of table) {
      const shownBy = [];
      if (c.kind !== 'treasure') shownBy.push(['the form', await generate(page, c)]);
      await open(page, permalink(c));
      shownBy.push(['the address', await shown(page)]);
      for (const [how, got] of shownBy) {
        assert.match(got.error ?? '', message, `${how}: ${JSON.stringify(c)}`);
        assert.equal(got.status, 'by the page');
        assert.equal(got.text, '');
      }
    }
  });
});

describe('seeds, indexes and Next', () => {
  let page;
  before(async () => {
    page = await newPage();
    await open(page);
  });

  test('an empty seed is drawn, shown and put in the address', async () => {
    for (const kind of ['hoard', 'character']) {
      const c = { kind, letters: 'A,H,V', seed: '' };
      const got = await generate(page, c);
      assert.match(got.seed, /^[0-9]+$/);
      assert.ok(Number(got.seed) <= 4294967295);
      assert.equal(new URLSearchParams(got.search).get('seed'), got.seed);
      assertSame(got, { ...c, seed: got.seed }, 'drawn seed');
    }
  });

  test('Next moves the index on by the count and keeps the seed', async () => {
    await generate(page, { kind: 'gems', n: '5', detailed: true, seed: 42, count: 3 });
    await page.click('#next');
    let got = await shown(page);
    assert.equal(got.index, '3');
    assert.equal(got.seed, '42');
    assert.equal(new URLSearchParams(got.search).get('index'), '3');
    await page.click('#next');
    got = await shown(page);
    assert.equal(got.index, '6');
    assertSame(got, { kind: 'gems', n: '5', detailed: true, seed: 42, count: 3, index: 6 }, 'after Next');
  });

  test('an index is passed only when it is not 0', async () => {
    const got = await generate(page, { kind: 'roll', expr: '3D6', seed: 5, index: '0', count: 2 });
    assert.equal(got.error, null);
    assert.ok(!new URLSearchParams(got.search).has('index'));
  });

  test('results from a later index are the program\'s from that index', async () => {
    const next = seeds(2024);
    const table = [
      { kind: 'roll', expr: '10*1D20+2' }, { kind: 'gems', n: '10', detailed: true }, { kind: 'jewellery', n: '4' },
      { kind: 'magic', category: 'swords', n: '3' }, { kind: 'hoard', letters: 'A,H,V' },
      { kind: 'character' }, { kind: 'character', classes: 'FIGHTER/THIEF', supplement: true },
    ];
    for (const base of table) {
      for (const index of [1, 5, 37, 999]) {
        const c = { ...base, seed: next(), index, count: 1 + (index % 4) };
        assertSame(await generate(page, c), c, `index ${index}`);
      }
    }
  });

  test('a run from index K is a run from 0 from its K-th result on', async () => {
    for (const base of [{ kind: 'hoard', letters: 'A,H,V' }, { kind: 'character' }, { kind: 'gems', n: '3', detailed: true }]) {
      const whole = native(commandLine({ ...base, seed: 8, count: 9 })).out;
      const parts = whole.slice(0, -1).split('\n\f\n').map((t) => `${t}\n`);
      for (const index of [1, 4, 8]) {
        const got = await generate(page, { ...base, seed: 8, index, count: 1 });
        assert.equal(got.text, parts[index], `${base.kind} index ${index}`);
      }
    }
  });
});

describe('permalinks', () => {
  const table = [
    { kind: 'hoard', letters: 'A,H', seed: 77 },
    { kind: 'hoard', letters: 'A,H,V', seed: 3, count: 4, supplement: true },
    { kind: 'roll', expr: '4*6D6+3', seed: 11, count: 3 },
    { kind: 'gems', n: '12', detailed: true, seed: 6 },
    { kind: 'jewellery', n: '30', seed: 9, count: 2 },
    { kind: 'magic', category: 'rings', n: '5', seed: 123 },
    { kind: 'character', class: 'RANGER', race: 'HALF-ELF', sex: 'MALE', level: '5', alignment: 'NEUTRAL-GOOD',
      name: 'FARAMUND', seed: 1234 },
    { kind: 'character', classes: 'FIGHTER/MAGIC-USER', seed: 999, count: 2 },
    { kind: 'character', class: 'BARBARIAN', supplement: true, seed: 5 },
    { kind: 'roll', expr: 'nonsense', seed: 1 },
    { kind: 'character', class: 'WIZARD', seed: 1 },
    { kind: 'character', race: 'elf', sex: 'female', alignment: 'ce', seed: 2 },
    { kind: 'magic', category: 'B', n: '4', seed: 3 },
  ];

  test('an address opened fresh shows its result', async () => {
    for (const c of table) {
      const page = await newPage();
      await open(page, permalink(c));
      assertSame(await shown(page), c, permalink(c));
      await page.context().close();
    }
  });

  test('the address a generated result leaves opens as that result', async () => {
    const first = await newPage();
    await open(first);
    for (const c of table.slice(0, 6)) {
      const got = await generate(first, c);
      const fresh = await newPage();
      await open(fresh, `/${got.search}`);
      const again = await shown(fresh);
      assert.equal(again.text, got.text, got.search);
      assert.equal(again.search, got.search);
      await fresh.context().close();
    }
  });

  test('the address names the options under the program\'s names, flags as =1', async () => {
    const page = await newPage();
    await open(page);
    const got = await generate(page, { kind: 'gems', n: '4', detailed: true, supplement: true, seed: 8, count: 2,
      letters: 'A', expr: '3D6' });
    const q = new URLSearchParams(got.search);
    assert.deepEqual([...q.keys()].sort(), ['count', 'detailed', 'kind', 'n', 'seed', 'supplement']);
    assert.equal(q.get('detailed'), '1');
    assert.equal(q.get('supplement'), '1');
    await page.context().close();
  });

  test('Back shows the result before', async () => {
    const page = await newPage();
    await open(page);
    const one = await generate(page, { kind: 'roll', expr: '3D6', seed: 1, count: 3 });
    const two = await generate(page, { kind: 'hoard', letters: 'A', seed: 2 });
    assert.notEqual(one.text, two.text);
    await page.goBack();
    await page.waitForFunction((s) => location.search === s, one.search);
    assert.equal((await shown(page)).text, one.text);
    await page.context().close();
  });
});

describe('copy and downloads', () => {
  let page;
  let scratch;
  before(async () => {
    scratch = mkdtempSync(path.join(tmpdir(), 'talewright-web-'));
  });
  after(() => rmSync(scratch, { recursive: true, force: true }));

  // A page of its own for each result: Chromium holds back a page's
  // downloads after the first few.
  async function pageWith(c) {
    await page?.context().close();
    page = await newPage();
    await page.context().grantPermissions(['clipboard-read', 'clipboard-write'], { origin });
    await open(page);
    return generate(page, c);
  }

  async function downloaded(button) {
    const [download] = await Promise.all([
      page.waitForEvent('download', { timeout: 10000 }).catch(async (e) => {
        const now = await shown(page);
        throw new Error(`${button} gave no download (${e.message}); the page shows ${JSON.stringify(now).slice(0, 400)}`);
      }),
      page.click(button),
    ]);
    const file = path.join(scratch, download.suggestedFilename());
    await download.saveAs(file);
    const bytes = readFileSync(file);
    return { name: download.suggestedFilename(), bytes, text: bytes.toString('utf8'), file };
  }

  const table = [
    { kind: 'roll', expr: '10*1D20+2', seed: 1, count: 3 },
    { kind: 'gems', n: '20', detailed: true, seed: 2, count: 2 },
    { kind: 'jewellery', n: '5', seed: 3 },
    { kind: 'magic', category: 'misc-weapons', n: '10', seed: 4, count: 2, supplement: true },
    { kind: 'hoard', letters: 'A,H,V', seed: 5, count: 5 },
    { kind: 'character', seed: 6, count: 3, name: 'ODO' },
    { kind: 'character', classes: 'CLERIC/FIGHTER/MAGIC-USER', seed: 7, supplement: true },
  ];

  test('Download .txt is the program\'s text', async () => {
    for (const c of table) {
      await pageWith(c);
      const d = await downloaded('#download-text');
      assert.equal(d.name, `talewright-${c.kind}-${c.seed}.txt`);
      assert.ok(d.bytes.equals(native(commandLine(c)).bytes), `talewright ${commandLine(c).join(' ')}`);
    }
  });

  test('Download JSON Lines is the program\'s --format json and passes the schemas', async () => {
    for (const c of table) {
      await pageWith(c);
      const d = await downloaded('#download-json');
      assert.equal(d.name, `talewright-${c.kind}-${c.seed}.jsonl`);
      assert.ok(d.bytes.equals(native(commandLine(c, 'json')).bytes), `talewright ${commandLine(c, 'json').join(' ')}`);
      assert.equal(d.text.trimEnd().split('\n').length, c.count ?? 1);
      const check = spawnSync(PYTHON, [path.join(ROOT, 'tests/web/validate_jsonl.py'), SCHEMAS, c.kind, d.file]);
      assert.equal(check.status, 0, `${d.name}: ${check.stdout}${check.stderr}`);
    }
  });

  test('Copy puts the program\'s text on the clipboard', async () => {
    for (const c of table.slice(3)) {
      await pageWith(c);
      await page.click('#copy');
      await page.waitForFunction(() => document.getElementById('status').textContent === 'Copied.');
      const copied = await page.evaluate(() => navigator.clipboard.readText());
      assert.ok(copied === native(commandLine(c)).out, `talewright ${commandLine(c).join(' ')}`);
    }
  });

  test('nothing to copy or download before a result, nor after a refusal', async () => {
    const fresh = await newPage();
    await open(fresh);
    const disabled = () => fresh.evaluate(() => ['copy', 'download-text', 'download-json']
      .map((id) => document.getElementById(id).disabled));
    assert.deepEqual(await disabled(), [true, true, true]);
    await generate(fresh, { kind: 'roll', expr: '3D6', seed: 1 });
    assert.deepEqual(await disabled(), [false, false, false]);
    await generate(fresh, { kind: 'roll', expr: '3Q6', seed: 1 });
    assert.deepEqual(await disabled(), [true, true, true]);
    await fresh.context().close();
  });
});

describe('the result as text, on screen and in print', () => {
  test('80 columns of monospace, form feeds drawn as rules but kept in the text', async () => {
    const page = await newPage({ viewport: { width: 1400, height: 900 } });
    await open(page, '/?kind=character&seed=3&count=3');
    const m = await page.evaluate(() => {
      const result = document.getElementById('result');
      const style = getComputedStyle(result);
      const probe = document.createElement('span');
      probe.textContent = '0'.repeat(80);
      result.append(probe);
      const width = probe.getBoundingClientRect().width;
      probe.remove();
      const inner = result.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight);
      const rules = [...result.querySelectorAll('.ff')];
      return { width, inner, font: style.fontFamily, rules: rules.length,
        ruleText: rules.map((r) => r.textContent).join(''), border: rules.length && getComputedStyle(rules[0]).borderTopStyle };
    });
    assert.ok(Math.abs(m.width - m.inner) < 1.5, `80 characters are ${m.width}px, the text area ${m.inner}px`);
    assert.match(m.font, /monospace/);
    assert.equal(m.rules, 2);
    assert.equal(m.ruleText, '\f\f');
    assert.equal(m.border, 'dashed');
    await page.context().close();
  });

  test('print shows only the result, in monospace, a page for each result', async () => {
    const page = await newPage();
    // A character's equipment line runs past 80 columns.
    await open(page, '/?kind=character&seed=10&count=2');
    await page.emulateMedia({ media: 'print' });
    const m = await page.evaluate(() => {
      const visible = (el) => el.getClientRects().length > 0 && getComputedStyle(el).visibility !== 'hidden';
      const shownControls = [...document.querySelectorAll('input, select, button, header, #status, #error')]
        .filter(visible).map((el) => el.id || el.tagName);
      const result = document.getElementById('result');
      const style = getComputedStyle(result);
      return { shownControls, resultVisible: visible(result), font: style.fontFamily, overflow: style.overflowX,
        clipped: result.scrollWidth > result.clientWidth, text: result.textContent,
        breakAfter: getComputedStyle(result.querySelector('.ff')).breakAfter };
    });
    assert.deepEqual(m.shownControls, []);
    assert.ok(m.resultVisible);
    assert.match(m.font, /monospace/);
    assert.equal(m.overflow, 'visible');
    assert.equal(m.breakAfter, 'page');
    assert.ok(!m.clipped, 'a long line runs off the paper');
    assert.ok(m.text === native(['character', '--seed', '10', '--count', '2']).out);
    await page.context().close();
  });
});

describe('keyboard and small screens', () => {
  test('Enter generates from a text field, a number, a list and a check box', async () => {
    const page = await newPage();
    await open(page);
    const table = [
      ['#letters', { kind: 'hoard', letters: 'A,H,V', seed: 21 }],
      ['#count', { kind: 'hoard', letters: 'A', seed: 22, count: 2 }],
      ['#kind', { kind: 'character', seed: 23 }],
      ['#supplement', { kind: 'magic', category: 'rings', n: '10', seed: 24 }],
      ['#category', { kind: 'magic', category: 'swords', n: '10', seed: 25 }],
    ];
    for (const [field, c] of table) {
      await page.evaluate((choice) => {
        document.getElementById('choice').reset();
        const kind = document.getElementById('kind');
        kind.value = choice.kind;
        kind.dispatchEvent(new Event('change'));
        for (const [k, v] of Object.entries(choice)) if (k !== 'kind') document.getElementById(k).value = String(v);
        document.getElementById('result').replaceChildren();
      }, c);
      await page.focus(field);
      await page.keyboard.press('Enter');
      assertSame(await shown(page), c, `Enter in ${field}`);
    }
    await page.context().close();
  });

  test('every control is reached by Tab, in the order of the page', async () => {
    const page = await newPage();
    await open(page, '/?kind=character&seed=1');
    for (const kind of ['roll', 'gems', 'magic', 'hoard', 'character']) {
      await page.selectOption('#kind', kind);
      const wanted = await page.evaluate(() => [...document.querySelectorAll('input, select, button, #result')]
        .filter((el) => el.getClientRects().length > 0 && !el.disabled).map((el) => el.id));
      await page.focus('#kind');
      const reached = ['kind'];
      for (let i = 0; i < wanted.length + 2; ++i) {
        await page.keyboard.press('Tab');
        const id = await page.evaluate(() => document.activeElement?.id ?? '');
        if (id && !reached.includes(id)) reached.push(id);
      }
      assert.deepEqual(reached.filter((id) => wanted.includes(id)), wanted, kind);
    }
    // Space ticks a check box, the arrows move in a list.
    await page.selectOption('#kind', 'gems');
    await page.focus('#detailed');
    await page.keyboard.press('Space');
    assert.equal(await page.isChecked('#detailed'), true);
    await page.focus('#kind');
    await page.keyboard.press('ArrowDown');
    assert.equal(await page.inputValue('#kind'), 'jewellery');
    await page.context().close();
  });

  test('on a narrow screen the controls stack and the text scrolls sideways', async () => {
    for (const width of [320, 375, 600]) {
      const page = await newPage({ viewport: { width, height: 800 } });
      await open(page, '/?kind=character&seed=12');
      const m = await page.evaluate(() => {
        const box = (id) => document.getElementById(id).getBoundingClientRect();
        const result = document.getElementById('result');
        const fields = [...document.querySelectorAll('#choice input:not([type=checkbox]), #choice select')]
          .filter((el) => el.getClientRects().length > 0).map((el) => el.getBoundingClientRect());
        return { form: box('choice'), output: box('output'), scrolls: result.scrollWidth > result.clientWidth,
          pageWidth: document.documentElement.scrollWidth, width: innerWidth,
          widest: Math.max(...fields.map((r) => r.right)) };
      });
      assert.ok(m.output.top >= m.form.bottom, `${width}px: the result is not below the form`);
      assert.ok(m.scrolls, `${width}px: the 80 columns do not scroll sideways`);
      assert.ok(m.pageWidth <= m.width, `${width}px: the page itself is ${m.pageWidth}px wide`);
      assert.ok(m.widest <= m.width, `${width}px: a control reaches ${m.widest}px`);
      await page.context().close();
    }
  });
});

test('a page whose generator cannot be loaded says so', async () => {
  const page = await newPage();
  await page.route('**/talewright.wasm', (route) => route.fulfill({ status: 404, body: '' }));
  await page.goto(`${origin}/?kind=roll&expr=3D6&seed=1`);
  await page.waitForFunction(() => !document.getElementById('error').hidden);
  assert.match(await page.textContent('#error-text'), /talewright\.wasm\) could not be loaded/);
  await page.context().close();
});

test('the site is its six files, 1.5 MB at most together', () => {
  const files = readdirSync(SITE).sort();
  assert.deepEqual(files, ['favicon.svg', 'index.html', 'page.js', 'talewright.css', 'talewright.js', 'talewright.wasm']);
  const bytes = files.reduce((n, f) => n + statSync(path.join(SITE, f)).size, 0);
  assert.ok(bytes <= 1.5e6, `the site is ${bytes} bytes`);
  // No debug information, no source map for the browser to ask for.
  const loader = readFileSync(path.join(SITE, 'talewright.js'), 'utf8');
  assert.ok(!/sourceMappingURL/.test(loader));
  assert.ok(!readFileSync(path.join(SITE, 'talewright.wasm')).includes('.debug_info'));
});

// Last: every request of every page above.
test('no page asked for anything outside its own server', () => {
  assert.ok(requests.length > 0);
  const outside = requests.filter((u) => {
    const url = new URL(u);
    const own = url.protocol === 'blob:' ? new URL(url.pathname).origin : url.origin;
    return own !== origin && url.protocol !== 'data:';
  });
  assert.deepEqual(outside, []);
  const missing = served.filter(([, code]) => code !== 200);
  assert.deepEqual(missing, [], 'the page asked its server for files the site lacks');
  const files = new Set(served.map(([p]) => p));
  for (const f of ['/', '/page.js', '/talewright.js', '/talewright.wasm', '/talewright.css', '/favicon.svg']) {
    assert.ok(files.has(f), `${f} was never asked for`);
  }
});
