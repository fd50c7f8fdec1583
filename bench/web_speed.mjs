// Results per second of the WebAssembly core (build-web/node/talewright.cjs,
// from scripts/build-web.sh --node) against the native program, each making
// the same results of the same seed with its standard output thrown away.
//   node bench/web_speed.mjs [NATIVE_PROGRAM] [RESULTS]
// NATIVE_PROGRAM defaults to $TALEWRIGHT or build/talewright, RESULTS to
// 10000. Prints a Markdown table; exits 1 if the core is slower than 0.3x
// native on any of them.
import { spawnSync } from 'node:child_process';
import { createRequire } from 'node:module';
import { openSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const ROOT = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..');
const PROGRAM = process.argv[2] ?? process.env.TALEWRIGHT ?? path.join(ROOT, 'build/talewright');
const RESULTS = Number(process.argv[3] ?? 10000);
const RUNS = 3;  // the best of

const createTalewright = createRequire(import.meta.url)(path.join(ROOT, 'build-web/node/talewright.cjs'));
const core = await createTalewright();
const encoder = new TextEncoder();

function wasmRun(args) {
  const parts = args.map((a) => encoder.encode(`${a}\0`));
  const size = parts.reduce((n, p) => n + p.length, 0);
  const block = core._malloc(size);
  let at = block;
  for (const p of parts) {
    core.HEAPU8.set(p, at);
    at += p.length;
  }
  const status = core._talewright_run(block, args.length, 0);
  const bytes = core._talewright_out_size();
  core._talewright_release();
  core._free(block);
  if (status !== 0) throw new Error(`${args.join(' ')}: status ${status}`);
  return bytes;
}

function best(f) {
  let fastest = Infinity;
  for (let i = 0; i < RUNS; ++i) {
    const start = process.hrtime.bigint();
    f();
    fastest = Math.min(fastest, Number(process.hrtime.bigint() - start) / 1e9);
  }
  return fastest;
}

const devNull = openSync('/dev/null', 'w');
const table = [['hoard', 'A,H,V'], ['character'], ['gems', '10', '--detailed']];
let slow = false;
console.log(`| results of ${RESULTS} | native /s | WebAssembly /s | ratio |`);
console.log('| --- | ---: | ---: | ---: |');
for (const command of table) {
  const args = [...command, '--seed', '1', '--count', String(RESULTS)];
  const nativeSeconds = best(() => {
    const r = spawnSync(PROGRAM, args, { stdio: ['ignore', devNull, 'inherit'] });
    if (r.status !== 0) throw new Error(`${PROGRAM} ${args.join(' ')}: status ${r.status}`);
  });
  const wasmSeconds = best(() => wasmRun(args));
  const ratio = nativeSeconds / wasmSeconds;
  slow ||= ratio < 0.3;
  console.log(`| ${command.join(' ')} | ${Math.round(RESULTS / nativeSeconds)} | ${Math.round(RESULTS / wasmSeconds)} | ${ratio.toFixed(2)}x |`);
}
process.exit(slow ? 1 : 0);
