// The built site over a local static server, and Debian's chromium driven
// by playwright-core, for the page's tests and its screenshot.
import { createServer } from 'node:http';
import { execFileSync } from 'node:child_process';
import { existsSync, readFileSync } from 'node:fs';
import path from 'node:path';
import { chromium } from 'playwright-core';

export const TYPES = { '.html': 'text/html; charset=utf-8', '.css': 'text/css', '.js': 'text/javascript',
  '.wasm': 'application/wasm', '.svg': 'image/svg+xml' };
export const CHROMIUM_ARGS = ['--disable-gpu', '--disable-background-networking', '--disable-component-update',
  '--disable-sync', '--no-first-run'];

// Serves the files of `site` on a free port of 127.0.0.1, '/' as
// index.html, anything else 404; `served(path, status)` hears of every
// request. Resolves to the server and its origin, http://127.0.0.1:PORT.
export async function serveSite(site, served = () => {}) {
  const server = createServer((req, res) => {
    const p = decodeURIComponent(new URL(req.url, 'http://x').pathname);
    const file = path.join(site, p === '/' ? 'index.html' : p);
    if (!file.startsWith(site + path.sep) || !existsSync(file)) {
      served(p, 404);
      res.writeHead(404).end();
      return;
    }
    served(p, 200);
    res.writeHead(200, { 'Content-Type': TYPES[path.extname(file)] ?? 'application/octet-stream' });
    res.end(readFileSync(file));
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return { server, origin: `http://127.0.0.1:${server.address().port}` };
}

// Headless chromium from the PATH.
export function launchChromium() {
  const executablePath = execFileSync('sh', ['-c', 'command -v chromium']).toString().trim();
  return chromium.launch({ executablePath, args: CHROMIUM_ARGS });
}
