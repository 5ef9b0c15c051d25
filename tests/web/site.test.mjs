// The site that a static host serves, build/web/site/: the same page with
// its manifest and icons, installable, and opened again with the network
// gone; and the page quiet in the browser's console whichever way it is
// opened (from disk, alone on a server, or with its site).
//
//   node --test tests/web/site.test.mjs   (after cmake --workflow --preset web)

import assert from 'node:assert/strict';
import { existsSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { after, before, describe, test } from 'node:test';
import { inflateSync } from 'node:zlib';

import {
  browserName, launch, needsCdp, open, pagePath, pageUrl, promptShown, rows, serve, siteFiles,
  siteFolder, texts,
} from './page.mjs';

const desktop = { width: 1280, height: 800 };
const ended = (page) => page.waitForFunction(
  () => !document.getElementById('nova').disabled, { timeout: 5000 });

// One consultation of "abacate", its answer on the screen.
async function consult(page) {
  await promptShown(page);
  await page.keyboard.type('abacate\r');
  await ended(page);
  const shown = await rows(page);
  assert.equal(shown[6], 'abacate');
  assert.equal(shown[9], texts.dicionario.abacate);
}

// A PNG's size and its pixels as RGBA rows (8 bits per channel, RGBA,
// not interlaced: what an icon of the site must be).
function decodePng(bytes) {
  assert.deepEqual([...bytes.subarray(0, 8)], [0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a],
    'a PNG signature');
  let width = 0;
  let height = 0;
  const data = [];
  for (let at = 8; at < bytes.length;) {
    const length = bytes.readUInt32BE(at);
    const type = bytes.toString('latin1', at + 4, at + 8);
    const body = bytes.subarray(at + 8, at + 8 + length);
    if (type === 'IHDR') {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      assert.deepEqual([...body.subarray(8, 13)], [8, 6, 0, 0, 0], 'RGBA, 8 bits, not interlaced');
    }
    if (type === 'IDAT') data.push(body);
    at += 12 + length;
  }
  const raw = inflateSync(Buffer.concat(data));
  const stride = 4 * width;
  const pixels = Buffer.alloc(stride * height);
  const paeth = (a, b, c) => {
    const p = a + b - c;
    const [pa, pb, pc] = [Math.abs(p - a), Math.abs(p - b), Math.abs(p - c)];
    return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
  };
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)];
    for (let x = 0; x < stride; ++x) {
      const value = raw[y * (stride + 1) + 1 + x];
      const a = x >= 4 ? pixels[y * stride + x - 4] : 0;
      const b = y > 0 ? pixels[(y - 1) * stride + x] : 0;
      const c = x >= 4 && y > 0 ? pixels[(y - 1) * stride + x - 4] : 0;
      const predicted = [0, a, b, (a + b) >> 1, paeth(a, b, c)][filter];
      pixels[y * stride + x] = (value + predicted) & 0xff;
    }
  }
  return { width, height, at: (x, y) => [...pixels.subarray(y * stride + 4 * x, y * stride + 4 * x + 4)] };
}

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser?.close(); });

describe('the site folder', () => {
  test('holds the same page naming its manifest, and the manifest the icons it lists', async () => {
    const one = readFileSync(pagePath, 'utf8');
    const index = readFileSync(join(siteFolder, 'index.html'), 'utf8');
    // The same page, but that it names its manifest (for its script to
    // link, served) and lets the icons that the manifest names load from
    // its own site.
    const link = '<meta name="quiravel-manifest" content="manifest.webmanifest">';
    assert.ok(index.includes(link), 'index.html names its manifest');
    assert.ok(!one.includes('<meta name="quiravel-manifest"') && !one.includes('<link rel="manifest"'),
      'the one file names no manifest');
    assert.ok(one.includes('img-src data:;'), 'the one file shows no image but its own');
    assert.equal(index.replace(link, '').replace("img-src 'self' data:;", 'img-src data:;'), one,
      'index.html is the page, but for the manifest and its icons');

    const manifest = JSON.parse(readFileSync(join(siteFolder, 'manifest.webmanifest'), 'utf8'));
    assert.equal(manifest.name, texts.titulo);
    assert.ok(manifest.short_name.length > 0 && manifest.short_name.length <= 12,
      `short name "${manifest.short_name}" fits under an icon`);
    assert.ok(texts.titulo.startsWith(manifest.short_name));
    assert.equal(manifest.lang, 'pt-BR');
    assert.equal(manifest.display, 'standalone');
    // The app is the folder, wherever a host puts it.
    const at = 'https://host.example/any/folder/manifest.webmanifest';
    assert.equal(new URL(manifest.start_url, at).href, 'https://host.example/any/folder/');
    assert.equal(new URL(manifest.scope, at).href, 'https://host.example/any/folder/');
    // The page's colours: its bar and its black screen.
    const theme = /<meta name="theme-color" content="([^"]+)">/.exec(one)?.[1];
    assert.equal(manifest.theme_color.toLowerCase(), theme.toLowerCase());
    assert.match(manifest.background_color, /^#000(000)?$/);

    const icons = manifest.icons.map((icon) => {
      const file = join(siteFolder, icon.src);
      assert.ok(existsSync(file), `${icon.src} is in the folder`);
      assert.equal(icon.type, 'image/png');
      const png = decodePng(readFileSync(file));
      assert.equal(`${png.width}x${png.height}`, icon.sizes, `${icon.src} is the size it says`);
      return { ...icon, png, purposes: (icon.purpose ?? 'any').split(' ') };
    });
    for (const size of [192, 512]) {
      assert.ok(icons.some((i) => i.png.width === size && i.purposes.includes('any')), `${size} px`);
    }
    const maskable = icons.filter((i) => i.purposes.includes('maskable'));
    assert.ok(maskable.length > 0, 'a maskable icon');
    for (const { src, png } of maskable) {
      // Full bleed: the background to every edge, which a launcher's mask
      // may show; the drawing inside the circle that every mask keeps.
      const background = png.at(0, 0);
      const safe = 0.4 * png.width;
      let drawn = 0;
      for (let y = 0; y < png.height; ++y) {
        for (let x = 0; x < png.width; ++x) {
          const pixel = png.at(x, y);
          if (x === 0 || y === 0 || x === png.width - 1 || y === png.height - 1) {
            assert.equal(pixel[3], 255, `${src}: opaque at its edge (${x}, ${y})`);
          }
          if (pixel.every((v, i) => v === background[i])) continue;
          ++drawn;
          const distance = Math.hypot(x + 0.5 - png.width / 2, y + 0.5 - png.height / 2);
          assert.ok(distance <= safe, `${src}: (${x}, ${y}) drawn outside the safe circle`);
        }
      }
      assert.ok(drawn > png.width, `${src} shows a drawing`);
    }
  });
});

// The site as hosts serve it: the folder's address answered with its
// index.html, or sent on to it.
const hosts = [
  { name: 'served by a static host', files: siteFiles },
  { name: 'served by a host that sends the folder on to its index.html',
    files: () => ({ ...siteFiles(), '/': { redirect: '/index.html' } }) },
];
for (const way of hosts) {
  describe(way.name, () => {
    let host;
    before(async () => { host = await serve(way.files()); });
    after(() => host?.stop());

    test('the page installs and opens again with the server gone', async () => {
      const page = await open(browser, desktop, `${host.base}/`);
      await consult(page);
      // The service worker in charge and every file of the site kept.
      const kept = await page.evaluate(async () => {
        await navigator.serviceWorker.ready;
        if (!navigator.serviceWorker.controller) {
          await new Promise((done) => {
            navigator.serviceWorker.addEventListener('controllerchange', done, { once: true });
          });
        }
        const urls = [];
        for (const name of await caches.keys()) {
          for (const request of await (await caches.open(name)).keys()) urls.push(request.url);
        }
        return urls.map((url) => new URL(url).pathname).sort();
      });
      const site = Object.keys(siteFiles()).filter((path) => path !== '/index.html' && path !== '/sw.js');
      assert.deepEqual(kept, site.sort(), 'the cache holds the site');

      await host.stop();
      for (const address of ['/', '/index.html']) {
        await page.goto(`${host.base}${address}`);
        await consult(page);
      }
      // Everything the page asked for was its own site's, and nothing failed.
      const files = siteFiles();
      assert.deepEqual(host.asked.filter((path) => !(path in files)), [], 'asked only for the site');
      assert.ok(page.seen.requests.every((url) => url.startsWith(`${host.base}/`)),
        `only its own origin: ${page.seen.requests.join(' ')}`);
      assert.deepEqual(page.seen.errors, [], 'errors and warnings in the console');
      await page.close();
    });
  });
}

describe('a new build on the host', () => {
  let host;
  let files;
  let folder;
  before(async () => {
    files = siteFiles();
    host = await serve(files);
    // The next build: another page, and the service worker that says so.
    folder = mkdtempSync(join(tmpdir(), 'quiravel-site-'));
    const page = readFileSync(files['/index.html'], 'utf8').replace(/<title>[^<]*<\/title>/,
      '<title>a new build</title>');
    const worker = readFileSync(files['/sw.js'], 'utf8').replace(/^const version = '([^']*)'/,
      "const version = 'next-$1'");
    writeFileSync(join(folder, 'index.html'), page);
    writeFileSync(join(folder, 'sw.js'), worker);
  });
  after(async () => {
    await host?.stop();
    rmSync(folder, { recursive: true, force: true });
  });

  test('replaces the kept site: the new page shown, the old cache gone', async () => {
    const page = await open(browser, desktop, `${host.base}/`);
    await promptShown(page);
    const cachesNow = () => page.evaluate(async () => {
      await navigator.serviceWorker.ready;
      return caches.keys();
    });
    const first = await page.waitForFunction(async () => {
      await navigator.serviceWorker.ready;
      return (await caches.keys()).length === 1 && navigator.serviceWorker.controller !== null;
    }, { timeout: 5000 }).then(() => cachesNow());

    files['/'] = files['/index.html'] = join(folder, 'index.html');
    files['/sw.js'] = join(folder, 'sw.js');
    // The visit after the build finds the new worker; the one after it shows the new page.
    await page.reload();
    await promptShown(page);
    await page.waitForFunction(async (old) => {
      const names = await caches.keys();
      return names.length === 1 && names[0] !== old;
    }, { timeout: 5000 }, first[0]);
    await page.reload();
    await promptShown(page);
    assert.equal(await page.title(), 'a new build');
    const now = await cachesNow();
    assert.equal(now.length, 1, 'one cache kept');
    assert.notEqual(now[0], first[0], 'the old cache gone');
    assert.deepEqual(page.seen.errors, []);
    await page.close();
  });
});

describe('for a browser that installs web apps', () => {
  let host;
  before(async () => { host = await serve(siteFiles()); });
  after(() => host?.stop());

  test('chromium finds the page installable', { skip: needsCdp }, async () => {
    const page = await open(browser, desktop, `${host.base}/`);
    await promptShown(page);
    const cdp = await page.createCDPSession();
    const { errors: manifestErrors } = await cdp.send('Page.getAppManifest');
    assert.deepEqual(manifestErrors, [], 'the manifest as chromium reads it');
    const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
    assert.deepEqual(installabilityErrors, []);
    await cdp.detach();
    assert.deepEqual(page.seen.errors, []);
    await page.close();
  });
});

describe('the console', () => {
  // Each way to open the page, and the paths that a server saw for it.
  const ways = [
    { name: 'from disk', files: null },
    { name: 'the one file alone on a server', files: () => ({ '/': pagePath }) },
    { name: 'the site on a server', files: siteFiles },
    { name: 'the site\'s page from disk', files: null, url: pathToFileURL(join(siteFolder, 'index.html')).href },
  ];
  for (const way of ways) {
    test(`stays quiet ${way.name}, no icon asked for but the page's own`, async () => {
      const host = way.files ? await serve(way.files()) : null;
      try {
        const page = await open(browser, desktop, host ? `${host.base}/` : way.url ?? pageUrl);
        await consult(page);
        // The browser looks for an icon once the page has loaded.
        await page.evaluate(() => new Promise((done) => {
          if (document.readyState === 'complete') done();
          else window.addEventListener('load', done);
        }));
        await new Promise((r) => setTimeout(r, 500));
        assert.deepEqual(page.seen.errors, [], `errors and warnings in ${browserName}'s console`);
        if (host) assert.ok(!host.asked.includes('/favicon.ico'), 'no /favicon.ico asked for');
        const icon = await page.$eval('link[rel="icon"]', (link) => link.href).catch(() => null);
        assert.match(icon ?? '', /^data:image\/svg\+xml,/, 'an inline icon');
        await page.close();
      } finally {
        await host?.stop();
      }
    });
  }
});
