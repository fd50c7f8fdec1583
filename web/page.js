// The page: the form's choice as the batch's arguments, the batch run in
// WebAssembly (talewright.js, built by scripts/build-web.sh from the
// program's own sources), its standard output shown as it is, and the choice
// kept in the page's address.
import createTalewright from './talewright.js';

const MAX_COUNT = 1000;   // results of one run on the page
const MAX_SEED = 4294967295;

// The operands and options each kind takes from the form, in the order the
// command line has them. Options shared by every kind follow.
const KINDS = {
  roll: { operands: ['expr'], flags: [], options: [] },
  gems: { operands: ['n'], flags: ['detailed'], options: [] },
  jewellery: { operands: ['n'], flags: ['detailed'], options: [] },
  magic: { operands: ['category', 'n'], flags: [], options: [] },
  hoard: { operands: ['letters'], flags: [], options: [] },
  character: {
    operands: [],
    flags: [],
    options: ['class', 'classes', 'race', 'subrace', 'sex', 'level', 'alignment', 'name'],
  },
};
const SHARED_FLAGS = ['supplement'];
const FIELDS = ['kind', 'expr', 'n', 'category', 'letters', 'detailed', 'supplement', 'class', 'classes', 'race',
  'subrace', 'sex', 'level', 'alignment', 'name', 'seed', 'index', 'count'];

const $ = (id) => document.getElementById(id);
const form = $('choice');
const result = $('result');
const status = $('status');
const DEFAULTS = readForm();  // the form as the page comes

// --- The batch in WebAssembly --------------------------------------------

let core;
try {
  core = await createTalewright();
} catch (e) {
  // Opened as a file, or the server lacks talewright.wasm.
  const error = document.getElementById('error');
  document.getElementById('error-status').textContent = 'by the page';
  document.getElementById('error-text').textContent =
    `The generator (talewright.wasm) could not be loaded: ${e}. Open the page through a web server ` +
    '(python3 -m http.server -d build-web/site), not as a file.';
  error.hidden = false;
  throw e;
}
const encoder = new TextEncoder();
const decoder = new TextDecoder();

// Runs the batch on `args` (the subcommand first); returns its standard
// output and standard error texts and its exit status.
function runBatch(args) {
  const parts = args.map((a) => encoder.encode(`${a}\0`));
  const size = parts.reduce((n, p) => n + p.length, 0);
  const block = core._malloc(Math.max(size, 1));
  let at = block;
  for (const p of parts) {
    core.HEAPU8.set(p, at);
    at += p.length;
  }
  // The page always gives --seed; the clock's seed is only the batch's own
  // fallback.
  const code = core._talewright_run(block, args.length, drawnSeed());
  core._free(block);
  const text = (ptr, n) => decoder.decode(core.HEAPU8.subarray(ptr, ptr + n));
  const out = text(core._talewright_out(), core._talewright_out_size());
  const err = text(core._talewright_err(), core._talewright_err_size());
  core._talewright_release();
  return { status: code, out, err };
}

// --- The choice: form, arguments, address --------------------------------

function drawnSeed() {
  return crypto.getRandomValues(new Uint32Array(1))[0];
}

function readForm() {
  const c = {};
  for (const f of FIELDS) {
    const el = $(f);
    c[f] = el.type === 'checkbox' ? el.checked : el.value.trim();
  }
  return c;
}

function writeForm(c) {
  for (const f of FIELDS) {
    const el = $(f);
    if (el.type === 'checkbox') {
      el.checked = Boolean(c[f]);
    } else if (el.tagName === 'SELECT') {
      // A value the list lacks is kept as an option of its own, so that the
      // batch, not the page, says what is wrong with it.
      const value = c[f] ?? '';
      const known = [...el.options].find((o) => o.value.toUpperCase() === value.toUpperCase());
      if (known) {
        el.value = known.value;
      } else {
        el.add(new Option(value, value));
        el.value = value;
      }
    } else {
      el.value = c[f] ?? '';
    }
  }
  showKind();
}

// The choice as the batch's arguments: the kind, its operands, its options,
// the shared ones; --index only when it is not 0.
function batchArgs(c, format) {
  const k = KINDS[c.kind];
  const args = [c.kind, ...k.operands.map((o) => c[o])];
  for (const f of [...k.flags, ...SHARED_FLAGS]) if (c[f]) args.push(`--${f}`);
  for (const o of k.options) if (c[o] !== '') args.push(`--${o}`, c[o]);
  args.push('--seed', c.seed, '--count', c.count);
  if (c.index !== '0') args.push('--index', c.index);
  if (format) args.push('--format', format);
  return args;
}

// The address's query for a choice: what the kind takes, flags as =1,
// index and count only when not 0 and 1.
function choiceQuery(c) {
  const q = new URLSearchParams();
  const k = KINDS[c.kind];
  q.set('kind', c.kind);
  for (const o of k.operands) q.set(o, c[o]);
  for (const f of [...k.flags, ...SHARED_FLAGS]) if (c[f]) q.set(f, '1');
  for (const o of k.options) if (c[o] !== '') q.set(o, c[o]);
  q.set('seed', c.seed);
  if (c.index !== '0') q.set('index', c.index);
  if (c.count !== '1') q.set('count', c.count);
  return q;
}

// A choice from an address's query: what it leaves out stays as the form
// has it (its defaults on a fresh page).
function queryChoice(query) {
  const c = { ...DEFAULTS };
  for (const f of FIELDS) {
    if (!query.has(f)) continue;
    const v = query.get(f);
    c[f] = ($(f).type === 'checkbox') ? !['', '0', 'false', 'no'].includes(v.toLowerCase()) : v;
  }
  return c;
}

// What the page itself refuses before the batch sees the choice.
function pageRefusal(c) {
  if (!Object.hasOwn(KINDS, c.kind)) {
    return `kind takes roll, gems, jewellery, magic, hoard or character, not '${c.kind}'`;
  }
  if (!/^[0-9]+$/.test(c.count) || Number(c.count) < 1 || Number(c.count) > MAX_COUNT) {
    return `the number of results must be a number from 1 to ${MAX_COUNT.toLocaleString('en')} on this page, not '${c.count}'`;
  }
  if (!/^[0-9]+$/.test(c.index)) return `the index must be a whole number from 0, not '${c.index}'`;
  if (c.seed !== '' && (!/^[0-9]{1,10}$/.test(c.seed) || Number(c.seed) > MAX_SEED)) {
    return `the seed must be a number from 0 to ${MAX_SEED}, not '${c.seed}'`;
  }
  return null;
}

// --- Showing a result ----------------------------------------------------

let shown = null;  // the choice and text now shown

// The batch's text as it is; each form feed in a span of its own that the
// style sheet draws as a rule.
function showText(text) {
  const nodes = [];
  const pieces = text.split('\f');
  pieces.forEach((piece, i) => {
    if (i > 0) {
      const ff = document.createElement('span');
      ff.className = 'ff';
      ff.textContent = '\f';
      nodes.push(ff);
    }
    if (piece !== '') nodes.push(document.createTextNode(piece));
  });
  result.replaceChildren(...nodes);
}

function showError(message, code) {
  $('error-status').textContent = code === null ? 'by the page' : String(code);
  $('error-text').textContent = message;
  $('error').hidden = false;
  result.replaceChildren();
  shown = null;
  setResultButtons(false);
  status.textContent = '';
}

function setResultButtons(on) {
  for (const id of ['copy', 'download-text', 'download-json']) $(id).disabled = !on;
}

function showKind() {
  const kind = $('kind').value;
  for (const el of form.querySelectorAll('[data-kinds]')) {
    const on = el.dataset.kinds.split(' ').includes(kind);
    el.hidden = !on;
    if (el.tagName === 'FIELDSET') el.disabled = !on;
  }
}

// Generates the choice `c` and shows it; `history` says how the address
// follows: 'push' a new entry, 'replace' the current one.
function generate(c, history) {
  const refusal = pageRefusal(c);
  if (refusal) {
    showError(refusal, null);
    return;
  }
  if (c.seed === '') c.seed = String(drawnSeed());
  c.index = String(Number(c.index));
  c.count = String(Number(c.count));
  writeForm(c);
  const query = `?${choiceQuery(c)}`;
  if (query !== location.search) {
    if (history === 'push') window.history.pushState(null, '', query);
    else window.history.replaceState(null, '', query);
  }
  const started = performance.now();
  const r = runBatch(batchArgs(c));
  const ms = Math.round(performance.now() - started);
  if (r.status !== 0) {
    showError(r.err || `the batch ended with status ${r.status}`, r.status);
    return;
  }
  $('error').hidden = true;
  showText(r.out);
  shown = { choice: c, text: r.out };
  setResultButtons(true);
  const n = Number(c.count);
  status.textContent = `${n} result${n === 1 ? '' : 's'} from index ${c.index}, seed ${c.seed} (${ms} ms)`;
  // Any warning the batch wrote beside a result.
  if (r.err) status.textContent += ` - ${r.err.trim()}`;
}

// --- Copy and downloads --------------------------------------------------

function fileStem(c) {
  return `talewright-${c.kind}-${c.seed}${c.index !== '0' ? `-${c.index}` : ''}`;
}

function download(name, type, text) {
  const url = URL.createObjectURL(new Blob([text], { type }));
  const a = document.createElement('a');
  a.href = url;
  a.download = name;
  document.body.append(a);
  a.click();
  a.remove();
  setTimeout(() => URL.revokeObjectURL(url), 1000);
}

async function copyText(text) {
  try {
    await navigator.clipboard.writeText(text);
    return true;
  } catch {
    // No clipboard API here (a page served over plain HTTP from another
    // machine): the selection and the older command.
    const range = document.createRange();
    range.selectNodeContents(result);
    const selection = getSelection();
    selection.removeAllRanges();
    selection.addRange(range);
    const done = document.execCommand('copy');
    selection.removeAllRanges();
    return done;
  }
}

// --- Wiring --------------------------------------------------------------

$('kind').addEventListener('change', showKind);
form.addEventListener('submit', (e) => {
  e.preventDefault();
  generate(readForm(), 'push');
});
// Enter generates from a list or a check box too, as from a text field.
form.addEventListener('keydown', (e) => {
  if (e.key !== 'Enter' || e.isComposing) return;
  const t = e.target;
  if (t.tagName === 'SELECT' || (t.tagName === 'INPUT' && t.type === 'checkbox')) {
    e.preventDefault();
    form.requestSubmit();
  }
});
$('next').addEventListener('click', () => {
  const c = readForm();
  if (/^[0-9]+$/.test(c.index) && /^[0-9]+$/.test(c.count)) {
    c.index = String(Number(c.index) + Number(c.count));
  }
  generate(c, 'push');
});
$('copy').addEventListener('click', async () => {
  if (!shown) return;
  status.textContent = (await copyText(shown.text)) ? 'Copied.' : 'The browser did not let the page copy.';
});
$('download-text').addEventListener('click', () => {
  if (shown) download(`${fileStem(shown.choice)}.txt`, 'text/plain;charset=utf-8', shown.text);
});
$('download-json').addEventListener('click', () => {
  if (!shown) return;
  const r = runBatch(batchArgs(shown.choice, 'json'));
  if (r.status !== 0) {
    showError(r.err, r.status);
    return;
  }
  download(`${fileStem(shown.choice)}.jsonl`, 'application/jsonl', r.out);
});

function fromAddress(history) {
  const query = new URLSearchParams(location.search);
  if (query.has('kind')) {
    generate(queryChoice(query), history);
  } else {
    showKind();
    status.textContent = 'Choose, then Generate (or press Enter).';
  }
}
window.addEventListener('popstate', () => fromAddress('replace'));
fromAddress('replace');
document.documentElement.dataset.ready = '1';
