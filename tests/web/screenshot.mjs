// Takes web/screenshot.png, the picture of the page README.md shows: a
// character sheet as the page shows it, from the built site.
//   node tests/web/screenshot.mjs [SITE]   (SITE defaults to build-web/site)
import { createServer } from 'node:http';
import { execFileSync } from 'node:child_process';
import { readFileSync, existsSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

const ROOT = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const SITE = path.resolve(process.argv[2] ?? path.join(ROOT, 'build-web/site'));
const TYPES = { '.html': 'text/html; charset=utf-8', '.css': 'text/css', '.js': 'text/javascript',
  '.wasm': 'application/wasm', '.svg': 'image/svg+xml' };

const server = createServer((req, res) => {
  const p = new URL(req.url, 'http://x').pathname;
  const file = path.join(SITE, p === '/' ? 'index.html' : p);
  if (!file.startsWith(SITE + path.sep) || !existsSync(file)) return res.writeHead(404).end();
  res.writeHead(200, { 'Content-Type': TYPES[path.extname(file)] ?? 'application/octet-stream' });
  return res.end(readFileSync(file));
});
await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
const executablePath = execFileSync('sh', ['-c', 'command -v chromium']).toString().trim();
const browser = await chromium.launch({ executablePath, args: ['--disable-gpu', '--disable-background-networking',
  '--disable-component-update', '--disable-sync', '--no-first-run'] });
const page = await browser.newPage({ viewport: { width: 1280, height: 860 } });
await page.goto(`http://127.0.0.1:${server.address().port}/?kind=character&class=RANGER&race=HALF-ELF&level=5&name=FARAMUND&seed=1234`);
await page.waitForSelector('html[data-ready]');
await page.screenshot({ path: path.join(ROOT, 'web/screenshot.png') });
await browser.close();
server.close();
