// Takes web/screenshot.png, the picture of the page README.md shows: a
// character sheet as the page shows it, from the built site.
//   node tests/web/screenshot.mjs [SITE]   (SITE defaults to build-web/site)
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { launchChromium, serveSite } from './site_server.mjs';

const ROOT = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const SITE = path.resolve(process.argv[2] ?? path.join(ROOT, 'build-web/site'));

const { server, origin } = await serveSite(SITE);
const browser = await launchChromium();
const page = await browser.newPage({ viewport: { width: 1280, height: 860 } });
await page.goto(`${origin}/?kind=character&class=RANGER&race=HALF-ELF&level=5&name=FARAMUND&seed=1234`);
await page.waitForSelector('html[data-ready]');
await page.screenshot({ path: path.join(ROOT, 'web/screenshot.png') });
await browser.close();
server.close();
