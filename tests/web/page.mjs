// The built page in Debian's chromium or firefox-esr, headless, through
// puppeteer-core: the browser found on PATH, a fresh profile each launch,
// the screen read from the page as a reader sees it (the rows the terminal
// draws, and the colour of each character), and a static server for it.
// Firefox runs with puppeteer's own preferences, which turn off its
// updates, telemetry and the rest of what it would fetch by itself.

import { execFileSync } from 'node:child_process';
import { mkdtempSync, readdirSync, readFileSync, rmSync } from 'node:fs';
import { createServer } from 'node:http';
import { tmpdir } from 'node:os';
import { extname, join, resolve } from 'node:path';
import { pathToFileURL } from 'node:url';
import puppeteer from 'puppeteer-core';

const build = resolve(process.env.QUIRAVEL_WEB_BUILD ?? 'build/web');
export const pagePath = join(build, 'quiravel.html');
export const pageUrl = pathToFileURL(pagePath).href;
// The program's texts, from their one definition (web/texts.cpp writes them).
export const texts = JSON.parse(readFileSync(join(build, 'texts.json'), 'utf8'));
export const prompt = texts.pedido.replace(/\n$/, '');

// The browser that the tests drive: QUIRAVEL_BROWSER=chromium (the default)
// or firefox, Debian's firefox-esr over WebDriver BiDi. The Chrome DevTools
// Protocol, which some tests need, is chromium's alone.
export const browserName = process.env.QUIRAVEL_BROWSER ?? 'chromium';
if (!['chromium', 'firefox'].includes(browserName)) {
  throw new Error(`QUIRAVEL_BROWSER=${browserName}: chromium or firefox`);
}
export const hasCdp = browserName === 'chromium';
// For a test that needs chromium's protocol: the reason it skips elsewhere.
export const needsCdp = hasCdp ? false : `needs the Chrome DevTools Protocol, which ${browserName} lacks`;

function onPath(names, install) {
  for (const name of names) {
    try {
      return execFileSync('sh', ['-c', `command -v ${name}`], { encoding: 'utf8' }).trim();
    } catch {
      // not this one
    }
  }
  throw new Error(`no ${names[0]} on PATH: apt-get install -y ${install}`);
}

export function chromiumPath() {
  return onPath(['chromium', 'chromium-browser', 'google-chrome'], 'chromium');
}

export function firefoxPath() {
  return onPath(['firefox-esr', 'firefox'], 'firefox-esr');
}

// The browser, headless, with a profile of its own that goes with it.
// `scrollbars`: classic scrollbars drawn, taking their room, as on most
// desktops (puppeteer hides Chromium's; Firefox's on GTK overlay the page).
// `firefox`: preferences of Firefox's own (the reader's settings that
// Chromium takes through its DevTools protocol).
export async function launch({ scrollbars = false, firefox = {} } = {}) {
  const profile = mkdtempSync(join(tmpdir(), `quiravel-${browserName}-`));
  let browser;
  if (browserName === 'firefox') {
    browser = await puppeteer.launch({
      browser: 'firefox', executablePath: firefoxPath(), headless: true, userDataDir: profile,
      defaultViewport: null,
      extraPrefsFirefox: {
        // The clipboard read back without the paste prompt a reader would see.
        'dom.events.testing.asyncClipboard': true,
        ...(scrollbars ? { 'widget.gtk.overlay-scrollbars.enabled': false } : {}),
        ...firefox,
      },
    });
  } else {
    const args = ['--headless', '--disable-gpu', '--no-first-run', '--disable-background-networking',
      '--disable-component-update', '--disable-sync', `--user-data-dir=${profile}`];
    if (process.getuid?.() === 0) args.push('--no-sandbox');
    browser = await puppeteer.launch({ executablePath: chromiumPath(), headless: true, args,
      defaultViewport: null, ignoreDefaultArgs: scrollbars ? ['--hide-scrollbars'] : [] });
  }
  const close = browser.close.bind(browser);
  browser.close = async () => {
    await close();
    rmSync(profile, { recursive: true, force: true });
  };
  return browser;
}

// A page of `browser` with the built file open, every request and console
// message recorded. `viewport` as puppeteer takes it; `prepare(page)`, when
// given, runs before the page is opened.
export async function open(browser, viewport = { width: 1280, height: 800 }, url = pageUrl,
  prepare = null) {
  const page = await browser.newPage();
  await page.setViewport(viewport);
  if (prepare) await prepare(page);
  // Firefox reports no request for a document read from disk; what it
  // reports past that (anything the page asks for) is recorded all the same.
  const seen = { requests: browserName === 'firefox' && url.startsWith('file:') ? [url] : [],
    errors: [] };
  // A data: address (the page's inline icon, which Firefox reports) is no
  // request of anything outside the page.
  page.on('request', (request) => {
    if (!request.url().startsWith('data:')) seen.requests.push(request.url());
  });
  page.on('console', (message) => {
    if (message.type() === 'error' || message.type() === 'warn') seen.errors.push(message.text());
  });
  page.on('pageerror', (error) => seen.errors.push(String(error)));
  await page.goto(url);
  page.seen = seen;
  return page;
}

// The terminal's rows as drawn, trailing blanks cut. (Read in the page in
// one go: handles to each row cost a round trip each over WebDriver BiDi.)
export function rows(page) {
  return page.evaluate(() => [...document.querySelectorAll('.xterm-rows > div')].map((div) =>
    div.textContent.replace(/\u00a0/g, ' ').replace(/ +$/, '')));
}

// Waits until `test(rows)` holds; fails with the screen as it stood.
export async function until(page, test, what, timeout = 5000) {
  const end = Date.now() + timeout;
  let last = [];
  for (;;) {
    last = await rows(page);
    if (test(last)) return last;
    if (Date.now() > end) {
      throw new Error(`timed out waiting for ${what}; the screen:\n${last.join('\n')}`);
    }
    await new Promise((r) => setTimeout(r, 20));
  }
}

// The colour (CSS rgb()) of each non-blank character of row `row` (1-based).
export function colours(page, row) {
  return page.evaluate((index) => {
    const divs = document.querySelectorAll('.xterm-rows > div');
    const out = [];
    for (const span of divs[index].querySelectorAll('span')) {
      const colour = getComputedStyle(span).color;
      for (const ch of span.textContent) if (ch.trim() !== '' && ch !== '\u00a0') out.push(colour);
    }
    // Text straight in the row, outside any span, is in the default colour.
    return out;
  }, row - 1);
}

// Waits for the prompt and the cursor on the word's row.
export function promptShown(page) {
  return until(page, (r) => r[5] === prompt, 'the prompt');
}

// A text as a screen `columns` wide shows it from column 1: cut every
// `columns` characters, mid-word.
export function wrapped(text, columns) {
  const characters = [...text];
  const out = [];
  for (let i = 0; i < characters.length; i += columns) {
    out.push(characters.slice(i, i + columns).join('').replace(/ +$/, ''));
  }
  return out;
}

// The keys of "á" as a keyboard with a dead acute accent sends them.
export async function typeAcuteAByKeys(page) {
  const cdp = await page.createCDPSession();
  const key = (type, fields) => cdp.send('Input.dispatchKeyEvent', { type, ...fields });
  const dead = { key: 'Dead', code: 'BracketLeft', windowsVirtualKeyCode: 219 };
  const a = { key: 'á', code: 'KeyA', windowsVirtualKeyCode: 65 };
  await key('keyDown', dead);
  await key('keyUp', dead);
  await key('keyDown', { ...a, text: 'á', unmodifiedText: 'á' });
  await key('keyUp', a);
  await cdp.detach();
}

// "á" as an input method composes it: the accent first, then the letter.
export async function typeAcuteAByComposition(page) {
  const cdp = await page.createCDPSession();
  await cdp.send('Input.imeSetComposition', { text: '´', selectionStart: 1, selectionEnd: 1 });
  await cdp.send('Input.imeSetComposition', { text: 'á', selectionStart: 1, selectionEnd: 1 });
  await cdp.send('Input.insertText', { text: 'á' });
  await cdp.detach();
}

// "á" as an on-screen keyboard or dictation inserts it: no key event at all.
export async function typeAcuteAAsInsertedText(page) {
  await page.keyboard.sendCharacter('á');
}

// The columns of the terminal as drawn: the screen's width over the width
// of a cell, measured on the characters of row `row` (1-based).
export function columnsShown(page, row = 4) {
  return page.evaluate((index) => {
    const divs = document.querySelectorAll('.xterm-rows > div');
    let width = 0;
    let count = 0;
    for (const span of divs[index].querySelectorAll('span')) {
      width += span.getBoundingClientRect().width;
      count += [...span.textContent].length;
    }
    const screen = document.querySelector('.xterm-screen').getBoundingClientRect().width;
    return Math.round(screen / (width / count));
  }, row - 1);
}

// The site folder that the build fills, build/web/site/.
export const siteFolder = join(build, 'site');

// A static web server on 127.0.0.1 alone, as any host would serve files:
// `files` maps each address's path to the file sent for it, or to
// `{ redirect: path }` for a host that sends that address on; anything else
// is 404. `asked` records every path asked for; `stop()` takes the server
// off the network, open connections and all.
export async function serve(files) {
  const types = { '.html': 'text/html; charset=utf-8', '.js': 'text/javascript',
    '.webmanifest': 'application/manifest+json', '.png': 'image/png' };
  const asked = [];
  const server = createServer((request, response) => {
    const path = new URL(request.url, 'http://host').pathname;
    asked.push(path);
    const file = files[path];
    if (file?.redirect) {
      response.writeHead(301, { location: file.redirect });
      response.end();
      return;
    }
    if (!file) {
      response.writeHead(404, { 'content-type': 'text/plain' });
      response.end('not here');
      return;
    }
    response.writeHead(200, { 'content-type': types[extname(file)] ?? 'application/octet-stream',
      'cache-control': 'no-cache' });
    response.end(readFileSync(file));
  });
  await new Promise((done) => server.listen(0, '127.0.0.1', done));
  const base = `http://127.0.0.1:${server.address().port}`;
  const stop = () => new Promise((done) => {
    server.close(done);
    server.closeAllConnections();
  });
  return { base, asked, stop };
}

// The site folder as a host serves it: each file by its name, the page by
// the folder's own address too.
export function siteFiles() {
  const files = { '/': join(siteFolder, 'index.html') };
  for (const name of readdirSync(siteFolder)) files[`/${name}`] = join(siteFolder, name);
  return files;
}

// Lets the pages of `origin` read the clipboard back, as a test must.
// Firefox allows it through its profile (see launch()).
export async function allowClipboard(browser, origin) {
  if (browserName !== 'chromium') return;
  await browser.defaultBrowserContext().overridePermissions(origin,
    ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
}
