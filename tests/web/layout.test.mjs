// The page's size on every screen: no text lost at any phone width, the
// letters growing with the browser's zoom and its text size, and the same
// font for the same window from one consultation to the next.
//
//   node --test tests/web/layout.test.mjs   (after cmake --workflow --preset web)

import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';

import { columnsShown, launch, open, prompt, promptShown, rows, texts } from './page.mjs';
import { letters, rowOfWhole, sharedBrowser, untilWhole } from './reader.mjs';

const fixed = [texts.titulo, texts.boas_vindas, texts.ajuda, prompt];
const ended = (page) => page.waitForFunction(
  () => !document.getElementById('nova').disabled, { timeout: 5000 });

// The screen's box, in CSS pixels, and how far the page scrolls sideways.
const boxes = (page) => page.evaluate(() => {
  const screen = document.querySelector('.xterm-screen').getBoundingClientRect();
  const sideways = Math.max(...[document.documentElement, document.body, document.querySelector('main')]
    .map((element) => element.scrollWidth - element.clientWidth));
  return { left: screen.left, right: screen.right, width: screen.width, sideways };
});

// Waits until the screen shows each of `shown` whole on the columns it has,
// inside the window's width with nothing to scroll sideways, and `also`
// holds of it ({ columns, letters }); fails with what was seen last.
async function settled(page, shown, also = () => true, timeout = 5000) {
  const end = Date.now() + timeout;
  for (;;) {
    const columns = await columnsShown(page);
    const screen = await rows(page);
    const box = await boxes(page);
    // The page's width inside its scrollbar (the root's clientWidth counts it in Chromium).
    const inside = await page.evaluate(() => document.body.clientWidth);
    const now = { columns, letters: await letters(page), box, inside };
    const whole = shown.every((text) => rowOfWhole(screen, text, columns) >= 0);
    if (whole && box.sideways === 0 && box.left >= 0 && box.right <= inside && also(now)) return now;
    if (Date.now() > end) {
      assert.fail(`on ${columns} columns, whole: ${whole}, ${JSON.stringify(now)}; the screen:\n`
        + screen.join('\n'));
    }
    await new Promise((r) => setTimeout(r, 50));
  }
}

let browser;
let chromium;
sharedBrowser((opened, cdp) => { browser = opened; chromium = cdp; });

describe('desktop windows with scrollbars drawn', () => {
  // Most desktops draw the page's scrollbar beside it, taking its room
  // (phones and their emulation lay theirs over the page).
  let drawn;
  before(async () => { drawn = await launch({ scrollbars: true }); });
  after(async () => { await drawn?.close(); });
  for (const [width, height] of [[683, 768], [700, 1000], [720, 900], [960, 1080], [400, 800],
    [600, 800], [1280, 800]]) {
    test(`${width} x ${height}: the last column inside the scrollbar, nothing to scroll sideways`, async () => {
      const page = await open(drawn, { width, height });
      await promptShown(page);
      const gutter = await page.evaluate(() => innerWidth - document.body.clientWidth);
      assert.ok(gutter > 0, `a scrollbar that takes room (${gutter} px)`);
      await settled(page, fixed);
      await page.keyboard.type('abrir\r');
      await ended(page);
      await settled(page, [...fixed, 'abrir', texts.cabecalho, texts.dicionario.abrir]);
      await page.close();
    });
  }
});

describe('small phones held sideways', () => {
  for (const [width, height] of [[568, 320], [640, 360]]) {
    test(`${width} x ${height}: the focus on the button after the answer, the answer kept in view`, async () => {
      const page = await open(browser, { width, height, isMobile: true, hasTouch: true,
        deviceScaleFactor: 2 });
      await promptShown(page);
      await page.keyboard.type('abacate\r');
      await ended(page);
      await new Promise((r) => setTimeout(r, 300));
      const shown = await page.evaluate((from) => {
        const lines = [...document.querySelectorAll('.xterm-rows > div')].slice(from)
          .filter((row) => row.textContent.trim() !== '').map((row) => row.getBoundingClientRect());
        return { focus: document.activeElement.id, top: lines[0].top,
          bottom: lines[lines.length - 1].bottom, height: innerHeight };
      }, 9);
      assert.equal(shown.focus, 'nova');
      assert.ok(shown.top >= 0 && shown.bottom <= shown.height, `the answer from ${shown.top} to ${shown.bottom} px`);
      await page.close();
    });
  }
});

describe('a new size after the answer', () => {
  // The same screen, laid out as if the consultation had run at that size.
  const answer = ['abrir', texts.cabecalho, texts.dicionario.abrir];
  for (const [zoom, least] of [[1.5, 1], [2, 1.25], [3, 1.25], [4, 1.25]]) {
    test(`zoomed to ${zoom * 100} %: letters ${least} x or more, every text whole, none off the side`, async () => {
      const page = await open(browser, { width: 1280, height: 800, deviceScaleFactor: 1 });
      await promptShown(page);
      const unzoomed = await letters(page);
      await page.keyboard.type('abrir\r');
      await ended(page);
      await page.setViewport({ width: Math.round(1280 / zoom), height: Math.round(800 / zoom),
        deviceScaleFactor: zoom });
      await settled(page, [...fixed, ...answer],
        (now) => now.letters.device >= least * unzoomed.device && now.columns >= 41);
      await page.close();
    });
  }

  test('a phone turned after the answer, and its window a little lower, as its keyboard goes', async () => {
    const upright = { width: 390, height: 844, isMobile: true, hasTouch: true, deviceScaleFactor: 3 };
    const sideways = { ...upright, width: upright.height, height: upright.width };
    const all = [...fixed, ...answer];
    const page = await open(browser, sideways);
    await promptShown(page);
    await page.keyboard.type('abrir\r');
    await ended(page);
    await settled(page, all, (now) => now.columns === 80);
    await page.setViewport(upright);
    const narrow = await settled(page, all, (now) => now.columns < 80);
    await page.setViewport({ ...upright, height: 700 });
    await new Promise((r) => setTimeout(r, 200));
    await settled(page, all, (now) => now.columns === narrow.columns);
    await page.setViewport(sideways);
    await settled(page, all, (now) => now.columns === 80);
    await page.setViewport(upright);
    await settled(page, all, (now) => now.columns === narrow.columns);
    // Still the answer's page: the button has the focus, and "Compartilhar" is offered.
    assert.equal(await page.evaluate(() => document.activeElement.id), 'nova');
    await page.close();
  });
});

describe('phones held upright', () => {
  for (const [width, height] of [[320, 640], [360, 780], [390, 844], [412, 915]]) {
    test(`${width} px: every text whole on 41 columns or more, cells of 7 px or more`, async () => {
      const page = await open(browser,
        { width, height, isMobile: true, hasTouch: true, deviceScaleFactor: 2.625 });
      await promptShown(page);
      const columns = await columnsShown(page);
      assert.ok(columns >= 41 && columns <= 80, `${columns} columns`);
      await untilWhole(page, fixed, columns);
      const box = await boxes(page);
      assert.ok(box.width / columns >= 7, `cells ${box.width / columns} px wide`);
      assert.ok(box.left >= 0 && box.right <= width, 'the screen inside the width');
      assert.equal(box.sideways, 0, 'nothing to scroll sideways');
      // The longest answer too, and the word typed.
      await page.keyboard.type('abrir\r');
      await ended(page);
      await untilWhole(page, [...fixed, 'abrir', texts.cabecalho, texts.dicionario.abrir], columns);
      await page.close();
    });
  }

  test('narrower than 41 cells of 7 px: 41 columns all the same, and the page scrolls sideways', async () => {
    const page = await open(browser, { width: 280, height: 653, isMobile: true, hasTouch: true,
      deviceScaleFactor: 2 });
    await promptShown(page);
    const columns = await columnsShown(page);
    assert.equal(columns, 41);
    await untilWhole(page, fixed, columns);
    const box = await boxes(page);
    assert.ok(box.width / columns >= 6.9, `cells ${box.width / columns} px wide`);
    assert.ok(box.left >= 0, 'the screen starts inside the page, where it scrolls from');
    assert.ok(box.sideways > 0, 'the page scrolls sideways');
    // Scrolled to its end, the screen's right edge comes into the window.
    const right = await page.evaluate(() => {
      document.querySelector('main').scrollLeft = 1e6;
      return document.querySelector('.xterm-screen').getBoundingClientRect().right;
    });
    assert.ok(right <= 280, `the screen's right edge at ${right} px`);
    await page.close();
  });
});

describe('zoom and text size', () => {
  // The browser's zoom, as it reaches a page: a viewport as many times
  // smaller, at as many times the device pixels per CSS pixel. At 200 % and
  // more the letters are at least a quarter larger than at 100 %, at 150 %
  // no smaller.
  for (const [width, height] of [[1280, 800], [1920, 1080]]) {
    describe(`a window of ${width} x ${height}`, () => {
      let unzoomed;
      before(async () => {
        const page = await open(browser, { width, height, deviceScaleFactor: 1 });
        await promptShown(page);
        unzoomed = await letters(page);
        assert.equal(await columnsShown(page), 80);
        await page.close();
      });
      for (const [zoom, least] of [[1.5, 1], [2, 1.25], [3, 1.25], [4, 1.25]]) {
        test(`at ${zoom * 100} % the letters are ${least} x or more, on fewer columns if need be, none lost`, async () => {
          const page = await open(browser, { width: Math.round(width / zoom),
            height: Math.round(height / zoom), deviceScaleFactor: zoom });
          await promptShown(page);
          const now = await letters(page);
          assert.ok(now.device >= least * unzoomed.device,
            `${now.device} device px against ${unzoomed.device} at 100 %`);
          const columns = await columnsShown(page);
          assert.ok(columns >= 41 && columns <= 80, `${columns} columns`);
          await untilWhole(page, fixed, columns);
          await page.close();
        });
      }
    });
  }

  test('the browser\'s text size sets the letters\' least size, live', async (t) => {
    if (!chromium) return t.skip('the text-size setting comes through the DevTools protocol');
    const page = await open(browser, { width: 1280, height: 800 });
    await promptShown(page);
    const before = await letters(page);
    const cdp = await page.createCDPSession();
    await cdp.send('Page.setFontSizes', { fontSizes: { standard: 32, fixed: 26 } });
    await page.waitForFunction((size) => parseFloat(getComputedStyle(
      document.querySelector('.xterm-rows')).fontSize) > size, { timeout: 3000 }, before.css)
      .catch(() => {});
    const grown = await letters(page);
    assert.ok(grown.css >= 32, `${grown.css} px letters with text size 32 (${before.css} before)`);
    const columns = await columnsShown(page);
    assert.ok(columns >= 41 && columns < 80, `${columns} columns`);
    await untilWhole(page, fixed, columns);
    await cdp.detach();
    await page.close();
  });
});

describe('one window, one font', () => {
  for (const [width, height] of [[1920, 1080], [1920, 969], [1366, 768], [1280, 800], [390, 844]]) {
    test(`${width} x ${height}: the same font and columns on "Nova consulta"`, async () => {
      const page = await open(browser, { width, height });
      await promptShown(page);
      const first = { ...(await letters(page)), columns: await columnsShown(page) };
      await page.keyboard.type('abacate\r');
      await ended(page);
      assert.deepEqual({ ...(await letters(page)), columns: await columnsShown(page) }, first,
        'after the answer');
      await page.click('#nova');
      await promptShown(page);
      await page.waitForFunction(() => document.getElementById('nova').disabled);
      assert.deepEqual({ ...(await letters(page)), columns: await columnsShown(page) }, first,
        'on the next consultation');
      await page.close();
    });
  }
});
